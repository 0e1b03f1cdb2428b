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
    host.setEnabled(Control::Accelerate, true);
    host.setEnabled(Control::AboutMenu, true);
    host.setEnabled(Control::Stop, false);
    host.setEnabled(Control::Initialize, false);
    host.setEnabled(Control::InitializeMenu, false);
    lockInputs(host, false);
    host.stateShown(ControlState::Idle);
}

void showRunning(ControlHost& host)
{
    lockInputs(host, true);
    host.setEnabled(Control::Accelerate, false);
    host.setEnabled(Control::AboutMenu, false);
    host.setEnabled(Control::Initialize, false);
    host.setEnabled(Control::InitializeMenu, false);
    host.setEnabled(Control::Stop, true);
    host.stateShown(ControlState::Running);
}

void showStopping(ControlHost& host)
{
    host.setEnabled(Control::Stop, false);
}

void showPaused(ControlHost& host)
{
    host.setEnabled(Control::Accelerate, true);
    host.setEnabled(Control::Stop, false);
    host.setEnabled(Control::Initialize, true);
    host.setEnabled(Control::InitializeMenu, true);
    host.stateShown(ControlState::Paused);
}

void showEnded(ControlHost& host)
{
    host.setEnabled(Control::Initialize, true);
    host.setEnabled(Control::InitializeMenu, true);
    host.setEnabled(Control::Stop, false);
    host.stateShown(ControlState::Ended);
}

void showCreditsRunning(ControlHost& host)
{
    lockInputs(host, true);
    host.setEnabled(Control::Accelerate, false);
    host.setEnabled(Control::AboutMenu, false);
    host.stateShown(ControlState::CreditsRunning);
}

void showCreditsShown(ControlHost& host)
{
    host.setEnabled(Control::Initialize, true);
    host.setEnabled(Control::InitializeMenu, true);
    host.stateShown(ControlState::CreditsShown);
}

}  // namespace tessivarne
