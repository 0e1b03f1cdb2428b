#include "Pause.h"

#include <chrono>
#include <thread>

namespace tessivarne {

void pauseMilliseconds(int milliseconds)
{
    if (milliseconds > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

} // namespace tessivarne
