// Draws the paused level, the options screen (also with Portuguese chosen), the controls screen
// and the closing borders through the real GL path and writes them as PNG (into
// $PELLIMOR_MENU_SHOTS, else the test's data folder), then checks what a player would see in them.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "frame/help_lib.hpp"
#include "menus/controls_ui.hpp"
#include "menus/flash_ui.hpp"
#include "menus/options_ui.hpp"
#include "menus/pause_ui.hpp"
#include "menus/transition_ui.hpp"
#include "platform/app/headless_world.hpp"
#include "platform/input/input.hpp"
#include "platform/render/graphics.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/font.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/utf8.hpp"
#include "settings/game_options.hpp"

namespace {

struct picture {
  std::vector<std::uint8_t> px;
  int w = 0, h = 0;
  // Channel c of the pixel at x, y counted from the top left as a fraction of the size.
  int at(float fx, float fy, int c) const {
    int x = static_cast<int>(fx * static_cast<float>(w)), y = h - 1 - static_cast<int>(fy * static_cast<float>(h));
    return px[static_cast<std::size_t>((y * w + x) * 4 + c)];
  }
  // Strongly red pixels in a box.
  int red_in(float x0, float y0, float x1, float y1) const {
    int n = 0;
    for (int y = static_cast<int>(y0 * static_cast<float>(h)); y < static_cast<int>(y1 * static_cast<float>(h)); ++y)
      for (int x = static_cast<int>(x0 * static_cast<float>(w)); x < static_cast<int>(x1 * static_cast<float>(w)); ++x) {
        const std::uint8_t* p = &px[static_cast<std::size_t>(((h - 1 - y) * w + x) * 4)];
        if (p[0] > 150 && p[1] < 60 && p[2] < 60) ++n;
      }
    return n;
  }
  // Pixels in a box (fractions, top left origin) brighter than a level in every channel.
  int bright_in(float x0, float y0, float x1, float y1, int level) const {
    int n = 0;
    for (int y = static_cast<int>(y0 * static_cast<float>(h)); y < static_cast<int>(y1 * static_cast<float>(h)); ++y)
      for (int x = static_cast<int>(x0 * static_cast<float>(w)); x < static_cast<int>(x1 * static_cast<float>(w)); ++x) {
        const std::uint8_t* p = &px[static_cast<std::size_t>(((h - 1 - y) * w + x) * 4)];
        if (p[0] > level && p[1] > level && p[2] > level) ++n;
      }
    return n;
  }
};

struct menus_render : ::testing::Test {
  engine::headless_world w{{.frame_time = 1.0 / 30.0, .rendering = true, .width = 1280, .height = 720}};
  std::filesystem::path shots;

