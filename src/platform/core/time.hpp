#pragma once
#include <cstdint>

namespace engine::time {

// The engine clock in seconds since start; inside fixed_update it is the fixed-step time.
float now();
// Frame time; inside fixed_update it is the fixed step.
float delta();
float fixed_delta();
// Wall-clock seconds since start, unaffected by fixed-frame driving.
double real_now();
std::uint64_t frame_count();

// Driven by the main loop and the test world.
namespace control {
void reset();
void begin_frame(double frame_dt);
void begin_fixed_step();
void end_fixed_step();
double frame_time_clock();
double fixed_time_clock();
void set_fixed_delta(float step);
}  // namespace control

}  // namespace engine::time
