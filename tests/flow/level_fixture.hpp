#pragma once
// A level scene for the level controller's tests: the controller with its HUD, fades, camera
// and progress record, stand-in instruments that note every call, and input injected at the
// start of a chosen frame.
#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "flow/level_controller.hpp"
#include "instruments/instrument.hpp"
#include "platform/app/headless_world.hpp"
#include "platform/input/input.hpp"
#include "view/view_lib.hpp"

namespace test {

std::vector<std::string>& calls();

template <int Id>
class noting_instrument : public pellimor::instrument_component<noting_instrument<Id>, Id> {
 public:
  void switch_instrument_out() override { note("out"); }
  void switch_instrument_in(bool empty) override { note(empty ? "in(empty)" : "in"); }
  // Notes "fire" on a frame the fire button went down, as an instrument reads it.
  void instrument_state_update() override {
    bool pressed = false, held = false, released = false;
    pellimor::view_lib::get_fire_button_input(pressed, held, released);
    note(pressed ? "fire" : "update");
  }
  void on_game_pause() override { note("pause"); }
  void stop_all_sounds_and_particles() override { note("stop"); }

 private:
  void note(const char* what) { calls().push_back(std::to_string(Id) + "." + what); }
};

class level_fixture : public ::testing::Test {
 public:
  engine::headless_world w{{.frame_time = 0.02}};
  pellimor::level_controller* lc = nullptr;

  void SetUp() override;
  void TearDown() override;

  // The level scene; extra root objects (JSON) go before the level controller, `after` after it.
  void load_level(const std::vector<nlohmann::json>& extra = {}, const std::vector<nlohmann::json>& after = {});
  // Steps until the controller plays (the 5 s fade in).
  void play();
  // Runs fn at the start of the frame `frames_ahead` frames from now (0: the next frame).
  void at_frame(int frames_ahead, std::function<void()> fn);
  // Presses a key in the next frame and lets it go in the one after.
  void tap(engine::input::key k);
  void tap(engine::input::pad_button b);
  void scroll(float y);
  // The noted calls of the instruments since the last look, then forgotten.
  std::vector<std::string> take_calls();
  bool active(const std::string& path) const;
  nlohmann::json saved_progress() const;

 private:
  std::deque<std::vector<std::function<void()>>> m_frames;
  std::vector<std::filesystem::path> m_roots;
};

}  // namespace test
