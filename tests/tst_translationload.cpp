// The programs started in a language, as a desktop starts them: the
// runner's messages and both programs' --help in it, the runner's table the
// same in every language, and a translation that is missing or damaged
// told in one line, with English words and no crash.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

struct Run {
    int exitCode = -1;
    bool crashed = false;
    QByteArray out;
    QByteArray err;
};

// The program with the arguments, in an environment of the locale's
// variables alone (and `more`).
Run run(const char* program, const QStringList& arguments, const QStringList& more)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name :
         {"LC_ALL", "LC_MESSAGES", "LC_NUMERIC", "LANGUAGE", "LANG", "TESSIVARNE_TRANSLATIONS"})
        environment.remove(QLatin1String(name));
    for (const QString& setting : more)
        environment.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
    process.setProcessEnvironment(environment);
    process.start(QLatin1String(program), arguments);
    process.waitForFinished(30000);
    return {process.exitCode(), process.exitStatus() == QProcess::CrashExit, process.readAllStandardOutput(),
            process.readAllStandardError()};
}

QByteArray refusal(const QStringList& environment)
{
    return run(TESSIVARNE_RUN, {"--force", "x"}, environment).err;
}

const QByteArray englishRefusal = "tessivarne-run: --force: Force must be a number, such as 200 or -12,5.\n";

}  // namespace

class TestTranslationLoad : public QObject {
    Q_OBJECT

private slots:
    void runnerSpeaksTheLanguage_data();
    void runnerSpeaksTheLanguage();
    void helpInTheLanguage();
    void tableInEveryLanguage();
    void badTranslation_data();
    void badTranslation();
};

void TestTranslationLoad::runnerSpeaksTheLanguage_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QByteArray>("err");
    QTest::newRow("English")
        << QStringList{"LANG=en_US.UTF-8"}
        << QByteArray("tessivarne-run: --force: Force must be a number, such as 200 or -12.5.\n");
    QTest::newRow("German") << QStringList{"LANG=de_DE.UTF-8"}
                            << QByteArray(
                                   "tessivarne-run: --force: Die Kraft muss eine Zahl sein, etwa 200 oder "
                                   "-12,5.\n");
    QTest::newRow("French") << QStringList{"LANG=fr_FR.UTF-8"}
                            << QByteArray(
                                   "tessivarne-run: --force: La force doit être un nombre, par exemple 200 "
                                   "ou -12,5.\n");
    // The words follow LANGUAGE, the numbers the locale.
    QTest::newRow("German words, English numbers") << QStringList{"LANG=en_US.UTF-8", "LANGUAGE=de"}
                                                   << QByteArray(
                                                          "tessivarne-run: --force: Die Kraft muss eine Zahl "
                                                          "sein, etwa 200 oder -12.5.\n");
    QTest::newRow("English words, German numbers")
        << QStringList{"LANG=de_DE.UTF-8", "LANGUAGE=en"} << englishRefusal;
    // A language without a translation: English, without a word.
    QTest::newRow("Japanese")
        << QStringList{"LANG=ja_JP.UTF-8"}
        << QByteArray("tessivarne-run: --force: Force must be a number, such as 200 or -12.5.\n");
    QTest::newRow("nonsense") << QStringList{"LANG=de_DE.UTF-8", "LANGUAGE=xx:@@:zz_ZZ"} << englishRefusal;
    QTest::newRow("LANGUAGE in the C locale") << QStringList{"LC_ALL=C", "LANGUAGE=de"}
                                              << QByteArray(
                                                     "tessivarne-run: --force: Force must be a number, such "
                                                     "as 200 or -12.5.\n");
    QTest::newRow("the built translations read from a folder")
        << QStringList{"LANG=de_DE.UTF-8", "TESSIVARNE_TRANSLATIONS=" TESSIVARNE_QM_FOLDER}
        << QByteArray("tessivarne-run: --force: Die Kraft muss eine Zahl sein, etwa 200 oder -12,5.\n");
}

void TestTranslationLoad::runnerSpeaksTheLanguage()
{
    QFETCH(QStringList, environment);
    QFETCH(QByteArray, err);
    QCOMPARE(refusal(environment), err);
}

