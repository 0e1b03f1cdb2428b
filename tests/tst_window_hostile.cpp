// The window's input fields given texts that are no plain numbers, or
// numbers at the edges of what a double holds: each is either run, with
// numbers on every display, or refused with a message and nothing changed.

#include "tests/support/HostileInputs.h"
#include "tests/support/UseLocale.h"
#include "tests/support/WindowDriver.h"
#include "window/form/DisplayLabel.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QtTest>

#include <algorithm>
#include <memory>

using namespace tessivarne;

namespace {

// Types `text` into an empty field as a user would enter it: short ASCII
// texts key by key, other scripts' characters through an input method, and
// long texts pasted.
void enter(QLineEdit* edit, const QString& text)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    const bool ascii = std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
    if (text.size() > 100) {
        QGuiApplication::clipboard()->setText(text);
        QTest::keySequence(edit, QKeySequence::Paste);
    } else if (!ascii) {
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QCoreApplication::sendEvent(edit, &commit);
    } else {
        QTest::keyClicks(edit, text);
    }
}

QStringList shownOn(const Form1& form)
{
    QStringList shown;
    for (const DisplayLabel* d : displaysOf(form))
        shown << d->text();
    return shown;
}

const char* widgetName(Input input)
{
    return input == Input::Force ? "Text1" : input == Input::Mass ? "Text2" : "Text8";
}

}  // namespace

class TestWindowHostile : public QObject {
    Q_OBJECT

private slots:
    void hostileInput_data();
    void hostileInput();
};

void TestWindowHostile::hostileInput_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");  // how the refusal starts, empty for a run
    QTest::addColumn<QString>("named");    // the field the refusal names
    QTest::addColumn<QString>("ended");    // how the message of a run that ended short starts, or empty
    for (const std::string& locale : hostileLocales()) {
        for (Input input : allInputs()) {
            for (const HostileInput& row : hostileInputs()) {
                const auto refused = refusal(row, locale, input);
                QString ended;
                if (endsBeyondTheDecimal(row, locale, input)) {
                    ended = QString::fromStdString(sumBeyondTheDecimal);
                    ended[0] = ended[0].toUpper();
                }
                QTest::addRow("%s %s %s", locale.c_str(), widgetName(input), row.name.c_str())
                    << QString::fromStdString(locale) << QString(widgetName(input))
                    << QString::fromStdString(row.text)
                    << (refused ? QString::fromStdString(refused->message) : QString())
                    << (refused ? QString(widgetName(refused->input)) : QString()) << ended;
            }
        }
    }
}

void TestWindowHostile::hostileInput()
{
    QFETCH(QString, locale);
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, message);
    QFETCH(QString, named);
    QFETCH(QString, ended);
    QVERIFY(useLocale(locale.toStdString()));

    WindowDriver w;
    QCOMPARE(w.controller.store().text(Field::TimeFactor), "1000");  // the fastest pace
    auto* edit = w.form.findChild<QLineEdit*>(field);
    QVERIFY(edit);
    enter(edit, text);
    QCOMPARE(edit->text(), text);
    const QStringList before = shownOn(w.form);

    w.runAndStop(3);

    auto* box = w.form.findChild<QMessageBox*>("message");
    if (!message.isEmpty()) {
        // Refused: the message, and nothing of a run.
        QVERIFY2(box, "no message for an input that cannot be run");
        QVERIFY2(box->text().startsWith(message), qPrintable(box->text()));
        QCOMPARE(w.form.focusWidget()->objectName(), named);  // where to type again
        QCOMPARE(shownOn(w.form), before);
        QCOMPARE(w.settings(), settingsOf(ControlState::Idle));
        QVERIFY(!edit->isReadOnly());
        QCOMPARE(edit->text(), text);
        box->accept();
    } else {
        // Run: paused after the third tick, or ended before (at the speed
        // limit, or with a message that says why); the displays changed,
        // and show numbers.
        if (ended.isEmpty()) {
            QVERIFY2(!box, qPrintable(box ? box->text() : QString()));
        } else {
            QVERIFY2(box && box->isVisible(), "no message for a run that ended short");
            QVERIFY2(box->text().startsWith(ended), qPrintable(box->text()));
            QCOMPARE(w.settings(), settingsOf(ControlState::Ended));
            box->accept();
        }
        const QStringList after = shownOn(w.form);
        QVERIFY2(after != before, qPrintable(after.join(" | ")));
        for (const QString& shown : after) {
            QVERIFY2(!shown.contains("inf", Qt::CaseInsensitive)
                         && !shown.contains("nan", Qt::CaseInsensitive),
                     qPrintable(after.join(" | ")));
        }
        const ControlSettings shown = w.settings();
        const std::unique_ptr<char[]> described(toString(shown));
        QVERIFY2(shown == settingsOf(ControlState::Paused) || shown == settingsOf(ControlState::Ended),
                 described.get());
        QVERIFY(w.clock() <= 3);
        QCOMPARE(edit->text(), text);
    }
}

QTEST_MAIN(TestWindowHostile)
#include "tst_window_hostile.moc"
