#pragma once
// Entering a real gameplay step as the game does, for the tests that play one: the launch names
// the step (--gameplay-scene), the level frame loads it with the scan result beside it, and the
// level controller fades in until it plays.
#include "flow/level_controller.hpp"
#include "platform/app/headless_world.hpp"
#include "platform/scene/scene_manager.hpp"

namespace test {

// True once the step and the scan result have joined the level frame.
inline bool load_step(engine::headless_world& w) {
  engine::scene_manager::load_scene_now("level_base_scene");
  for (int i = 0; i < 30 && engine::scene_manager::scene_count() < 3; ++i) w.step();
  return engine::scene_manager::scene_count() == 3;
}

// The level controller once it plays, after the fade in; null if the step never got there.
inline pellimor::level_controller* play_step(engine::headless_world& w) {
  if (!load_step(w)) return nullptr;
  auto* lc = pellimor::level_controller::get();
  for (int i = 0; lc && i < 400 && lc->game_state() != pellimor::level_controller::c_play_state; ++i) w.step();
  return lc && lc->game_state() == pellimor::level_controller::c_play_state ? lc : nullptr;
}

}  // namespace test
