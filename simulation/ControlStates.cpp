#include "simulation/ControlStates.h"

#include "simulation/Field.h"

namespace tessivarne {

namespace {

void lockInputs(ControlHost& host, bool locked)
{
    for (Field f : inputFields)
        host.setLocked(f, locked);
}

}  // namespace

void showIdle(ControlHost& host)
{
    host.setEnabled(Control::CommandButton1, true);
    host.setEnabled(Control::mnuAbout, true);
    host.setEnabled(Control::CommandButton2, false);
    host.setEnabled(Control::CommandButton3, false);
    host.setEnabled(Control::mnuInitialize, false);
    lockInputs(host, false);
    host.stateShown(ControlState::Idle);
}

void showRunning(ControlHost& host)
{
    lockInputs(host, true);
    host.setEnabled(Control::CommandButton1, false);
    host.setEnabled(Control::mnuAbout, false);
    host.setEnabled(Control::CommandButton3, false);
    host.setEnabled(Control::mnuInitialize, false);
    host.setEnabled(Control::CommandButton2, true);
    host.stateShown(ControlState::Running);
}

void showStopping(ControlHost& host)
{
    host.setEnabled(Control::CommandButton2, false);
}

void showPaused(ControlHost& host)
{
    host.setEnabled(Control::CommandButton1, true);
    host.setEnabled(Control::CommandButton2, false);
    host.setEnabled(Control::CommandButton3, true);
    host.setEnabled(Control::mnuInitialize, true);
    host.stateShown(ControlState::Paused);
}

void showEnded(ControlHost& host)
{
    host.setEnabled(Control::CommandButton3, true);
    host.setEnabled(Control::mnuInitialize, true);
    host.setEnabled(Control::CommandButton2, false);
    host.stateShown(ControlState::Ended);
}

void showCreditsRunning(ControlHost& host)
{
    lockInputs(host, true);
    host.setEnabled(Control::CommandButton1, false);
    host.setEnabled(Control::mnuAbout, false);
    host.stateShown(ControlState::CreditsRunning);
}

void showCreditsShown(ControlHost& host)
{
    host.setEnabled(Control::CommandButton3, true);
    host.setEnabled(Control::mnuInitialize, true);
    host.stateShown(ControlState::CreditsShown);
}

}  // namespace tessivarne
