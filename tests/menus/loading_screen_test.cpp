/*
 * Checks the timing of the loading screen, from its hidden caption to the change of scene, and
 * when the escape key asks the program to quit. Both tests step a headless world by hand, the
 * first in frames of 0.1 s so that its moments fall on known frames, the second with key presses
 * fed in from inside the frame.
 */
#include <gtest/gtest.h>

#include "frame/help_lib.hpp"
#include "frame/level_sequence.hpp"
#include "menu_world.hpp"
#include "menus/fade_from_black_graphic.hpp"
#include "menus/loading_screen.hpp"
#include "platform/display/display.hpp"
#include "platform/input/input.hpp"
#include "platform/scene/scene.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/text.hpp"
#include "settings/dither_effect.hpp"
#include "settings/help_lib_settings.hpp"

namespace {

engine::headless_world::settings tenth() {
  engine::headless_world::settings s;
  s.frame_time = 0.1;
  return s;
}

TEST(loading_screen, shows_its_caption_after_two_and_a_half_seconds_and_loads_the_next_scene_at_ten) {
  engine::headless_world w(tenth());
  menus_test::tiny_scenes scenes(w.data_dir());
  w.load_scene("loading_screen_scene");
  const std::string next = pellimor::help_lib::get_level_sequence().scene;
  // Puts a tiny scene under the next step's name, so the change at ten seconds has something small
  // to load.
  scenes.add(next);
  auto* caption = engine::world::instance().find("/2d_canvas/loading");
  ASSERT_NE(caption, nullptr);
  w.step();
  EXPECT_FALSE(caption->active_self());
  EXPECT_EQ(caption->get_component<engine::ui::text>()->get_text(), "加载中……请不要乱动。");
  ASSERT_NE(pellimor::fade_from_black_graphic::get(), nullptr);
  EXPECT_EQ(pellimor::fade_from_black_graphic::get()->m_fade_time, 5.0f);
  ASSERT_NE(pellimor::help_lib::get_dither_effect(), nullptr);
  EXPECT_TRUE(pellimor::help_lib::get_dither_effect()->enabled());

  // The screen counts from its first frame (0.1 s).
  w.step_seconds(2.4);
  // 25 frames have run, but the first one is the screen's zero, so its own count is 2.4 s. Two
  // more frames take it to 2.6 s, past the mark.
  EXPECT_FALSE(caption->active_self());
  w.step_seconds(0.2);
  EXPECT_TRUE(caption->active_self());

  w.step_seconds(7.3);  // 9.9 s on the screen
  EXPECT_EQ(engine::scene_manager::get_active_scene()->name(), "loading_screen_scene");
  w.step_seconds(0.2);
  EXPECT_EQ(engine::scene_manager::get_active_scene()->name(), next);
}

TEST(text_display, escape_quits_only_where_there_is_a_keyboard) {
  engine::headless_world w;
  auto objects = menus_test::base_objects();
  objects.push_back(menus_test::placed("text_display", "text_display"));
  w.load_scene_json({{"objects", objects}});
  w.step();
  bool press = false;
  // Keys go down inside the frame, after the input edges of the last one were cleared.
  w.loop().set_input_feed([&](std::uint64_t) {
    if (press) engine::input::control::key_event(engine::input::key::escape, true);
  });
  // Without a keyboard the same key press must not ask to quit.
  engine::input::control::set_devices(false, false, true);
  press = true;
  w.step();
  EXPECT_FALSE(engine::display::quit_requested());
  press = false;
  engine::input::control::key_event(engine::input::key::escape, false);
  engine::input::control::set_devices(true, true, true);
  // A frame with the key up lets the next press count as a new one.
  w.step();
  press = true;
  w.step();
  EXPECT_TRUE(engine::display::quit_requested());
  // The quit request outlives this world, so it is cleared for later tests.
  engine::display::control::reset_quit();
}

}  // namespace
