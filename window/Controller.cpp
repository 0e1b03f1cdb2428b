#include "window/Controller.h"

#include "platform/Pause.h"
#include "window/DisplayLabel.h"
#include "window/Form1.h"
#include "window/SpinButton.h"
#include "window/commands/Credits.h"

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

}  // namespace

Controller::Controller(Form1& form, QObject* parent) : QObject(parent), m_form(form)
{
    bindInput(m_form.Text1, Field::Text1);
    bindInput(m_form.Text2, Field::Text2);
    bindInput(m_form.Text8, Field::Text8);

    connect(m_form.CommandButton1, &QPushButton::clicked, this, &Controller::accelerate);
    connect(m_form.CommandButton2, &QPushButton::clicked, this, &Controller::stop);
    connect(m_form.CommandButton3, &QPushButton::clicked, this, &Controller::initialize);
    connect(m_form.mnuInitialize, &QAction::triggered, this, &Controller::initialize);
    connect(m_form.mnuExit, &QAction::triggered, this, &Controller::endProgram);
    connect(m_form.mnuAbout, &QAction::triggered, this, &Controller::about);

    bindSpinner(m_form.SpinButton1, Spinner::SpinButton1);
    bindSpinner(m_form.SpinButton2, Spinner::SpinButton2);
    bindSpinner(m_form.SpinButton3, Spinner::SpinButton3);
    bindSpinner(m_form.SpinButton4, Spinner::SpinButton4);
    bindSpinner(m_form.SpinButton5, Spinner::SpinButton5);

    m_form.installEventFilter(this);

    // Show the store's initial texts: the window's own differ where the
    // locale writes the length differently.
    refresh();
    m_sinceRefresh.start();
    m_sinceEvents.start();
}

void Controller::bindInput(QLineEdit* edit, Field field)
{
    // Only the user's edits: the program's own writes come from the store.
    connect(edit, &QLineEdit::textEdited, this, [this, field](const QString& text) {
        m_store.setText(field, text.toStdString());
        refresh();
    });
}

void Controller::bindSpinner(SpinButton* spin, Spinner spinner)
{
    connect(spin, &SpinButton::spinUp, this, [this, spinner] {
        SpinUp(m_store, spinner);
        refresh();
    });
    connect(spin, &SpinButton::spinDown, this, [this, spinner] {
        SpinDown(m_store, spinner);
        refresh();
    });
}

QWidget* Controller::widgetFor(Field field) const
{
    switch (field) {
    case Field::Text1:
        return m_form.Text1;
    case Field::Text2:
        return m_form.Text2;
    case Field::Text8:
        return m_form.Text8;
    case Field::Text6:
        return m_form.Text6;
    case Field::Label17:
        return m_form.Label17;
    case Field::Label18:
        return m_form.Label18;
    case Field::Label19:
        return m_form.Label19;
    case Field::Label20:
        return m_form.Label20;
    case Field::Label21:
        return m_form.Label21;
    case Field::Label24:
        return m_form.Label24;
    default:
        return nullptr;  // a hidden field
    }
}

void Controller::refresh()
{
    std::uint32_t changed = m_store.takeChanged();
    while (changed) {
        const int i = __builtin_ctz(changed);
        changed &= changed - 1;
        const Field field = static_cast<Field>(i);
        QWidget* widget = widgetFor(field);
        if (!widget)
            continue;
        const QString text = qtext(m_store.text(field));
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            if (edit->text() != text)
                edit->setText(text);
        } else {
            static_cast<DisplayLabel*>(widget)->setText(text);
        }
    }
    m_sinceRefresh.restart();
}

bool Controller::processPendingEvents()
{
    m_cycle = m_sinceEvents.nsecsElapsed();
    m_sinceEvents.restart();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    return !m_ending;
}

void Controller::pause(int milliseconds)
{
    // The pause is the window's idle time, and the displays catch up at its
    // start: refreshed if waiting for the next tick would leave the screen a
    // frame behind, and painted at once rather than at the next event pass.
    // The pause still ends the asked time after it began, so the painting
    // (which waits for the X server besides) takes nothing from the rate.
    Pause pause(milliseconds);
    if (m_sinceRefresh.nsecsElapsed() + m_cycle >= frameNanoseconds) {
        refresh();
        QCoreApplication::sendPostedEvents(&m_form, QEvent::UpdateRequest);
    }
    pause.finish();
}

void Controller::setEnabled(Control control, bool enabled)
{
    QPushButton* button = nullptr;
    switch (control) {
    case Control::CommandButton1:
        button = m_form.CommandButton1;
        break;
    case Control::CommandButton2:
        button = m_form.CommandButton2;
        break;
    case Control::CommandButton3:
        button = m_form.CommandButton3;
        break;
    case Control::mnuInitialize:
        m_form.mnuInitialize->setEnabled(enabled);
        return;
    case Control::mnuAbout:
        m_form.mnuAbout->setEnabled(enabled);
        return;
    }
    // A focused button that goes off would hand the focus on to the next
    // control in the tab order, a spin button whose arrow keys then change
    // the places unasked. It lets go of the focus instead, and the state
    // shown next gives it to its own button.
    if (!enabled && m_form.focusWidget() == button)
        button->clearFocus();
    button->setEnabled(enabled);
}

void Controller::setLocked(Field field, bool locked)
{
    if (auto* edit = qobject_cast<QLineEdit*>(widgetFor(field)))
        edit->setReadOnly(locked);
}

void Controller::stateShown(ControlState state)
{
    QWidget* next = nullptr;
    switch (state) {
    case ControlState::Idle:
        next = m_form.Text1;  // as when the window opens
        break;
    case ControlState::Running:
        next = m_form.CommandButton2;
        break;
    case ControlState::Paused:
        next = m_form.CommandButton1;
        break;
    case ControlState::Ended:
    case ControlState::CreditsShown:
        next = m_form.CommandButton3;
        break;
    case ControlState::CreditsRunning:
        break;
    }
    if (next)
        next->setFocus(Qt::OtherFocusReason);

    if (state != ControlState::Running && state != ControlState::CreditsRunning) {
        refresh();
        for (DisplayLabel* display :
             {m_form.Label17, m_form.Label18, m_form.Label19, m_form.Label24, m_form.Label20, m_form.Label21})
            display->announceNow();
    }
}

void Controller::accelerate()
{
    const RunResult result = Accelerate(m_store, *this);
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
    auto* box = new QMessageBox(QMessageBox::Warning, m_form.windowTitle(),
                                QString::fromStdString(describe(problem)), QMessageBox::Ok, &m_form);
    box->setObjectName("inputProblem");
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    box->open();
}

void Controller::stop()
{
    Stop(m_store, *this);
    refresh();
}

void Controller::initialize()
{
    Initialize(m_store, *this);
    refresh();
}

void Controller::about()
{
    if (Credits(m_store, *this))
        refresh();
}

void Controller::endProgram()
{
    if (m_ending)
        return;
    m_ending = true;
    // Unload every window, then leave the event loop; a run or the credits
    // in progress return at their next event pass without another step.
    for (QWidget* window : QApplication::topLevelWidgets())
        window->hide();
    QCoreApplication::exit(0);
}

bool Controller::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &m_form && event->type() == QEvent::Close)
        endProgram();
    return QObject::eventFilter(watched, event);
}

}  // namespace tessivarne
