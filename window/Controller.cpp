#include "Controller.h"

#include "Credits.h"
#include "DisplayLabel.h"
#include "Form1.h"
#include "SpinButton.h"
#include "platform/Pause.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

namespace tessivarne {

namespace {

// The displays follow a run at the pace of a 60 Hz screen: painting every
// tick of a fast run would cost more than the tick itself.
constexpr qint64 frameNanoseconds = 1'000'000'000 / 60;

QString qtext(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

Controller::Controller(Form1& form, QObject* parent)
    : QObject(parent), form_(form)
{
    bindInput(form_.Text1, Field::Text1);
    bindInput(form_.Text2, Field::Text2);
    bindInput(form_.Text8, Field::Text8);

    connect(form_.CommandButton1, &QPushButton::clicked, this, &Controller::accelerate);
    connect(form_.CommandButton2, &QPushButton::clicked, this, &Controller::stop);
    connect(form_.CommandButton3, &QPushButton::clicked, this, &Controller::initialize);
    connect(form_.mnuInitialize, &QAction::triggered, this, &Controller::initialize);
    connect(form_.mnuExit, &QAction::triggered, this, &Controller::endProgram);
    connect(form_.mnuAbout, &QAction::triggered, this, &Controller::about);

    bindSpinner(form_.SpinButton1, Spinner::SpinButton1);
    bindSpinner(form_.SpinButton2, Spinner::SpinButton2);
    bindSpinner(form_.SpinButton3, Spinner::SpinButton3);
    bindSpinner(form_.SpinButton4, Spinner::SpinButton4);
    bindSpinner(form_.SpinButton5, Spinner::SpinButton5);

    form_.installEventFilter(this);

    // Show the store's initial texts: the window's own differ where the
    // locale writes the length differently.
    refresh();
    sinceRefresh_.start();
    sinceEvents_.start();
}

void Controller::bindInput(QLineEdit* edit, Field field)
{
    // Only the user's edits: the program's own writes come from the store.
    connect(edit, &QLineEdit::textEdited, this, [this, field](const QString& text) {
        store_.setText(field, text.toStdString());
        refresh();
    });
}

void Controller::bindSpinner(SpinButton* spin, Spinner spinner)
{
    connect(spin, &SpinButton::spinUp, this, [this, spinner] {
        SpinUp(store_, spinner);
        refresh();
    });
    connect(spin, &SpinButton::spinDown, this, [this, spinner] {
        SpinDown(store_, spinner);
        refresh();
    });
}

QWidget* Controller::widgetFor(Field field) const
{
    switch (field) {
    case Field::Text1: return form_.Text1;
    case Field::Text2: return form_.Text2;
    case Field::Text8: return form_.Text8;
    case Field::Text6: return form_.Text6;
    case Field::Label17: return form_.Label17;
    case Field::Label18: return form_.Label18;
    case Field::Label19: return form_.Label19;
    case Field::Label20: return form_.Label20;
    case Field::Label21: return form_.Label21;
    case Field::Label24: return form_.Label24;
    default: return nullptr;  // a hidden field
    }
}

void Controller::refresh()
{
    std::uint32_t changed = store_.takeChanged();
    while (changed) {
        const int i = __builtin_ctz(changed);
        changed &= changed - 1;
        const Field field = static_cast<Field>(i);
        QWidget* widget = widgetFor(field);
        if (!widget)
            continue;
        const QString text = qtext(store_.text(field));
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            if (edit->text() != text)
                edit->setText(text);
        } else {
            static_cast<DisplayLabel*>(widget)->setText(text);
        }
    }
    sinceRefresh_.restart();
}

bool Controller::processPendingEvents()
{
    cycle_ = sinceEvents_.nsecsElapsed();
    sinceEvents_.restart();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    return !ending_;
}

void Controller::pause(int milliseconds)
{
    // The pause is the window's idle time, and the displays catch up at its
    // start: refreshed if waiting for the next tick would leave the screen a
    // frame behind, and painted at once rather than at the next event pass.
    // The pause still ends the asked time after it began, so the painting
    // (which waits for the X server besides) takes nothing from the rate.
    Pause pause(milliseconds);
    if (sinceRefresh_.nsecsElapsed() + cycle_ >= frameNanoseconds) {
        refresh();
        QCoreApplication::sendPostedEvents(&form_, QEvent::UpdateRequest);
    }
    pause.finish();
}

void Controller::setEnabled(Control control, bool enabled)
{
    switch (control) {
    case Control::CommandButton1: form_.CommandButton1->setEnabled(enabled); break;
    case Control::CommandButton2: form_.CommandButton2->setEnabled(enabled); break;
    case Control::CommandButton3: form_.CommandButton3->setEnabled(enabled); break;
    case Control::mnuInitialize: form_.mnuInitialize->setEnabled(enabled); break;
    case Control::mnuAbout: form_.mnuAbout->setEnabled(enabled); break;
    }
}

void Controller::setLocked(Field field, bool locked)
{
    if (auto* edit = qobject_cast<QLineEdit*>(widgetFor(field)))
        edit->setReadOnly(locked);
}

void Controller::accelerate()
{
    const RunResult result = Accelerate(store_, *this);
    if (result.outcome == RunOutcome::Quit)
        return;
    refresh();
    if (result.outcome == RunOutcome::Refused)
        showProblem(result.problem);
}

void Controller::showProblem(const InputProblem& problem)
{
    auto* edit = qobject_cast<QLineEdit*>(widgetFor(problem.field));
    if (edit) {
        edit->setFocus(Qt::OtherFocusReason);
        edit->selectAll();
    }
    auto* box = new QMessageBox(QMessageBox::Warning, form_.windowTitle(),
                                QString::fromStdString(describe(problem)), QMessageBox::Ok, &form_);
    box->setObjectName("inputProblem");
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    box->open();
}

void Controller::stop()
{
    Stop(store_, *this);
    refresh();
}

void Controller::initialize()
{
    Initialize(store_, *this);
    refresh();
}

void Controller::about()
{
    if (Credits(store_, *this))
        refresh();
}

void Controller::endProgram()
{
    if (ending_)
        return;
    ending_ = true;
    // Unload every window, then leave the event loop; a run or the credits
    // in progress return at their next event pass without another step.
    for (QWidget* window : QApplication::topLevelWidgets())
        window->hide();
    QCoreApplication::exit(0);
}

bool Controller::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &form_ && event->type() == QEvent::Close)
        endProgram();
    return QObject::eventFilter(watched, event);
}

} // namespace tessivarne
