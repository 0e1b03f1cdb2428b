// Text that assistive tools put into an input (speech input, on-screen
// keyboards) through its accessible interface counts as typed: the mirrors
// show it, a run starts from it, a refusal names it. A locked input takes
// none of it. These go through Qt's accessible interface of the input, the
// calls its accessibility bridge makes for EditableText over the bus.

#include "simulation/NumberText.h"
#include "tests/support/UseLocale.h"
#include "tests/support/WindowDriver.h"

#include <QAccessible>
#include <QLineEdit>
#include <QMessageBox>
#include <QtTest>

using namespace tessivarne;

namespace {

// The ways a tool changes an input's text.
enum class Way { SetValue, ReplaceAll, Insert, Delete };

// Changes the text of `edit` as a tool does; the text it should then hold.
QString change(QLineEdit* edit, Way way, const QString& text)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(edit);
    QAccessibleEditableTextInterface* editable = iface ? iface->editableTextInterface() : nullptr;
    if (!editable) {
        qWarning("the input has no editable text interface");
        return QString();
    }
    const QString before = edit->text();
    switch (way) {
    case Way::SetValue:
        iface->setText(QAccessible::Value, text);
        return text;
    case Way::ReplaceAll:
        editable->replaceText(0, int(before.size()), text);
        return text;
    case Way::Insert:
        editable->insertText(int(before.size()), text);
        return before + text;
    case Way::Delete:
        // Deletes as many characters from the start as `text` is long.
        editable->deleteText(0, int(text.size()));
        return before.mid(text.size());
    }
    return QString();
}

const char* nameOf(Way way)
{
    switch (way) {
    case Way::SetValue:
        return "set value";
    case Way::ReplaceAll:
        return "replace all";
    case Way::Insert:
        return "insert";
    case Way::Delete:
        return "delete";
    }
    return "";
}

}  // namespace

Q_DECLARE_METATYPE(Way)

class TestAccessibleInput : public QObject {
    Q_OBJECT

private slots:
    void init() { QVERIFY(useLocale("de_DE")); }

    void toolTextCountsAsTyped_data();
    void toolTextCountsAsTyped();
    void toolTextIsRefusedLikeTyping_data();
    void toolTextIsRefusedLikeTyping();
    void lockedInputRefusesToolText_data();
    void lockedInputRefusesToolText();
};

void TestAccessibleInput::toolTextCountsAsTyped_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<Way>("way");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("mirror");  // the display that mirrors the input, if any
    // The inputs start as 200, 4 and 0,8.
    QTest::newRow("mass, set value") << "Text2" << Way::SetValue << "8"
                                     << "Label19";
    QTest::newRow("mass, replace all") << "Text2" << Way::ReplaceAll << "2,5"
                                       << "Label19";
    QTest::newRow("mass, insert") << "Text2" << Way::Insert << "0"
                                  << "Label19";  // 40
    QTest::newRow("length, replace all") << "Text8" << Way::ReplaceAll << "1,5"
                                         << "Label24";
    QTest::newRow("length, delete") << "Text8" << Way::Delete << "0"
                                    << "Label24";  // ,8
    QTest::newRow("force, set value") << "Text1" << Way::SetValue << "400"
                                      << "";
    QTest::newRow("force, insert") << "Text1" << Way::Insert << "5"
                                   << "";  // 2005
    QTest::newRow("force, delete") << "Text1" << Way::Delete << "2"
                                   << "";  // 00
}

void TestAccessibleInput::toolTextCountsAsTyped()
{
    QFETCH(QString, field);
    QFETCH(Way, way);
    QFETCH(QString, text);
    QFETCH(QString, mirror);
    WindowDriver w;
    auto* edit = w.form.findChild<QLineEdit*>(field);
    QVERIFY(edit);

    const QString expected = change(edit, way, text);
    QCOMPARE(edit->text(), expected);
    const Field f = fieldByName(field.toStdString()).value();
    QCOMPARE(QString::fromStdString(std::string(w.controller.store().text(f))), expected);
    if (!mirror.isEmpty())
        QCOMPARE(w.form.findChild<DisplayLabel*>(mirror)->text(), expected);

    // A run starts from it: the first tick's acceleration is F / m0 / 1000.
    w.runAndStop(1);
    const double force = ReadNumber(w.controller.store().text(Field::Force)).value;
    const double mass = ReadNumber(w.controller.store().text(Field::RestMass)).value;
    QCOMPARE(w.controller.store().text(Field::Acceleration), WriteNumber(force / mass * 0.001));
    QCOMPARE(w.settings(), settingsOf(ControlState::Paused));
    QCOMPARE(edit->text(), expected);
}

