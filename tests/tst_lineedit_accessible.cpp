// What assistive tools are told of the program's line edits: the window's
// inputs and the file dialog's name field are our own accessible class,
// named and described as the window names them, with their text as one run,
// their selection and caret, their characters where they are drawn (in the
// screen's device pixels, also on a scaled screen), and changes that a
// read-only input refuses before anything reaches the program.

#include "tests/support/UseLocale.h"
#include "tests/support/WindowDriver.h"
#include "window/accessibility/AccessibleInterfaces.h"
#include "window/accessibility/DevicePixels.h"
#include "window/accessibility/LineEditAccessible.h"
#include "window/chart/ChartWindow.h"
#include "window/form/SpinButton.h"
#include "window/saving/SaveFileDialog.h"

#include <QAccessible>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace tessivarne;

namespace {

QAccessibleInterface* accessibleOf(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// The labels the interface is labelled by, by their names.
QStringList labelsOf(QAccessibleInterface* iface)
{
    QStringList names;
    for (const auto& relation : iface->relations(QAccessible::Label))
        names << relation.first->text(QAccessible::Name);
    return names;
}

// The file dialog's name field, from Save picture… of the chart's window.
QLineEdit* fileNameField(WindowDriver& w)
{
    if (!w.controller.chart().window())
        w.form.mnuChart->trigger();
    ChartWindow* chart = w.controller.chart().window();
    if (!chart)
        return nullptr;
    auto* dialog = chart->findChild<SaveFileDialog*>();
    if (!dialog) {
        chart->saveButton()->click();
        dialog = chart->findChild<SaveFileDialog*>();
    }
    return dialog ? dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
}

// Where the widget is on the screen, in its device pixels.
QRect deviceRectOf(const QWidget* widget)
{
    return deviceRectOnScreen(widget, widget->rect());
}

enum class Change { Insert, Delete, Replace, SetValue };

}  // namespace

Q_DECLARE_METATYPE(Change)

class TestLineEditAccessible : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(useLocale("de_DE")); }

    void ourClassForEveryLineEdit_data();
    void ourClassForEveryLineEdit();
    void inputIsDescribed_data();
    void inputIsDescribed();
    void passwordStaysHidden();
    void textIsOneRun_data();
    void textIsOneRun();
    void selectionAndCaret();
    void changes_data();
    void changes();
    void readOnlyRefusesEveryChange_data();
    void readOnlyRefusesEveryChange();
    void charactersWhereDrawn_data();
    void charactersWhereDrawn();
};

void TestLineEditAccessible::ourClassForEveryLineEdit_data()
{
    QTest::addColumn<QString>("object");
    QTest::addColumn<bool>("ours");
    QTest::newRow("force") << "Text1" << true;
    QTest::newRow("rest mass") << "Text2" << true;
    QTest::newRow("length") << "Text8" << true;
    QTest::newRow("time factor") << "Text6" << true;
    QTest::newRow("file name") << "fileNameEdit" << true;
    // Our other widgets keep their own.
    QTest::newRow("display") << "Label17" << false;
    QTest::newRow("spin button") << "SpinButton1" << false;
    QTest::newRow("caption") << "Label1" << false;
    QTest::newRow("button") << "CommandButton1" << false;
}

void TestLineEditAccessible::ourClassForEveryLineEdit()
{
    QFETCH(QString, object);
    QFETCH(bool, ours);
    WindowDriver w;
    QWidget* widget = object == "fileNameEdit" ? fileNameField(w) : w.form.findChild<QWidget*>(object);
    QVERIFY(widget);
    QAccessibleInterface* iface = accessibleOf(widget);
    QVERIFY(iface);
    QCOMPARE(dynamic_cast<LineEditAccessible*>(iface) != nullptr, ours);
    if (ours) {
        QCOMPARE(iface->role(), QAccessible::EditableText);
        QVERIFY(iface->textInterface());
        QVERIFY(iface->editableTextInterface());
    }
}

