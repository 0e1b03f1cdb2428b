// The program's words in the user's language: which language the settings
// ask for, which translation that gives, the window's and the chart's texts
// in English, German and French with their mnemonics, and the painted
// captions the same in each.

#include "platform/Translations.h"
#include "platform/UserLanguage.h"
#include "tests/support/WindowDriver.h"
#include "window/chart/ChartWindow.h"
#include "window/chart/RunTableModel.h"
#include "window/presentation/RunSummary.h"
#include "window/presentation/Sentences.h"
#include "window/presentation/SpokenFigures.h"
#include "window/saving/SaveFileDialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

#include <memory>

using namespace tessivarne;

namespace {

// The environment a desktop gives the program: LANGUAGE and LANG, and
// nothing else of the locale.
void setLanguage(const QString& language, const QString& lang)
{
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE", "LANG"})
        qunsetenv(name);
    if (!language.isEmpty())
        qputenv("LANGUAGE", language.toUtf8());
    if (!lang.isEmpty())
        qputenv("LANG", lang.toUtf8());
}

// The key of a text's mnemonic, lower case; none for a text without.
QString mnemonicOf(const QString& text)
{
    const QString plain = QString(text).replace(QLatin1String("&&"), QString());
    const qsizetype at = plain.indexOf(u'&');
    return at < 0 || at + 1 == plain.size() ? QString() : plain.mid(at + 1, 1).toLower();
}

// Whether the mnemonics of the texts are all different; the texts without
// one do not count.
bool uniqueMnemonics(const QStringList& texts)
{
    QStringList keys;
    for (const QString& text : texts) {
        const QString key = mnemonicOf(text);
        if (key.isEmpty())
            continue;
        if (keys.contains(key))
            return false;
        keys << key;
    }
    return true;
}

QStringList actionTexts(const QMenu* menu)
{
    QStringList texts;
    for (const QAction* action : menu->actions())
        texts << action->text();
    return texts;
}

}  // namespace

class TestLanguages : public QObject {
    Q_OBJECT

private slots:
    void messageLanguages_data();
    void messageLanguages();
    void translationLanguage_data();
    void translationLanguage();
    void pluralCount_data();
    void pluralCount();
    void windowTexts_data();
    void windowTexts();
    void cleanup() { setLanguage({}, QStringLiteral("C.UTF-8")); }
};

void TestLanguages::messageLanguages_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("lcAll");
    QTest::addColumn<QString>("lcMessages");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QStringList>("languages");
    const QString none;
    QTest::newRow("nothing set") << none << none << none << none << QStringList{"C"};
    QTest::newRow("LANG") << none << none << none << "de_DE.UTF-8" << QStringList{"de_DE"};
    QTest::newRow("LC_MESSAGES over LANG") << none << none << "fr_FR.UTF-8"
                                           << "en_US.UTF-8" << QStringList{"fr_FR"};
    QTest::newRow("LC_ALL over both") << none << "de_AT.UTF-8"
                                      << "fr_FR.UTF-8"
                                      << "en_US.UTF-8" << QStringList{"de_AT"};
    QTest::newRow("LANGUAGE over all") << "fr:de"
                                       << "en_US.UTF-8" << none << "en_US.UTF-8" << QStringList{"fr", "de"};
    QTest::newRow("LANGUAGE with empty names")
        << ":de::fr_CA:" << none << none << "en_US.UTF-8" << QStringList{"de", "fr_CA"};
    QTest::newRow("LANGUAGE empty") << "" << none << none << "fr_FR.UTF-8" << QStringList{"fr_FR"};
    // As gettext: the C locale asks for the untranslated texts, whatever
    // LANGUAGE says (Qt's uiLanguages() takes LANGUAGE here).
    QTest::newRow("LANGUAGE in LC_ALL=C") << "de"
                                          << "C" << none << "de_DE.UTF-8" << QStringList{"C"};
    QTest::newRow("LANGUAGE in POSIX") << "de" << none << none << "POSIX" << QStringList{"C"};
    QTest::newRow("LANGUAGE with nothing else") << "de" << none << none << none << QStringList{"C"};
    QTest::newRow("LANGUAGE in C.UTF-8") << "de" << none << none << "C.UTF-8" << QStringList{"de"};
    QTest::newRow("C.UTF-8") << none << none << none << "C.UTF-8" << QStringList{"C"};
    QTest::newRow("a modifier") << none << none << none << "de_DE@euro" << QStringList{"de_DE"};
    QTest::newRow("codesets in LANGUAGE")
        << "fr_FR.UTF-8:de_DE.UTF-8@euro" << none << none << "en_US.UTF-8" << QStringList{"fr_FR", "de_DE"};
}

void TestLanguages::messageLanguages()
{
    QFETCH(QString, language);
    QFETCH(QString, lcAll);
    QFETCH(QString, lcMessages);
    QFETCH(QString, lang);
    QFETCH(QStringList, languages);
    QCOMPARE(tessivarne::messageLanguages({language, lcAll, lcMessages, lang}), languages);
}