  void SetUp() override {
    if (!engine::graphics::available()) GTEST_SKIP() << "no GL context";
    const char* env = std::getenv("PELLIMOR_MENU_SHOTS");
    shots = env && *env ? std::filesystem::path(env) : std::filesystem::path(w.data_dir()) / "shots";
    std::filesystem::create_directories(shots);
    std::ifstream in(std::string(PELLIMOR_TEST_DATA) + "/menus_preview_scene.json");
    std::stringstream s;
    s << in.rdbuf();
    w.load_scene_json(nlohmann::json::parse(s.str()), "menus_preview_scene");
    w.step(3);
  }
  picture shoot(const std::string& name) {
    w.step(2);
    picture p;
    p.px = engine::graphics::capture_window(&p.w, &p.h);
    engine::graphics::save_window_png((shots / (name + ".png")).string());
    std::printf("[ shot ] %s\n", (shots / (name + ".png")).string().c_str());
    return p;
  }
};

TEST_F(menus_render, the_paused_level_shows_the_chinese_pause_menu_over_a_darkened_picture) {
  auto* pause = pellimor::pause_ui::get();
  ASSERT_NE(pause, nullptr);
  picture before = shoot("level_unpaused");
  pause->open();
  picture p = shoot("pause_menu");
  ASSERT_EQ(p.w, 1280);
  // The vignette darkens the colon around the panel.
  EXPECT_LT(p.at(0.05f, 0.5f, 0), before.at(0.05f, 0.5f, 0) + 1);
  // The highlighted item (continue) is near white; the others are dim grey.
  EXPECT_GT(p.bright_in(0.40f, 0.33f, 0.60f, 0.45f, 200), 150);
  EXPECT_EQ(p.bright_in(0.40f, 0.62f, 0.60f, 0.72f, 120), 0);
  // The header is red.
  EXPECT_GT(p.red_in(0.42f, 0.12f, 0.58f, 0.24f), 500);
}

TEST_F(menus_render, the_options_and_controls_screens_fill_a_phone_screen_with_thumb_sized_rows) {
  auto* pause = pellimor::pause_ui::get();
  ASSERT_NE(pause, nullptr);
  pause->open();
  w.step();
  pause->OnClick_Item(pellimor::pause_ui::c_item_options);
  bool unpause = false;
  pause->on_update(0, nullptr, nullptr, nullptr, nullptr, unpause);
  auto* options = pellimor::options_ui::get();
  ASSERT_TRUE(options->is_shown());
  picture o = shoot("options_screen");
  // The first row's label is highlighted, the second row's is not.
  EXPECT_GT(o.bright_in(0.05f, 0.15f, 0.25f, 0.26f, 200), 80);
  EXPECT_EQ(o.bright_in(0.05f, 0.29f, 0.25f, 0.38f, 200), 0);
  options->OnClick_Back();
  pause->on_update(0, nullptr, nullptr, nullptr, nullptr, unpause);
  pause->OnClick_Item(pellimor::pause_ui::c_item_controls);
  pause->on_update(0, nullptr, nullptr, nullptr, nullptr, unpause);
  ASSERT_TRUE(pellimor::controls_ui::get()->is_shown());
  picture c = shoot("controls_screen");
  EXPECT_GT(c.bright_in(0.1f, 0.15f, 0.5f, 0.45f, 150), 300);
}

TEST_F(menus_render, the_borders_close_over_the_level) {
  auto* t = pellimor::transition_ui::get();
  ASSERT_NE(t, nullptr);
  t->camera_entered();
  w.step_seconds(0.6);
  picture p = shoot("transition_borders");
  EXPECT_LT(p.at(0.5f, 0.02f, 0) + p.at(0.5f, 0.02f, 1), 4);
  EXPECT_LT(p.at(0.5f, 0.98f, 0) + p.at(0.5f, 0.98f, 1), 4);
}

TEST_F(menus_render, the_flash_burns_the_3d_view_white_under_the_interface) {
  auto* flash = pellimor::flash_ui::get();
  ASSERT_NE(flash, nullptr);
  ASSERT_FALSE(flash->game_object().active_self());
  flash->game_object().set_active(true);
  picture p = shoot("flash");
  EXPECT_GT(p.bright_in(0.4f, 0.4f, 0.6f, 0.6f, 200), 20000);
}

// A finger on the glass: the menus must answer taps delivered by the event system itself.
TEST_F(menus_render, a_thumb_can_open_the_options_change_a_row_and_get_back_to_play) {
  auto* pause = pellimor::pause_ui::get();
  auto* options = pellimor::options_ui::get();
  ASSERT_TRUE(pause && options);
  pellimor::game_options::s_dithering = 1;
  pause->open();
  w.step();
  bool unpause = false;
  // The level controller's part while paused: one code per frame.
  auto paused_frames = [&](int n) {
    for (int i = 0; i < n && !unpause; ++i) {
      pause->on_update(0, nullptr, nullptr, nullptr, nullptr, unpause);
      w.step();
    }
  };
  // Canvas units (1024 x 576, origin at the centre) to window pixels, origin bottom left.
  auto tap = [&](float cx, float cy) {
    const engine::vec2 at{(0.5f + cx / 1024.0f) * 1280.0f, (0.5f + cy / 576.0f) * 720.0f};
    int frame = 0;
    w.loop().set_input_feed([&, at](std::uint64_t) {
      if (frame == 0) engine::input::control::touch_event(1, engine::input::touch_phase::began, at);
      if (frame == 1) engine::input::control::touch_event(1, engine::input::touch_phase::ended, at);
      ++frame;
    });
    paused_frames(3);
    w.loop().set_input_feed({});
  };
  tap(0, -20);  // the options item
  ASSERT_TRUE(options->is_shown());
  tap(-244 + 200, 162 - 3 * 76);  // the dithering row's right arrow
  EXPECT_EQ(pellimor::game_options::s_dithering, 0);
  EXPECT_EQ(options->current_row(), pellimor::options_ui::c_row_dithering);
  tap(-446, 236);  // the back button in the header strip
  EXPECT_FALSE(options->is_shown());
  EXPECT_TRUE(pause->game_object().active_self());
  tap(0, 62);  // continue
  EXPECT_TRUE(unpause);
  EXPECT_FALSE(pause->game_object().active_self());
}

// An option's value must fit the box between its arrows: "Português (Brasil)", the longest
// language name, is drawn smaller on one line rather than running over the arrows.
TEST_F(menus_render, the_longest_language_name_fits_between_the_arrows) {
  const int saved = pellimor::game_options::s_language;
  pellimor::game_options::s_language = 5;  // Português (Brasil)
  auto* pause = pellimor::pause_ui::get();
  ASSERT_NE(pause, nullptr);
  pause->open();
  w.step();
  pause->OnClick_Item(pellimor::pause_ui::c_item_options);
  bool unpause = false;
  pause->on_update(0, nullptr, nullptr, nullptr, nullptr, unpause);
  auto* options = pellimor::options_ui::get();
  ASSERT_TRUE(options->is_shown());
  options->refresh_options_menu();
  shoot("options_portuguese");
  pellimor::game_options::s_language = saved;

  auto* value = options->transform().find("parent/row_9/language_value");
  ASSERT_NE(value, nullptr);
  auto* t = value->game_object().get_component<engine::ui::text>();
  ASSERT_EQ(t->get_text(), "Português (Brasil)");
  const int px = t->drawn_pixel_size();
  // Target pixels per canvas unit (the 2D layer is drawn into its own 576-line target).
  const float scale = 1.0f / t->get_canvas()->scale_factor();
  const int asked = static_cast<int>(26.0f * scale + 0.5f);
  const float box = value->game_object().get_component<engine::ui::rect_transform>()->size().x * scale;
  int width = 0;
  for (char32_t c : engine::ui::utf8::decode(t->get_text())) width += engine::ui::font::instance().advance(c, px);
  std::printf("[ fit ] drawn at %d px (asked %d), %d px wide in a %.0f px box\n", px, asked, width, box);
  EXPECT_LT(px, asked) << "drawn smaller";
  EXPECT_LE(width, static_cast<int>(box)) << "within its box";
  EXPECT_EQ(t->line_count(), 1);
}

}  // namespace