void TestLineEditAccessible::inputIsDescribed_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("state");  // of the window: "idle" or "paused"
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<bool>("focusable");
    QTest::newRow("force") << "Text1"
                           << "idle"
                           << "Force"
                           << "Newtons"
                           << "200"
                           << "Force:" << false << true;
    QTest::newRow("rest mass") << "Text2"
                               << "idle"
                               << "Rest mass"
                               << "Kilograms"
                               << "4"
                               << "Rest Mass:" << false << true;
    QTest::newRow("length") << "Text8"
                            << "idle"
                            << "Length"
                            << "Metres"
                            << "0,8"
                            << "Length:" << false << true;
    // A paused run locks the inputs.
    QTest::newRow("force, paused") << "Text1"
                                   << "paused"
                                   << "Force"
                                   << "Newtons"
                                   << "200"
                                   << "Force:" << true << true;
    // The time factor only shows what its spin button sets.
    QTest::newRow("time factor") << "Text6"
                                 << "idle"
                                 << "Time fast-forward factor"
                                 << "Simulated seconds per real second"
                                 << "1000"
                                 << "time ffwd factor:" << true << false;
    // Named by the caption whose buddy it is.
    QTest::newRow("file name") << "fileNameEdit"
                               << "idle"
                               << "File name:"
                               << ""
                               << "tessivarne-chart.png"
                               << "File name:" << false << true;
}

void TestLineEditAccessible::inputIsDescribed()
{
    QFETCH(QString, input);
    QFETCH(QString, state);
    QFETCH(QString, name);
    QFETCH(QString, description);
    QFETCH(QString, value);
    QFETCH(QString, label);
    QFETCH(bool, readOnly);
    QFETCH(bool, focusable);
    WindowDriver w;
    if (state == "paused")
        w.runAndStop(2);
    QLineEdit* edit = input == "fileNameEdit" ? fileNameField(w) : w.form.findChild<QLineEdit*>(input);
    QVERIFY(edit);
    QAccessibleInterface* iface = accessibleOf(edit);
    QCOMPARE(iface->role(), QAccessible::EditableText);
    QCOMPARE(iface->text(QAccessible::Name), name);
    QCOMPARE(iface->text(QAccessible::Description), description);
    QCOMPARE(iface->text(QAccessible::Value), value);
    QCOMPARE(labelsOf(iface), QStringList{label});

    const QAccessible::State s = iface->state();
    QCOMPARE(bool(s.readOnly), readOnly);
    QCOMPARE(bool(s.editable), !readOnly);
    QVERIFY(s.selectableText);
    QVERIFY(!s.passwordEdit);
    QCOMPARE(bool(s.focusable), focusable);
    QCOMPARE(bool(s.focused), edit->hasFocus());
    if (focusable) {
        // The window is shown, but offscreen it may not be active: the
        // focus then goes to the input once it is.
        edit->window()->activateWindow();
        edit->setFocus();
        if (QTest::qWaitForWindowActive(edit->window())) {
            QVERIFY(edit->hasFocus());
            QVERIFY(iface->state().focused);
        }
    }
}

void TestLineEditAccessible::passwordStaysHidden()
{
    installAccessibleInterfaces();
    QLineEdit edit;
    edit.setEchoMode(QLineEdit::Password);
    edit.setText(QStringLiteral("secret"));
    QAccessibleInterface* iface = accessibleOf(&edit);
    QVERIFY(iface->state().passwordEdit);
    QAccessibleTextInterface* text = iface->textInterface();
    QCOMPARE(text->characterCount(), 6);
    QVERIFY(!text->text(0, -1).contains(QLatin1String("secret")));
    QCOMPARE(text->text(0, -1), edit.displayText());
    QVERIFY(!iface->text(QAccessible::Value).contains(QLatin1String("secret")));
}

void TestLineEditAccessible::textIsOneRun_data()
{
    QTest::addColumn<QString>("input");
    for (const char* input : {"Text1", "Text2", "Text8", "Text6"})
        QTest::newRow(input) << input;
}

