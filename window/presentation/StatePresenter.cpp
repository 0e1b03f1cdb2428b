#include "window/presentation/StatePresenter.h"

#include "window/binding/StoreBinding.h"
#include "window/form/DisplayLabel.h"
#include "window/form/Form1.h"
#include "window/presentation/RunSummary.h"
#include "window/presentation/Sentences.h"
#include "window/presentation/WindowMessage.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>

namespace tessivarne {

namespace {

// Where the keyboard focus goes as a state is shown; null: it stays.
QWidget* focusOf(const Form1& form, ControlState state)
{
    switch (state) {
    case ControlState::Idle:
        return form.Text1;  // as when the window opens
    case ControlState::Running:
        return form.CommandButton2;
    case ControlState::Paused:
        return form.CommandButton1;
    case ControlState::Ended:
        return nullptr;  // why the run ended is known once it has returned (runEnded())
    case ControlState::CreditsShown:
        return form.CommandButton3;
    case ControlState::CreditsRunning:
        break;
    }
    return nullptr;
}

}  // namespace

StatePresenter::StatePresenter(const FieldStore& store, Form1& form, StoreBinding& binding, QObject* parent)
    : QObject(parent), m_store(store), m_form(form), m_binding(binding),
      m_summaries(form.CommandButton1, form.CommandButton3)
{ }

void StatePresenter::setEnabled(Control control, bool enabled)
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

void StatePresenter::stateShown(ControlState state)
{
    m_state = state;
    const bool changing = state == ControlState::Running || state == ControlState::CreditsRunning;
    if (state == ControlState::Running)
        m_endReason.reset();
    // The message spoke of inputs that a run now accepts, or that the
    // credits write over, or of a run that is over.
    if (changing && m_message)
        m_message->dismiss();
    if (!changing) {
        m_binding.refresh();
        for (Field f : displayFields)
            m_binding.display(f)->announceNow();
    }
    // The summary is the button's before it takes the focus, so that a
    // screen reader hears it with the button.
    summarize();
    if (QWidget* next = focusOf(m_form, state))
        next->setFocus(Qt::OtherFocusReason);
}

void StatePresenter::runEnded(EndReason reason)
{
    m_endReason = reason;
    summarize();
    m_form.CommandButton3->setFocus(Qt::OtherFocusReason);
    if (reason != EndReason::SpeedLimit)
        showMessage(RunSummary::endReason(reason, m_store));
}

void StatePresenter::inputRefused(const InputProblem& problem)
{
    // The field to mend has the focus, its text selected, for when the user
    // comes back to the window.
    if (QLineEdit* edit = m_binding.edit(problem.field)) {
        edit->setFocus(Qt::OtherFocusReason);
        edit->selectAll();
    }
    showMessage(Sentences::inputProblem(problem));
}

void StatePresenter::changesShown()
{
    if (m_state != ControlState::Running)
        summarize();
}

void StatePresenter::summarize()
{
    // While a state lasts, the button that took the focus in it tells
    // what the window shows; the other states leave the buttons as the
    // form describes them.
    QString onAccelerate;
    QString onInitialize;
    if (m_state == ControlState::Paused)
        onAccelerate = RunSummary::paused(m_form);
    else if (m_state == ControlState::Ended && m_endReason)
        onInitialize = RunSummary::ended(m_form, *m_endReason, m_store);
    else if (m_state == ControlState::CreditsShown)
        onInitialize = RunSummary::credits(m_form);
    m_summaries.tell(onAccelerate, onInitialize);
}

void StatePresenter::showMessage(const QString& text)
{
    // Made once and shown again with each message, so there is never more
    // than one.
    if (!m_message)
        m_message = new WindowMessage(&m_form);
    m_message->tell(text);
}

}  // namespace tessivarne
