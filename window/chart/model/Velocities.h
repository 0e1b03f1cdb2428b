#pragma once

#include "simulation/Accelerate.h"

namespace tessivarne {

// The velocities that the chart sets beside the run's own, for the same
// constant force F (N) and rest mass m0 (kg) after t seconds of stationary
// time, in km/s. Both start at rest.

// The speed of light in m/s, as these formulas use it: the run's speed limit.
inline constexpr double lightSpeedMetres = speedLimit * 1000;

// Special relativity: the momentum p = F·t grows without bound, and
// v = p·c / √((m0·c)² + p²) stays below c.
double relativisticVelocity(double force, double restMass, double t);

// Newton: v = F·t / m0, which passes c.
double newtonianVelocity(double force, double restMass, double t);

// When Newton's velocity reaches the speed of light, c·m0 / |F| seconds;
// infinity for a force of 0.
double newtonianLimitTime(double force, double restMass);

}  // namespace tessivarne
