#pragma once

#include "platform/TickDeadline.h"
#include "simulation/Accelerate.h"
#include "simulation/ControlHost.h"
#include "simulation/FieldStore.h"
#include "window/chart/RunChart.h"
#include "window/commands/Commands.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <array>
#include <optional>
#include <vector>

class QLineEdit;
class QMessageBox;
class QWidget;

namespace tessivarne {

class DisplayLabel;
class Form1;
class Pause;
class SpinButton;

// Binds the window's controls to the commands. It owns the field store, the
// program's only state, and shows the store's texts in the controls: input
// fields at once, displays at the screen's pace while a run goes on, and all
// of them whenever a command returns.
class Controller : public QObject, public ControlHost {
    Q_OBJECT

public:
    explicit Controller(Form1& form, QObject* parent = nullptr);

    FieldStore& store() { return m_store; }
    const FieldStore& store() const { return m_store; }
    // True once Exit or the close box was handled.
    bool ending() const { return m_ending; }

    bool processPendingEvents() override;
    // Paces a run by deadline: each tick's pause ends the asked time after
    // the last tick's deadline (the first one that long after the run
    // showed Running), so the tick's own work is inside its step rather
    // than added to it. The credits' steps pause the asked time. During a
    // pause the window serves everything but the user's input, which waits
    // for the next event pass.
    void pause(int milliseconds) override;
    // The chart's record follows the run, and the window shows the tick
    // (showStep()).
    void tickCompleted(const FieldStore& store) override;
    void runEnding(const FieldStore& store, const EndingTick& ending) override;
    void characterTyped() override;
    void setEnabled(Control control, bool enabled) override;
    void setLocked(Field field, bool locked) override;
    // Paces a run's ticks from the moment it shows Running, moves the
    // keyboard focus to the button that comes next in the state, dismisses
    // the message (about an input, or a run's end) once a run or the
    // credits start, and tells
    // assistive tools the displays' final texts once a run or the credits
    // stopped changing them. A pause, an end and the credits' end are told
    // on the button that takes the focus, with the figures (summarize()).
    void stateShown(ControlState state) override;

    // The deadlines that pace a run's ticks.
    const TickDeadline& tickDeadline() const { return m_tickDeadline; }
    RunChart& chart() { return m_chart; }

    // Shows every text the store changed since the last refresh.
    void refresh();

public slots:
    void accelerate();
    void stop();
    void initialize();
    void about();
    void endProgram();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void bindInput(QLineEdit* edit, Field field);
    void bindSpinner(SpinButton* spin, Spinner spinner);
    void showSpinSetting(SpinButton* spin, Spinner spinner);
    void showEnd(EndReason reason);
    void summarize();
    void showStep();
    void waitServingAllButInput(Pause& pause);
    void showProblem(const InputProblem& problem);
    // The message box, of a refused input or of a run that ended short.
    void showMessage(const QString& text);
    void dismissMessage();

    Form1& m_form;
    FieldStore m_store;
    // The widget that shows each field, by kind; null where the field is
    // hidden or shown by the other kind.
    std::array<QLineEdit*, fieldCount> m_edits{};
    std::array<DisplayLabel*, fieldCount> m_displays{};
    std::vector<SpinButton*> m_spins;
    std::vector<Spinner> m_spinners;  // what each of m_spins moves
    // The state shown last, and why the run ended once it has returned.
    ControlState m_state = ControlState::Idle;
    std::optional<EndReason> m_endReason;
    // What the two buttons that take the focus after a run do, as the form
    // describes them; a summary goes before it while its state lasts.
    QString m_accelerateDescription;
    QString m_initializeDescription;
    // True while an input shows the store's text: a change that is not the
    // user's.
    bool m_showingStore = false;
    // True while the run or the credits are in progress. Their event passes
    // ignore Accelerate, Initialize and About, whichever way they come: the
    // disabled controls keep the user's clicks away, and this keeps away any
    // way around them.
    bool m_longCommand = false;
    // The message about an input that cannot be run, or about a run that
    // ended short of the speed limit; one at a time.
    QPointer<QMessageBox> m_messageBox;
    RunChart m_chart;
    bool m_ending = false;
    QElapsedTimer m_sinceRefresh;
    QElapsedTimer m_sinceEvents;
    qint64 m_cycle = 0;          // ns between the last two event passes of a run
    int m_stepMilliseconds = 0;  // what the last pause was asked for
    TickDeadline m_tickDeadline;
    std::optional<long long> m_tickCameIn;  // when the last completed tick was done computing
    bool m_pacing = false;                  // a run shows Running: its pauses keep the deadlines
    QTimer m_wakeUp;
};

}  // namespace tessivarne
