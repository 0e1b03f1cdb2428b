#include "window/program/Controller.h"

#include "platform/Pause.h"
#include "platform/ScreenFrame.h"
#include "window/commands/Credits.h"
#include "window/form/DisplayLabel.h"
#include "window/form/Form1.h"
#include "window/form/QtText.h"
#include "window/form/SpinButton.h"
#include "window/presentation/RunSummary.h"
#include "window/presentation/Sentences.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScopedValueRollback>

namespace tessivarne {

namespace {

// The fields the window shows, and the widgets of the form that show them.
struct EditField {
    Field field;
    QLineEdit* Form1::*edit;
};
constexpr EditField editFields[] = {
    {Field::Text1, &Form1::Text1},
    {Field::Text2, &Form1::Text2},
    {Field::Text8, &Form1::Text8},
    {Field::Text6, &Form1::Text6},
};

struct DisplayWidget {
    Field field;
    DisplayLabel* Form1::*display;
};
constexpr DisplayWidget displayWidgets[] = {
    {Field::Label17, &Form1::Label17}, {Field::Label18, &Form1::Label18}, {Field::Label19, &Form1::Label19},
    {Field::Label24, &Form1::Label24}, {Field::Label20, &Form1::Label20}, {Field::Label21, &Form1::Label21},
};

// One widget for each display, in the order of displayFields.
constexpr bool showsEveryDisplay()
{
    if (std::size(displayWidgets) != std::size(displayFields))
        return false;
    for (std::size_t i = 0; i < std::size(displayFields); ++i) {
        if (displayWidgets[i].field != displayFields[i])
            return false;
    }
    return true;
}
static_assert(showsEveryDisplay());

// A spin button's setting in words: the time factor as its field shows it,
// or the places.
QString settingText(const FieldStore& store, Spinner spinner, const SpinSetting& setting)
{
    if (spinner == Spinner::TimeFactor)
        return qtext(store.text(spinnerField(spinner)));
    return Sentences::decimalPlaces(int(setting.value));
}

// The end of a pause that is waited out precisely rather than on the event
// loop, whose timers may wake that late.
constexpr long long preciseStretchNanoseconds = 2'000'000;

}  // namespace

Controller::Controller(Form1& form, QObject* parent) : QObject(parent), m_form(form), m_chart(m_store, &form)
{
    for (const EditField& f : editFields)
        m_edits[index(f.field)] = m_form.*f.edit;
    for (const DisplayWidget& f : displayWidgets)
        m_displays[index(f.field)] = m_form.*f.display;
    m_accelerateDescription = m_form.CommandButton1->accessibleDescription();
    m_initializeDescription = m_form.CommandButton3->accessibleDescription();

    bindInput(m_form.Text1, Field::Text1);
    bindInput(m_form.Text2, Field::Text2);
    bindInput(m_form.Text8, Field::Text8);
    bindInput(m_form.Text6, Field::Text6);  // always locked: it only refuses

    connect(m_form.CommandButton1, &QPushButton::clicked, this, &Controller::accelerate);
    connect(m_form.CommandButton2, &QPushButton::clicked, this, &Controller::stop);
    connect(m_form.CommandButton3, &QPushButton::clicked, this, &Controller::initialize);
    connect(m_form.mnuInitialize, &QAction::triggered, this, &Controller::initialize);
    connect(m_form.mnuExit, &QAction::triggered, this, &Controller::endProgram);
    connect(m_form.mnuAbout, &QAction::triggered, this, &Controller::about);
    connect(m_form.mnuChart, &QAction::triggered, &m_chart, &RunChart::open);

    bindSpinner(m_form.SpinButton1, Spinner::TimeFactor);
    bindSpinner(m_form.SpinButton2, Spinner::AccelerationAndVelocityPlaces);
    bindSpinner(m_form.SpinButton3, Spinner::MassPlaces);
    bindSpinner(m_form.SpinButton4, Spinner::LengthPlaces);
    bindSpinner(m_form.SpinButton5, Spinner::TimeOnBoardPlaces);

    m_form.installEventFilter(this);

    // Only wakes the event loop in a pause (waitServingAllButInput).
    m_wakeUp.setSingleShot(true);
    m_wakeUp.setTimerType(Qt::PreciseTimer);

    // The window opens with the store's initial texts; from here on it shows
    // what the store changes.
    refresh();
    m_sinceRefresh.start();
    m_sinceEvents.start();
}

void Controller::bindInput(QLineEdit* edit, Field field)
{
    // Every change but the program's own writes from the store is the
    // user's: typing, an input method, and assistive tools, which set the
    // text through the accessibility interface (speech input, on-screen
    // keyboards) without the signal that typing gives. A locked input takes
    // none of them: its accessible interface refuses a tool's change
    // outright, and any other change of its text goes back to the store's
    // at once.
    connect(edit, &QLineEdit::textChanged, this, [this, edit, field](const QString& text) {
        if (m_showingStore)
            return;
        if (edit->isReadOnly()) {
            const QScopedValueRollback<bool> showing(m_showingStore, true);
            edit->setText(qtext(m_store.text(field)));
            return;
        }
        m_store.setText(field, text.toStdString());
        refresh();
    });
}

void Controller::bindSpinner(SpinButton* spin, Spinner spinner)
{
    m_spins.push_back(spin);
    m_spinners.push_back(spinner);
    const SpinSetting setting = spinSetting(m_store, spinner);
    spin->setRange(setting.minimum, setting.maximum, setting.smallestStep);
    connect(spin, &SpinButton::spinUp, this, [this, spinner] {
        SpinUp(m_store, spinner);
        refresh();
    });
    connect(spin, &SpinButton::spinDown, this, [this, spinner] {
        SpinDown(m_store, spinner);
        refresh();
    });
}

void Controller::showSpinSetting(SpinButton* spin, Spinner spinner)
{
    const SpinSetting setting = spinSetting(m_store, spinner);
    spin->setSetting(setting.value, settingText(m_store, spinner, setting));
}

void Controller::refresh()
{
    std::uint32_t changed = m_store.takeChanged();
    const std::uint32_t written = changed;
    while (changed) {
        const int i = __builtin_ctz(changed);
        changed &= changed - 1;
        QLineEdit* edit = m_edits[i];
        DisplayLabel* display = m_displays[i];
        if (!edit && !display)
            continue;  // a hidden field
        const QString text = qtext(m_store.text(static_cast<Field>(i)));
        if (edit && edit->text() != text) {
            const QScopedValueRollback<bool> showing(m_showingStore, true);
            edit->setText(text);
        }
        if (display)
            display->setText(text);
    }
    for (std::size_t i = 0; i < m_spins.size(); ++i) {
        if (written & (1u << index(spinnerField(m_spinners[i]))))
            showSpinSetting(m_spins[i], m_spinners[i]);
    }
    // A paused or ended run's displays change with their places.
    if (written && m_state != ControlState::Running)
        summarize();
    m_sinceRefresh.restart();
}

bool Controller::processPendingEvents()
{
    m_cycle = m_sinceEvents.nsecsElapsed();
    m_sinceEvents.restart();
    // The input held back while the run waited is still in the platform's
    // queue, which the event loop looks into only when woken: wake it, or
    // the input would wait for whatever comes next from the window system.
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    if (dispatcher)
        dispatcher->wakeUp();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    // The input queued since the last pass has been taken: an arrow still
    // held has been held all along.
    for (SpinButton* spin : m_spins)
        spin->catchUp();
    return !m_ending;
}

void Controller::pause(int milliseconds)
{
    // A run's pause ends at the tick's deadline, the asked time after the
    // last one: the tick's work is inside its period, and the clocks gain k
    // seconds per real second. The credits' steps pause the asked time.
    m_stepMilliseconds = milliseconds;
    const long long cameIn = m_tickCameIn.value_or(monotonicNanoseconds());
    m_tickCameIn.reset();
    Pause pause = m_pacing ? Pause::until(m_tickDeadline.next(milliseconds, cameIn), milliseconds)
                           : Pause(milliseconds);
    waitServingAllButInput(pause);
}

void Controller::tickCompleted(const FieldStore&)
{
    // The tick came in now, before it is shown: a paint that waits long for
    // the X server is no stall of the run.
    m_tickCameIn = monotonicNanoseconds();
    m_chart.tickCompleted();
    showStep();
}

void Controller::runEnding(const FieldStore&, const EndingTick&)
{
    m_chart.runEnding();
}

void Controller::characterTyped()
{
    showStep();
}

void Controller::showStep()
{
    // The displays catch up with a step of a run or of the credits once
    // waiting for the next step would leave the screen a frame behind:
    // refreshed and painted at once, inside the step's period, before its
    // event pass and its pause. A run's pause still ends at its deadline,
    // so the painting (which waits for the X server besides) takes nothing
    // from the rate. The chart follows.
    const bool painting = m_sinceRefresh.nsecsElapsed() + m_cycle >= frameNanoseconds;
    if (painting) {
        refresh();
        QCoreApplication::sendPostedEvents(&m_form, QEvent::UpdateRequest);
    }
    m_chart.followRun(m_stepMilliseconds, painting);
}

void Controller::waitServingAllButInput(Pause& pause)
{
    // The window stays alive while it waits: the event loop serves what is
    // not the user's input (painting and exposure, timers, the chart, the
    // accessibility bus), and the user's clicks, keys and close requests
    // wait in their queue for the next event pass, where the commands keep
    // their order. The event loop's timers may wake a millisecond late, so
    // the last stretch of the pause is waited out precisely instead.
    // A handler that started an event loop of its own (a dialog's exec())
    // would hold the run up until it returned: the window's dialogs are
    // opened without one.
    for (;;) {
        const long long served = pause.deadline() - monotonicNanoseconds() - preciseStretchNanoseconds;
        if (served < 1'000'000 || m_ending)
            break;
        m_wakeUp.start(static_cast<int>(served / 1'000'000));
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
    }
    m_wakeUp.stop();
    pause.finish();
}

void Controller::setEnabled(Control control, bool enabled)
{
    QPushButton* button = nullptr;
    switch (control) {
    case Control::Accelerate:
        button = m_form.CommandButton1;
        break;
    case Control::Stop:
        button = m_form.CommandButton2;
        break;
    case Control::Initialize:
        button = m_form.CommandButton3;
        break;
    case Control::InitializeMenu:
        m_form.mnuInitialize->setEnabled(enabled);
        return;
    case Control::AboutMenu:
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
    QLineEdit* edit = m_edits[index(field)];
    if (edit)
        edit->setReadOnly(locked);
}

void Controller::stateShown(ControlState state)
{
    // Each start or resume of a run paces its ticks afresh, from the moment
    // it shows Running; the tick that completes after a Stop still keeps its
    // deadline, until the run shows Paused.
    m_pacing = state == ControlState::Running;
    if (m_pacing) {
        m_tickDeadline.restart();
        m_tickCameIn.reset();
    }
    // A run and the credits take the user's input only at their event passes.
    const bool inPasses = state == ControlState::Running || state == ControlState::CreditsRunning;
    for (SpinButton* spin : m_spins)
        spin->setInputTakenInPasses(inPasses);

    m_state = state;
    if (state == ControlState::Running)
        m_endReason.reset();

    // The message spoke of inputs that a run now accepts, or that the
    // credits write over, or of a run that is over.
    if (state == ControlState::Running || state == ControlState::CreditsRunning)
        dismissMessage();

    if (state != ControlState::Running && state != ControlState::CreditsRunning) {
        refresh();
        for (Field f : displayFields)
            m_displays[index(f)]->announceNow();
    }

    // The summary is the button's before it takes the focus, so that a
    // screen reader hears it with the button.
    summarize();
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
        // Why the run ended is known once it has returned (showEnd()).
        break;
    case ControlState::CreditsShown:
        next = m_form.CommandButton3;
        break;
    case ControlState::CreditsRunning:
        break;
    }
    if (next)
        next->setFocus(Qt::OtherFocusReason);

    m_chart.stateShown(state);
}

void Controller::accelerate()
{
    if (m_longCommand)
        return;
    const QScopedValueRollback<bool> busy(m_longCommand, true);
    const RunResult result = Accelerate(m_store, *this);
    if (result.outcome == RunOutcome::Quit)
        return;
    refresh();
    if (result.outcome == RunOutcome::Refused)
        showProblem(result.problem);
    if (result.outcome == RunOutcome::Ended) {
        showEnd(result.reason);
        if (result.reason != EndReason::SpeedLimit)
            showMessage(RunSummary::endReason(result.reason, m_store));
    }
}

void Controller::showEnd(EndReason reason)
{
    m_endReason = reason;
    summarize();
    m_form.CommandButton3->setFocus(Qt::OtherFocusReason);
}

void Controller::summarize()
{
    // While a state lasts, the button that took the focus in it tells
    // what the window shows; the other states leave the buttons as the
    // form describes them.
    QString accelerate = m_accelerateDescription;
    QString initialize = m_initializeDescription;
    if (m_state == ControlState::Paused)
        accelerate = RunSummary::paused(m_form) + u' ' + accelerate;
    else if (m_state == ControlState::Ended && m_endReason)
        initialize = RunSummary::ended(m_form, *m_endReason, m_store) + u' ' + initialize;
    else if (m_state == ControlState::CreditsShown)
        initialize = RunSummary::credits(m_form) + u' ' + initialize;
    // Each change is an event to assistive tools: only real ones.
    if (m_form.CommandButton1->accessibleDescription() != accelerate)
        m_form.CommandButton1->setAccessibleDescription(accelerate);
    if (m_form.CommandButton3->accessibleDescription() != initialize)
        m_form.CommandButton3->setAccessibleDescription(initialize);
}

void Controller::showProblem(const InputProblem& problem)
{
    // The field to mend has the focus, its text selected, for when the user
    // comes back to the window.
    QLineEdit* edit = m_edits[index(problem.field)];
    if (edit) {
        edit->setFocus(Qt::OtherFocusReason);
        edit->selectAll();
    }
    showMessage(Sentences::inputProblem(problem));
}

void Controller::showMessage(const QString& text)
{
    // The box is not modal: a modal box would block the window, and with it
    // its close box and File > Exit, which must end the program at once. It
    // is made once and shown again with each message, so there is never more
    // than one.
    if (!m_messageBox) {
        m_messageBox =
            new QMessageBox(QMessageBox::Warning, m_form.windowTitle(), QString(), QMessageBox::Ok, &m_form);
        m_messageBox->setObjectName("message");
        m_messageBox->setWindowModality(Qt::NonModal);
        // Once it is dismissed, the keyboard is back in the window, in the
        // field to mend unless the user has moved on. The handler goes with
        // the controller, which goes before the form that owns the box.
        connect(m_messageBox, &QMessageBox::finished, this, [this] {
            if (!m_ending)
                m_form.activateWindow();
        });
    }
    m_messageBox->setText(text);
    m_messageBox->show();
    m_messageBox->raise();
    m_messageBox->activateWindow();
}

void Controller::dismissMessage()
{
    if (m_messageBox && m_messageBox->isVisible())
        m_messageBox->done(QMessageBox::Ok);
}

void Controller::stop()
{
    Stop(m_store, *this);
    refresh();
}

void Controller::initialize()
{
    if (m_longCommand)
        return;
    Initialize(m_store, *this);
    refresh();
}

void Controller::about()
{
    if (m_longCommand)
        return;
    const QScopedValueRollback<bool> busy(m_longCommand, true);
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
