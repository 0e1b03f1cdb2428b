#pragma once

#include "simulation/ControlHost.h"
#include "simulation/FieldStore.h"
#include "window/binding/StoreBinding.h"
#include "window/chart/RunChart.h"
#include "window/help/Help.h"
#include "window/presentation/StatePresenter.h"
#include "window/run/RunHost.h"

#include <QObject>

namespace tessivarne {

class Form1;

// Wires the window together. It owns the field store, the program's only
// state, and connects the form's buttons and menu entries to the commands;
// the rooms do the rest: StoreBinding shows the store in the widgets,
// RunHost hosts a run's and the credits' steps, StatePresenter tells the
// user of each state, and RunChart follows the run. As the commands'
// ControlHost it passes each call on to the room it is for. It ends the
// program.
class Controller : public QObject, public ControlHost {
    Q_OBJECT

public:
    explicit Controller(Form1& form, QObject* parent = nullptr);

    FieldStore& store() { return m_store; }
    const FieldStore& store() const { return m_store; }
    // True once Exit or the close box was handled.
    bool ending() const { return m_run.ending(); }

    // ControlHost: the run's steps (RunHost).
    bool processPendingEvents() override;
    void pause(int milliseconds) override;
    void tickCompleted(const FieldStore& store) override;
    void runEnding(const FieldStore& store, const EndingTick& ending) override;
    void characterTyped() override;
    // ControlHost: the control settings (StatePresenter, StoreBinding), and
    // each room's part of entering a state.
    void setEnabled(Control control, bool enabled) override;
    void setLocked(Field field, bool locked) override;
    void stateShown(ControlState state) override;

    // The deadlines that pace a run's ticks.
    const TickDeadline& tickDeadline() const { return m_run.tickDeadline(); }
    RunChart& chart() { return m_chart; }
    Help& help() { return m_help; }

    // Shows every text the store changed since the last refresh.
    void refresh() { m_binding.refresh(); }

public slots:
    void accelerate();
    void stop();
    void initialize();
    void about();
    // The manual, at the chart's section when asked for from the chart's
    // window.
    void showManual();
    void endProgram();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Form1& m_form;
    FieldStore m_store;
    RunChart m_chart;
    Help m_help;
    StoreBinding m_binding;
    StatePresenter m_presenter;
    RunHost m_run;
    // True while the run or the credits are in progress. Their event passes
    // ignore Accelerate, Initialize and About, whichever way they come: the
    // disabled controls keep the user's clicks away, and this keeps away any
    // way around them.
    bool m_longCommand = false;
};

}  // namespace tessivarne
