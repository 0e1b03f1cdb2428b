#include "window/program/Controller.h"

#include "window/chart/ChartWindow.h"
#include "window/commands/Commands.h"
#include "window/commands/Credits.h"
#include "window/form/Form1.h"
#include "window/presentation/Sentences.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QPushButton>
#include <QScopedValueRollback>

namespace tessivarne {

Controller::Controller(Form1& form, QObject* parent)
    : QObject(parent), m_form(form), m_chart(m_store, &form),
      m_binding(m_store, form, &Sentences::decimalPlaces), m_presenter(m_store, form, m_binding),
      m_run(m_binding, form, m_chart)
{
    connect(m_form.CommandButton1, &QPushButton::clicked, this, &Controller::accelerate);
    connect(m_form.CommandButton2, &QPushButton::clicked, this, &Controller::stop);
    connect(m_form.CommandButton3, &QPushButton::clicked, this, &Controller::initialize);
    connect(m_form.mnuInitialize, &QAction::triggered, this, &Controller::initialize);
    connect(m_form.mnuExit, &QAction::triggered, this, &Controller::endProgram);
    connect(m_form.mnuAbout, &QAction::triggered, this, &Controller::about);
    connect(m_form.mnuChart, &QAction::triggered, &m_chart, &RunChart::open);
    connect(m_form.mnuManual, &QAction::triggered, this, &Controller::showManual);
    connect(m_form.mnuShortcuts, &QAction::triggered, this, [this] { m_help.showShortcuts(&m_form); });
    connect(&m_binding, &StoreBinding::changesShown, &m_presenter, &StatePresenter::changesShown);

    m_form.installEventFilter(this);

    // The window opens with the store's initial texts; from here on it shows
    // what the store changes.
    m_binding.refresh();
}

bool Controller::processPendingEvents()
{
    return m_run.processPendingEvents();
}

void Controller::pause(int milliseconds)
{
    m_run.pause(milliseconds);
}

void Controller::tickCompleted(const FieldStore&)
{
    m_run.tickCompleted();
}

void Controller::runEnding(const FieldStore&, const EndingTick&)
{
    m_run.runEnding();
}

void Controller::characterTyped()
{
    m_run.characterTyped();
}

void Controller::setEnabled(Control control, bool enabled)
{
    m_presenter.setEnabled(control, enabled);
}

void Controller::setLocked(Field field, bool locked)
{
    m_binding.setLocked(field, locked);
}

void Controller::stateShown(ControlState state)
{
    m_run.stateShown(state);
    m_presenter.stateShown(state);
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
    m_binding.refresh();
    if (result.outcome == RunOutcome::Refused)
        m_presenter.inputRefused(result.problem);
    if (result.outcome == RunOutcome::Ended)
        m_presenter.runEnded(result.reason);
}

void Controller::stop()
{
    Stop(m_store, *this);
    m_binding.refresh();
}

void Controller::initialize()
{
    if (m_longCommand)
        return;
    Initialize(m_store, *this);
    m_binding.refresh();
}

void Controller::about()
{
    if (m_longCommand)
        return;
    const QScopedValueRollback<bool> busy(m_longCommand, true);
    if (Credits(m_store, *this))
        m_binding.refresh();
}

void Controller::showManual()
{
    const bool fromChart =
        m_chart.window() && QApplication::activeWindow() == static_cast<QWidget*>(m_chart.window());
    if (fromChart)
        m_help.showManual(ManualWindow::chart, m_chart.window());
    else
        m_help.showManual(ManualWindow::displays, &m_form);
}

void Controller::endProgram()
{
    if (m_run.ending())
        return;
    m_run.end();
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