void TestLanguages::translationLanguage_data()
{
    QTest::addColumn<QStringList>("wanted");
    QTest::addColumn<QString>("language");
    QTest::newRow("German") << QStringList{"de_DE"} << "de";
    QTest::newRow("German of Austria") << QStringList{"de_AT"} << "de";
    QTest::newRow("French of Canada") << QStringList{"fr_CA"} << "fr";
    QTest::newRow("C") << QStringList{"C"} << "en";
    QTest::newRow("English first") << QStringList{"en_GB", "de"} << "en";
    QTest::newRow("one without, then French") << QStringList{"ja_JP", "fr"} << "fr";
    QTest::newRow("none there") << QStringList{"ja_JP", "pt_BR"} << "en";
    QTest::newRow("nonsense") << QStringList{"xx_YY", "%%"} << "en";
}

void TestLanguages::translationLanguage()
{
    QFETCH(QStringList, wanted);
    QFETCH(QString, language);
    QCOMPARE(Translations::available(), (QStringList{"de", "fr"}));
    QCOMPARE(tessivarne::translationLanguage(wanted, Translations::available()), language);
}

void TestLanguages::pluralCount_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("count");
    QTest::newRow("a whole number") << "1649" << 1649;
    QTest::newRow("one") << "1" << 1;
    QTest::newRow("zero") << "0" << 0;
    QTest::newRow("minus one") << "-1" << 1;
    QTest::newRow("the locale's minus") << "\u22122" << 2;
    QTest::newRow("decimals below 1") << "0,799999969787" << 0;
    QTest::newRow("decimals below 2") << "1.5" << 0;
    QTest::newRow("1 with decimal zeros") << "1,000000000000" << 0;
    QTest::newRow("decimals above 2") << "82,449998962990" << 82;
    QTest::newRow("an exponent") << "1.8E+308" << 2;
    QTest::newRow("words") << "Tessivarne" << 2;
    QTest::newRow("empty") << "" << 2;
    QTest::newRow("a separator alone at the end") << "3," << 2;
    QTest::newRow("a large count keeps its last digits") << "123456789012" << 1789012;
}

void TestLanguages::pluralCount()
{
    QFETCH(QString, shown);
    QFETCH(int, count);
    QCOMPARE(SpokenFigures::pluralCount(shown), count);
}

void TestLanguages::windowTexts_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("lang");
    // The menus' titles and items; the force's name; a pause's summary;
    // figures of 1, 1.5 and 2 seconds; 1 and 12 decimal places; a refusal;
    // the chart's title, pages and buttons; a table header and its spoken
    // name; the save dialog's title, labels and Qt's buttons.
    QTest::addColumn<QStringList>("texts");
    const QStringList english = {
        "&File",
        "&Initialize",
        "E&xit",
        "&View",
        "&Chart of the run",
        "&Help",
        "&Manual",
        "&Keyboard Shortcuts",
        "&About",
        "Force",
        "Paused. Stationary time 0 seconds, velocity 0 kilometres per second, inertial mass 4 kilograms, length "
        "0.8 metres, time on board 0 seconds.",
        "1 second",
        "1.5 seconds",
        "2 seconds",
        "1 decimal place",
        "12 decimal places",
        "Force must be a number, such as 200 or -12.5.",
        "Tessivarne Brondimaxel! - Chart",
        "&Chart",
        "&Table",
        "Save &picture…",
        "&Save table…",
        "t (s)",
        "Stationary time t, seconds",
        "Save picture",
        "Look &in:",
        "File &name:",
        "Files of &type:",
        "Save",
        "Cancel"};
    QTest::newRow("C") << ""
                       << "C" << english;
    QTest::newRow("C.UTF-8") << ""
                             << "C.UTF-8" << english;
    QTest::newRow("en_US") << ""
                           << "en_US.UTF-8" << english;
    QTest::newRow("en_GB before German") << "en_GB:de"
                                         << "de_DE.UTF-8" << english;
    QTest::newRow("a language without a translation") << "ja"
                                                      << "ja_JP.UTF-8" << english;
    const QStringList german = {
        "&Datei",
        "&Zurücksetzen",
        "&Beenden",
        "&Ansicht",
        "&Diagramm der Simulation",
        "&Hilfe",
        "&Handbuch",
        "&Tastenkürzel",
        "Ü&ber",
        "Kraft",
        "Angehalten. Nach 0 Sekunden im ruhenden System: Geschwindigkeit 0 Kilometer pro Sekunde, träge Masse 4 "
        "Kilogramm, Länge 0.8 Meter, Zeit an Bord 0 Sekunden.",
        "1 Sekunde",
        "1.5 Sekunden",
        "2 Sekunden",
        "1 Nachkommastelle",
        "12 Nachkommastellen",
        "Die Kraft muss eine Zahl sein, etwa 200 oder -12.5.",
        "Tessivarne Brondimaxel! - Diagramm",
        "&Diagramm",
        "&Tabelle",
        "&Bild speichern…",
        "Tabelle &speichern…",
        "t (s)",
        "Zeit t im ruhenden System, Sekunden",
        "Bild speichern",
        "Suchen &in:",
        "Datei&name:",
        "Datei&typ:",
        "Speichern",
        "Abbrechen"};
    QTest::newRow("de_DE") << ""
                           << "de_DE.UTF-8" << german;
    QTest::newRow("de_AT") << ""
                           << "de_AT.UTF-8" << german;
    const QString nbsp(QChar(0xA0));
    const QStringList french = {
        "&Fichier", "&Réinitialiser", "&Quitter", "&Affichage", "&Graphique de la simulation", "Aid&e", "&Manuel", "&Raccourcis clavier", "À &propos",
        "Force",
        "En pause. Après 0 seconde dans le référentiel fixe" + nbsp + ": vitesse 0 kilomètre par seconde, masse "
            "inerte 4 kilogrammes, longueur 0.8 mètre, temps à bord 0 seconde.",
        "1 seconde", "1.5 seconde", "2 secondes", "1 décimale", "12 décimales",
        "La force doit être un nombre, par exemple 200 ou -12.5.", "Tessivarne Brondimaxel! - Graphique",
        "&Graphique", "&Tableau", "Enregistrer l'&image…", "&Enregistrer le tableau…", "t (s)",
        "Temps t du référentiel fixe, secondes", "Enregistrer l'image", "Regarder &dans" + nbsp + ":",
        "&Nom du fichier" + nbsp + ":", "&Type de fichier" + nbsp + ":", "Enregistrer", "Annuler"};
    QTest::newRow("fr_FR") << ""
                           << "fr_FR.UTF-8" << french;
    QTest::newRow("LANGUAGE fr in de_DE") << "fr"
                                          << "de_DE.UTF-8" << french;
}