void TestLineEditAccessible::textIsOneRun()
{
    // A screen reader speaks an input's text run by run: a run that ends
    // where it starts loses a character ("20" for 200).
    QFETCH(QString, input);
    WindowDriver w;
    auto* edit = w.form.findChild<QLineEdit*>(input);
    QAccessibleTextInterface* text = accessibleOf(edit)->textInterface();
    const int length = int(edit->text().size());
    QCOMPARE(text->characterCount(), length);
    QCOMPARE(text->text(0, -1), edit->text());
    QCOMPARE(text->text(0, length), edit->text());
    QCOMPARE(text->text(1, 2), edit->text().mid(1, 1));
    for (int offset = 0; offset <= length; ++offset) {
        int start = -1;
        int end = -1;
        QCOMPARE(text->attributes(offset, &start, &end), QString());
        QCOMPARE(start, 0);
        QCOMPARE(end, length);
    }
}

void TestLineEditAccessible::selectionAndCaret()
{
    WindowDriver w;
    QLineEdit* edit = w.form.Text8;  // 0,8
    QAccessibleTextInterface* text = accessibleOf(edit)->textInterface();
    int start = -1;
    int end = -1;

    edit->deselect();
    QCOMPARE(text->selectionCount(), 0);

    // A tool's selection is the input's, with the caret at its end.
    text->setSelection(0, 1, 3);
    QCOMPARE(edit->selectedText(), QStringLiteral(",8"));
    QCOMPARE(text->selectionCount(), 1);
    text->selection(0, &start, &end);
    QCOMPARE(std::pair(start, end), std::pair(1, 3));
    QCOMPARE(text->cursorPosition(), 3);
    // One selection: another takes its place.
    text->addSelection(0, 1);
    QCOMPARE(edit->selectedText(), QStringLiteral("0"));
    text->removeSelection(0);
    QVERIFY(!edit->hasSelectedText());
    QCOMPARE(text->selectionCount(), 0);
    // Offsets outside the text select nothing.
    text->setSelection(0, 1, 9);
    QVERIFY(!edit->hasSelectedText());

    // The user's selection, read.
    edit->setSelection(2, -2);
    text->selection(0, &start, &end);
    QCOMPARE(std::pair(start, end), std::pair(0, 2));

    text->setCursorPosition(1);
    QCOMPARE(edit->cursorPosition(), 1);
    QCOMPARE(text->cursorPosition(), 1);
    // -2 is the caret.
    QCOMPARE(text->textAtOffset(-2, QAccessible::CharBoundary, &start, &end), QStringLiteral(","));
    QCOMPARE(std::pair(start, end), std::pair(1, 2));
    text->setCursorPosition(-1);
    QCOMPARE(edit->cursorPosition(), 3);

    // A read-only input's text can still be selected.
    QAccessibleTextInterface* factor = accessibleOf(w.form.Text6)->textInterface();
    factor->setSelection(0, 0, 2);
    QCOMPARE(w.form.Text6->selectedText(), QStringLiteral("10"));
}

void TestLineEditAccessible::changes_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");  // from 0,8
    QTest::addColumn<int>("caret");
    QTest::newRow("insert at the end") << Change::Insert << 3 << 3 << "5"
                                       << "0,85" << 4;
    QTest::newRow("insert at -1") << Change::Insert << -1 << -1 << "5"
                                  << "0,85" << 4;
    QTest::newRow("insert at the start") << Change::Insert << 0 << 0 << "1"
                                         << "10,8" << 1;
    QTest::newRow("insert past the end") << Change::Insert << 4 << 4 << "5"
                                         << "0,8" << -1;
    QTest::newRow("delete") << Change::Delete << 1 << 3 << ""
                            << "0" << 1;
    QTest::newRow("delete to -1") << Change::Delete << 0 << -1 << ""
                                  << "" << 0;
    QTest::newRow("delete backwards") << Change::Delete << 2 << 1 << ""
                                      << "0,8" << -1;
    QTest::newRow("replace") << Change::Replace << 2 << 3 << "25"
                             << "0,25" << 4;
    QTest::newRow("replace past the end") << Change::Replace << 2 << 4 << "25"
                                          << "0,8" << -1;
    QTest::newRow("set value") << Change::SetValue << 0 << 0 << "1,5"
                               << "1,5" << 3;
}

