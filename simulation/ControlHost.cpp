#include "simulation/ControlHost.h"

namespace tessivarne {

std::string_view meaningName(Control control)
{
    switch (control) {
    case Control::Accelerate:
        return "Accelerate";
    case Control::Stop:
        return "Stop";
    case Control::Initialize:
        return "Initialize";
    case Control::InitializeMenu:
        return "InitializeMenu";
    case Control::AboutMenu:
        break;
    }
    return "AboutMenu";
}

}  // namespace tessivarne