void TestAccessibleInput::toolTextIsRefusedLikeTyping_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<Way>("way");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("force, letters") << "Text1" << Way::ReplaceAll << "abc"
                                    << "Force must be a number";
    QTest::newRow("mass, zero") << "Text2" << Way::SetValue << "0"
                                << "Rest mass must be greater than 0";
    QTest::newRow("length, a point") << "Text8" << Way::ReplaceAll << "0.8"
                                     << "Length must be a number, such as 0,8";
}

void TestAccessibleInput::toolTextIsRefusedLikeTyping()
{
    QFETCH(QString, field);
    QFETCH(Way, way);
    QFETCH(QString, text);
    QFETCH(QString, message);
    WindowDriver w;
    auto* edit = w.form.findChild<QLineEdit*>(field);
    QVERIFY(edit);
    change(edit, way, text);
    w.runAndStop(3);  // a run that was not refused stops after three ticks

    auto* box = w.form.findChild<QMessageBox*>("message");
    QVERIFY2(box, "a text no run can start from was run");
    QVERIFY2(box->text().startsWith(message), qPrintable(box->text()));
    QCOMPARE(w.settings(), settingsOf(ControlState::Idle));
    QCOMPARE(w.clock(), 0.0);
    QCOMPARE(w.form.focusWidget(), edit);
    box->accept();
}

void TestAccessibleInput::lockedInputRefusesToolText_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<Way>("way");
    QTest::addColumn<QString>("state");  // where the input is locked
    const QStringList inputs = {"Text1", "Text2", "Text8"};
    for (const QString& field : inputs)
        for (Way way : {Way::SetValue, Way::ReplaceAll, Way::Insert, Way::Delete})
            QTest::addRow("%s, %s, paused", qPrintable(field), nameOf(way)) << field << way << "paused";
    QTest::newRow("mass, replace all, during the run") << "Text2" << Way::ReplaceAll << "running";
    QTest::newRow("length, insert, after the credits") << "Text8" << Way::Insert << "credits";
    // The time factor is locked in every state.
    QTest::newRow("time factor, replace all, idle") << "Text6" << Way::ReplaceAll << "idle";
    QTest::newRow("time factor, set value, idle") << "Text6" << Way::SetValue << "idle";
}

void TestAccessibleInput::lockedInputRefusesToolText()
{
    QFETCH(QString, field);
    QFETCH(Way, way);
    QFETCH(QString, state);
    WindowDriver w;
    auto* edit = w.form.findChild<QLineEdit*>(field);
    QVERIFY(edit);
    const Field f = fieldByName(field.toStdString()).value();
    const auto stored = [&] { return QString::fromStdString(std::string(w.controller.store().text(f))); };

    // What the input and the displays hold where it is locked, and what
    // they hold after the tool's change.
    QString before;
    QStringList shownBefore;
    QStringList shownAfter;
    const auto shown = [&] {
        QStringList texts;
        for (const DisplayLabel* d : displaysOf(w.form))
            texts << d->text();
        return texts;
    };
    const auto tryIt = [&] {
        QVERIFY(edit->isReadOnly());
        before = edit->text();
        shownBefore = shown();
        change(edit, way, QStringLiteral("9"));
        shownAfter = shown();
    };
    if (state == "paused") {
        w.runAndStop(2);
        tryIt();
    } else if (state == "running") {
        w.runAndStop(3, tryIt);
    } else if (state == "credits") {
        w.form.mnuAbout->trigger();
        QCOMPARE(w.settings(), settingsOf(ControlState::CreditsShown));
        tryIt();
    } else {
        tryIt();
    }
    QCOMPARE(edit->text(), before);
    QCOMPARE(stored(), before);
    if (state != "running")
        QCOMPARE(shownAfter, shownBefore);
    else  // the run's tick may change them; the mirrors are gone by then
        QCOMPARE(shownAfter.size(), shownBefore.size());
    QVERIFY(edit->isReadOnly());
}

QTEST_MAIN(TestAccessibleInput)
#include "tst_accessible_input.moc"