void TestLineEditAccessible::changes()
{
    // As typed: the input's own editing, which can be undone.
    QFETCH(Change, change);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QFETCH(int, caret);  // -1: where it was
    WindowDriver w;
    QLineEdit* edit = w.form.Text8;
    edit->setCursorPosition(1);
    QAccessibleInterface* iface = accessibleOf(edit);
    QAccessibleEditableTextInterface* editable = iface->editableTextInterface();
    QSignalSpy edited(edit, &QLineEdit::textEdited);
    switch (change) {
    case Change::Insert:
        editable->insertText(start, text);
        break;
    case Change::Delete:
        editable->deleteText(start, end);
        break;
    case Change::Replace:
        editable->replaceText(start, end, text);
        break;
    case Change::SetValue:
        iface->setText(QAccessible::Value, text);
        break;
    }
    QCOMPARE(edit->text(), expected);
    QCOMPARE(edit->cursorPosition(), caret < 0 ? 1 : caret);
    const bool changed = expected != QLatin1String("0,8");
    QCOMPARE(edited.count(), changed ? 1 : 0);
    QCOMPARE(edit->isUndoAvailable(), changed);
    // The program takes it as typed: the mirror shows it.
    QCOMPARE(w.form.Label24->text(), expected);
}

void TestLineEditAccessible::readOnlyRefusesEveryChange_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<Change>("change");
    const auto add = [](const char* input, const char* state) {
        QTest::addRow("%s, %s, insert", input, state) << input << Change::Insert;
        QTest::addRow("%s, %s, delete", input, state) << input << Change::Delete;
        QTest::addRow("%s, %s, replace", input, state) << input << Change::Replace;
        QTest::addRow("%s, %s, set value", input, state) << input << Change::SetValue;
    };
    add("Text1", "paused");
    add("Text8", "paused");
    add("Text6", "idle");
}

void TestLineEditAccessible::readOnlyRefusesEveryChange()
{
    // Nothing reaches the program: not one change of the text, which the
    // program would then have to undo.
    QFETCH(QString, input);
    QFETCH(Change, change);
    WindowDriver w;
    if (input != "Text6")
        w.runAndStop(2);
    auto* edit = w.form.findChild<QLineEdit*>(input);
    QVERIFY(edit->isReadOnly());
    const QString before = edit->text();
    QAccessibleInterface* iface = accessibleOf(edit);
    QAccessibleEditableTextInterface* editable = iface->editableTextInterface();
    QVERIFY(editable);
    QSignalSpy changed(edit, &QLineEdit::textChanged);
    switch (change) {
    case Change::Insert:
        editable->insertText(0, QStringLiteral("9"));
        break;
    case Change::Delete:
        editable->deleteText(0, 1);
        break;
    case Change::Replace:
        editable->replaceText(0, int(before.size()), QStringLiteral("9"));
        break;
    case Change::SetValue:
        iface->setText(QAccessible::Value, QStringLiteral("9"));
        break;
    }
    QCOMPARE(changed.count(), 0);
    QCOMPARE(edit->text(), before);
    QVERIFY(!edit->isUndoAvailable());
}

void TestLineEditAccessible::charactersWhereDrawn_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caret");
    QTest::newRow("force, centred") << "Text1"
                                    << "200" << 3;
    QTest::newRow("length, centred") << "Text8"
                                     << "0,8" << 0;
    QTest::newRow("rest mass, a long figure") << "Text2"
                                              << "4,000000151067" << 5;
    QTest::newRow("time factor, a narrow box") << "Text6"
                                               << "1000" << 4;
    // Wider than the box: scrolled to keep the caret in view.
    QTest::newRow("force, scrolled to its end") << "Text1" << QString(40, QLatin1Char('7')) << 40;
    QTest::newRow("force, scrolled back to its start") << "Text1" << QString(40, QLatin1Char('7')) << 0;
    QTest::newRow("file name, left") << "fileNameEdit"
                                     << "tessivarne-chart.png" << 0;
}