// The window and the chart as the program opens them in the language: what
// they show and tell, the mnemonics of each menu and window unique, and the
// painted captions the same in every language.
void TestLanguages::windowTexts()
{
    QFETCH(QString, language);
    QFETCH(QString, lang);
    QFETCH(QStringList, texts);
    setLanguage(language, lang);
    const Translations translations("tst_languages", true);
    WindowDriver w;
    Form1& form = w.form;
    QStringList shown;
    const QList<QAction*> menus = form.menuBar()->actions();
    QCOMPARE(menus.size(), 3);
    for (const QAction* menu : menus) {
        shown << menu->text() << actionTexts(menu->menu());
        QVERIFY2(uniqueMnemonics(actionTexts(menu->menu())), qPrintable(menu->text()));
    }
    QVERIFY(uniqueMnemonics({menus[0]->text(), menus[1]->text(), menus[2]->text()}));
    shown << form.Text1->accessibleName() << RunSummary::paused(form);
    shown << SpokenFigures::seconds("1") << SpokenFigures::seconds("1.5") << SpokenFigures::seconds("2");
    shown << Sentences::decimalPlaces(1) << Sentences::decimalPlaces(12);
    shown << Sentences::inputProblem({Field::Force, InputProblem::Kind::NotANumber});

    form.mnuChart->trigger();
    ChartWindow* chart = w.controller.chart().window();
    QVERIFY(chart);
    const QStringList chartMnemonics = {chart->pages()->tabText(0), chart->pages()->tabText(1),
                                        chart->saveButton()->text(), chart->saveTableButton()->text()};
    QVERIFY(uniqueMnemonics(chartMnemonics));
    const QAbstractItemModel* table = chart->findChild<RunTableModel*>();
    QVERIFY(table);
    shown << chart->windowTitle() << chartMnemonics
          << table->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString()
          << table->headerData(0, Qt::Horizontal, Qt::AccessibleTextRole).toString();

    chart->saveButton()->click();
    auto* dialog = chart->findChild<SaveFileDialog*>(QStringLiteral("savePictureDialog"));
    QVERIFY(dialog);
    QStringList labels;
    for (const QLabel* label : dialog->findChildren<QLabel*>()) {
        if (label->buddy())
            labels << label->text();
    }
    QStringList buttons;
    for (const QAbstractButton* button : dialog->findChild<QDialogButtonBox*>()->buttons())
        buttons << button->text();
    QVERIFY2(uniqueMnemonics(labels + buttons), qPrintable((labels + buttons).join(u'|')));
    shown << dialog->windowTitle() << labels << buttons;
    dialog->reject();
    QCOMPARE(shown, texts);

    // The window's own painted texts, in every language.
    QCOMPARE(form.windowTitle(), QStringLiteral("Tessivarne Brondimaxel!"));
    QCOMPARE(form.Label1->text(), QStringLiteral("Force:"));
    QCOMPARE(form.Label3->text(), QStringLiteral("Accelaration:"));
    QCOMPARE(form.Label7->text(), QStringLiteral("Km/sec"));
    QCOMPARE(form.CommandButton1->text(), QStringLiteral("Axlarate to Warp#1 Zarnik !"));
    QCOMPARE(form.CommandButton2->text(), QStringLiteral("Stop !"));
    QCOMPARE(form.CommandButton3->text(), QStringLiteral("Initaliz"));
}

QTEST_MAIN(TestLanguages)
#include "tst_languages.moc"