// Both programs' --help in the language; the runner's keeps its option
// names, the window's has Qt's own heading of its options.
void TestTranslationLoad::helpInTheLanguage()
{
    const Run runner = run(TESSIVARNE_RUN, {"--help"}, {"LANG=de_DE.UTF-8"});
    QCOMPARE(runner.exitCode, 0);
    QVERIFY(runner.out.startsWith("Aufruf: tessivarne-run [OPTION]...\n"));
    QVERIFY(runner.out.contains("  --places N      Nachkommastellen der Anzeigen, 0 bis 13 (Vorgabe 12)\n"));
    for (const QByteArray& line : runner.out.split('\n'))
        QVERIFY2(QString::fromUtf8(line).size() <= 80, line.constData());
    const Run window = run(TESSIVARNE_WINDOW, {"--help"}, {"LANG=fr_FR.UTF-8"});
    QCOMPARE(window.exitCode, 0);
    QVERIFY(window.out.startsWith("Utilisation : tessivarne [options]\n"));
    QVERIFY(window.out.contains("Options :\n  -h, --help     Afficher cette aide et quitter.\n"));
    const Run english = run(TESSIVARNE_WINDOW, {"--help"}, {"LANG=C.UTF-8"});
    QVERIFY(english.out.startsWith("Usage: tessivarne [options]\n"));
    QVERIFY(english.out.contains("Options:\n  -h, --help     Show this help and exit.\n"));
}

// The table, its header, its numbers and its end line, are the same bytes
// in every language: scripts read it.
void TestTranslationLoad::tableInEveryLanguage()
{
    const QStringList arguments = {"--ticks", "30", "--every", "7", "--displays", "--places", "3"};
    const Run english = run(TESSIVARNE_RUN, arguments + QStringList{"--locale", "de_DE"}, {"LANG=C.UTF-8"});
    QVERIFY(english.out.startsWith("t\ta\tv_sum\tv\tm\tL\ttau\tLabel17"));
    for (const QStringList& environment : {QStringList{"LANG=de_DE.UTF-8"}, QStringList{"LANG=fr_FR.UTF-8"},
                                           QStringList{"LANG=C.UTF-8", "LANGUAGE=de"}}) {
        const Run other = run(TESSIVARNE_RUN, arguments + QStringList{"--locale", "de_DE"}, environment);
        QCOMPARE(other.out, english.out);
        QVERIFY(other.err.isEmpty());
    }
    // A run to its end, with the end line.
    const QStringList toTheEnd = {"--force", "200000000", "--locale", "de_DE"};
    QCOMPARE(run(TESSIVARNE_RUN, toTheEnd, {"LANG=fr_FR.UTF-8"}).out,
             run(TESSIVARNE_RUN, toTheEnd, {"LANG=C.UTF-8"}).out);
}

void TestTranslationLoad::badTranslation_data()
{
    QTest::addColumn<QByteArray>(
        "contents");  // of tessivarne_de.qm; "missing" for none, "folder" for a folder
    QFile built(QStringLiteral(TESSIVARNE_QM_FOLDER "/tessivarne_de.qm"));
    QVERIFY(built.open(QIODevice::ReadOnly));
    const QByteArray qm = built.readAll();
    QTest::newRow("missing") << QByteArray("missing");
    QTest::newRow("a folder") << QByteArray("folder");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("not a translation") << QByteArray("this is no .qm file at all, just words\n");
    QTest::newRow("its first bytes alone") << qm.left(20);
    QTest::newRow("cut in the middle") << qm.left(qm.size() / 2);
    QByteArray wrongLengths = qm;
    for (qsizetype i = 20; i < wrongLengths.size(); i += 97)
        wrongLengths[i] = char(0xFF);
    QTest::newRow("bytes overwritten") << wrongLengths;
}

// One line says which file could not be read; the words are English, the
// numbers still German; the program does its work.
void TestTranslationLoad::badTranslation()
{
    QFETCH(QByteArray, contents);
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("tessivarne_de.qm"));
    if (contents == "folder") {
        QVERIFY(QDir().mkdir(file));
    } else if (contents != "missing") {
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(contents);
    }
    const Run r = run(TESSIVARNE_RUN, {"--force", "x"},
                      {"LANG=de_DE.UTF-8", "TESSIVARNE_TRANSLATIONS=" + folder.path()});
    QVERIFY(!r.crashed);
    QCOMPARE(r.exitCode, 2);
    const QList<QByteArray> lines = r.err.split('\n');
    // A file Qt takes, though damaged, gives the words it can read, and no line.
    if (lines.size() == 2 && contents.size() > 1000 && contents != "missing") {
        qInfo("Qt took it: %s", r.err.constData());
        QVERIFY(r.err.startsWith("tessivarne-run: --force: "));
        return;
    }
    QCOMPARE(lines.size(), 3);
    QVERIFY2(lines[0].startsWith("tessivarne-run: the translation " + QFile::encodeName(file)
                                 + " cannot be read ("),
             lines[0].constData());
    QVERIFY(lines[0].endsWith("); the program speaks English"));
    QCOMPARE(lines[1] + '\n', englishRefusal);
}

QTEST_MAIN(TestTranslationLoad)
#include "tst_translationload.moc"
