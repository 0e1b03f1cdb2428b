#include "window/chart/model/Velocities.h"

#include <cmath>
#include <limits>

namespace tessivarne {

namespace {

constexpr double c = lightSpeedMetres;
constexpr double metresToKilometres = 0.001;

}  // namespace

double relativisticVelocity(double force, double restMass, double t)
{
    const double p = force * t;
    if (p == 0)
        return 0;
    // Written as c / √(1 + (m0·c / p)²), the same value: neither square can
    // overflow, and a momentum too large for a double gives c.
    const double v = c / std::hypot(1.0, restMass * c / p);
    return std::copysign(v, p) * metresToKilometres;
}

double newtonianVelocity(double force, double restMass, double t)
{
    return force * t / restMass * metresToKilometres;
}

double newtonianLimitTime(double force, double restMass)
{
    if (force == 0)
        return std::numeric_limits<double>::infinity();
    return c * restMass / std::abs(force);
}

}  // namespace tessivarne
