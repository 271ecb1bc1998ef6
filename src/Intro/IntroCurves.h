// The timing curves every pose of the intro is computed with, from the seconds elapsed in a step.
#pragma once

namespace tavolin {

// 1 − (1 − x)³ on [0, 1]; 0 below (and for NaN), 1 from 1 on.
double introEaseOut(double x);
// A damped oscillation that overshoots 1 and settles: 1 − a·e^(−6x)·cos(2.4πx) − (1 − a)·e^(−9x) on
// [0, 1]; 0 below (and for NaN), 1 from 1 on. `amplitude` weighs the oscillating term.
double introSpring(double x, double amplitude = 0.88);

// A spring animation's progress `seconds` after it began (0 → 1, with the overshoot its damping
// allows): `response` is its period in seconds, `damping` its damping fraction below 1.
double springProgress(double seconds, double response, double damping);
// The standard ease-in-ease-out over `length` seconds.
double easeInOutProgress(double seconds, double length);

} // namespace tavolin