void TestLineEditAccessible::charactersWhereDrawn()
{
    QFETCH(QString, input);
    QFETCH(QString, text);
    QFETCH(int, caret);
    WindowDriver w;
    QLineEdit* edit = input == "fileNameEdit" ? fileNameField(w) : w.form.findChild<QLineEdit*>(input);
    QVERIFY(edit);
    QVERIFY(QTest::qWaitForWindowExposed(edit->window()));
    edit->clearFocus();  // no caret in the picture
    edit->setText(text);
    edit->deselect();
    // From the end, where the caret is after the text is set, as a user
    // moves it.
    edit->end(false);
    (void)edit->grab();
    edit->setCursorPosition(caret);
    // The input scrolls its text as it paints.
    const QImage picture = edit->grab().toImage();
    QAccessibleTextInterface* told = accessibleOf(edit)->textInterface();

    // What is drawn is what differs from the background inside the frame
    // and padding.
    const QRect box = deviceRectOf(edit);
    // On a screen scaled by a fraction the two may round apart by a pixel.
    QVERIFY(qAbs(picture.width() - box.width()) <= 1 && qAbs(picture.height() - box.height()) <= 1);
    const int edge = qCeil(3 * edit->devicePixelRatioF());
    const QRect inside = QRect(QPoint(0, 0), box.size()).adjusted(edge, edge, -edge, -edge);
    const QColor background = picture.pixelColor(inside.topLeft());
    const auto inked = [&](int x, int top, int bottom) {
        for (int y = qMax(top, inside.top()); y <= qMin(bottom, inside.bottom()); ++y) {
            const QColor c = picture.pixelColor(x, y);
            if (qAbs(c.red() - background.red()) + qAbs(c.green() - background.green())
                    + qAbs(c.blue() - background.blue())
                > 96)
                return true;
        }
        return false;
    };

    // Every column drawn in belongs to a character whose place is told
    // there, a pixel of antialiasing aside, and each place the box shows
    // whole has ink.
    QList<QRect> seen;   // in the picture's pixels, also those cut by the box's edge
    QList<QRect> shown;  // the whole ones
    for (int i = 0; i < int(text.size()); ++i) {
        const QRect r = told->characterRect(i);
        QVERIFY2(!r.isEmpty(), qPrintable(QStringLiteral("character %1 has no place").arg(i)));
        const QRect inPicture = r.translated(-box.topLeft());
        if (inside.intersects(inPicture))
            seen << inPicture;
        if (inPicture.left() < inside.left() || inPicture.right() > inside.right())
            continue;
        shown << inPicture;
        bool drawn = false;
        for (int x = inPicture.left(); x <= inPicture.right() && !drawn; ++x)
            drawn = inked(x, inPicture.top(), inPicture.bottom());
        QVERIFY2(drawn, qPrintable(QStringLiteral("character %1 is not drawn where it is placed").arg(i)));
        // Pointing at the character finds it.
        QCOMPARE(told->offsetAtPoint(r.center()), i);
    }
    QVERIFY(!shown.isEmpty());
    for (int x = inside.left(); x <= inside.right(); ++x) {
        if (!inked(x, inside.top(), inside.bottom()))
            continue;
        const bool placed = std::any_of(seen.cbegin(), seen.cend(), [x](const QRect& r) {
            return x >= r.left() - 1 && x <= r.right() + 1;
        });
        QVERIFY2(
            placed,
            qPrintable(QStringLiteral("column %1 is drawn in, but no character is placed there").arg(x)));
    }

    // No character outside the input, or beside a text that fits.
    QCOMPARE(told->offsetAtPoint(box.topLeft() - QPoint(5, 5)), -1);
    if (shown.size() == text.size())
        QCOMPARE(told->offsetAtPoint(box.topLeft() + QPoint(shown.first().left() - 2, box.height() / 2)), -1);
    QCOMPARE(told->characterRect(int(text.size())), QRect());
}

QTEST_MAIN(TestLineEditAccessible)
#include "tst_lineedit_accessible.moc"
