#pragma once

#include "simulation/Accelerate.h"
#include "simulation/ControlHost.h"
#include "simulation/FieldStore.h"
#include "window/presentation/ButtonSummaries.h"

#include <QObject>
#include <QPointer>

#include <optional>

namespace tessivarne {

class Form1;
class StoreBinding;
class WindowMessage;

// What the window tells the user of a control state: the controls it
// enables, where the keyboard focus goes, the displays' final texts told to
// assistive tools, the summary a screen reader hears with the focused button
// (ButtonSummaries), and the message box of a refused input or of a run
// that ended short (WindowMessage).
class StatePresenter : public QObject {
    Q_OBJECT

public:
    StatePresenter(const FieldStore& store, Form1& form, StoreBinding& binding, QObject* parent = nullptr);

    // Turns a button or menu entry on or off.
    void setEnabled(Control control, bool enabled);
    // Entering a state: the focus goes to the button that comes next in it,
    // the message (about an input, or a run's end) goes once a run or the
    // credits start, and assistive tools are told the displays' final texts
    // once a run or the credits stopped changing them. A pause, an end and
    // the credits' end are told on the button that takes the focus, with
    // the figures.
    void stateShown(ControlState state);
    // The run has returned Ended: why is known now. One that ended short of
    // the speed limit says why in the message box too.
    void runEnded(EndReason reason);
    // The run was refused: the message says why, and the field to mend has
    // the focus.
    void inputRefused(const InputProblem& problem);

public slots:
    // The store's changes are shown: a paused or ended run's displays
    // change with their places, and its summary with them.
    void changesShown();

private:
    void summarize();
    void showMessage(const QString& text);

    const FieldStore& m_store;
    Form1& m_form;
    StoreBinding& m_binding;
    ButtonSummaries m_summaries;
    // The state shown last, and why the run ended once it has returned.
    ControlState m_state = ControlState::Idle;
    std::optional<EndReason> m_endReason;
    // Made when it is first needed; one at a time.
    QPointer<WindowMessage> m_message;
};

}  // namespace tessivarne
