#pragma once

// The speeds Action > Speed steps through, as people pick them in other players: a quarter,
// a half and three quarters of normal, then 1.25, 1.5, 2, 3 and 4 times.
namespace speed_steps {

// The next step faster or slower than `speed`, a speed set elsewhere (the remote control's
// Rate, say) included; the fastest and slowest stay where they are.
double faster(double speed);
double slower(double speed);

} // namespace speed_steps
