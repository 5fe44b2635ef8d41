/*
 * Loads a small menu scene with one huge and one small button, then lets the monkey drive the
 * input for thousands of headless frames. Its begin_frame runs as the loop's input feed inside
 * each step and its end_frame follows the step. Listeners count the button presses, while the key
 * state is polled after every frame.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "autoplay/monkey.hpp"
#include "platform/app/headless_world.hpp"
#include "platform/app/launch_options.hpp"
#include "platform/input/input.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/button.hpp"

namespace {

nlohmann::json button(const std::string& name, engine::vec2 at, engine::vec2 size) {
  return {{"name", name},
          {"components",
           {{{"type", "rect_transform"}, {"m_anchored_position", {at.x, at.y}}, {"m_size_delta", {size.x, size.y}}},
            {{"type", "image"}},
            {{"type", "button"}}}}};
}

// Gives null when the object or its button is missing; the test dereferences the result directly,
// so its paths must match the scene's names.
engine::ui::button* find_button(const char* path) {
  auto* o = engine::find_object(path);
  return o ? o->get_component<engine::ui::button>() : nullptr;
}

}  // namespace

// A soak must run for its whole time: with the main menu's Quit covering most of the screen, a
// long stretch of random taps, clicks and keys never presses it, nor Enter on the menu's list.
TEST(monkey, never_quits_from_the_main_menu) {
  engine::headless_world w({.frame_time = 1.0 / 30.0});
  // With positions taken as centres, quit reaches x = 500 and other starts at 590 - 45 = 545, so
  // the two do not overlap and a tap on one cannot count for the other.
  w.load_scene_json({{"objects",
                      {{{"name", "menu_ui"},
                        {"components", {{{"type", "canvas"}}}},
                        {"children",
                         {{{"name", "parent"},
                           {"components", {{{"type", "rect_transform"}}}},
                           {"children", {button("quit", {0, 0}, {1000, 600}), button("other", {590, 0}, {90, 90})}}}}}}}}},
                    "main_menu_scene");
  int quits = 0, others = 0;
  find_button("/menu_ui/parent/quit")->on_click().add_listener([&] { ++quits; });
  find_button("/menu_ui/parent/other")->on_click().add_listener([&] { ++others; });

  pellimor::monkey m;
  engine::launch_options o;
  o.extra[pellimor::monkey::c_option] = "7";
  ASSERT_TRUE(m.start(o));
  w.loop().set_input_feed([&](std::uint64_t) { m.begin_frame(); });
  int enter_frames = 0, key_frames = 0;
  // 9000 steps of 1/30 s make 300 s of game time.
  for (int i = 0; i < 9000; ++i) {
    w.step();
    m.end_frame();
    // This adds one for each frame the key is down, not for each press: a key held for three
    // frames counts 3.
    enter_frames += engine::input::get_key(engine::input::key::enter);
    key_frames += engine::input::get_key(engine::input::key::space) || engine::input::get_key(engine::input::key::escape);
  }
  m.shutdown();
  EXPECT_EQ(quits, 0);
  EXPECT_EQ(enter_frames, 0);
  // Without these two checks a monkey that did nothing at all would pass, since its quit and enter
  // counts would be zero too.
  EXPECT_GT(others, 0);  // it did tap
  EXPECT_GT(key_frames, 0);
}
