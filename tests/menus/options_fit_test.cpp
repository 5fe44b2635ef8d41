// An option's value must fit the box between its arrows: "Português (Brasil)", the longest
// language name, is drawn smaller on one line rather than running over the arrows. The frame
// goes to $PELLIMOR_MENU_SHOTS (else the test's data folder) for a look.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "frame/help_lib.hpp"
#include "menus/options_ui.hpp"
#include "menus/pause_ui.hpp"
#include "platform/app/headless_world.hpp"
#include "platform/render/graphics.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/font.hpp"
#include "platform/ui/line_breaker.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/utf8.hpp"
#include "settings/game_options.hpp"

namespace {

TEST(options_fit, the_longest_language_name_fits_between_the_arrows) {
  engine::headless_world w{{.frame_time = 1.0 / 30.0, .rendering = true, .width = 1280, .height = 720}};
  if (!engine::graphics::available()) GTEST_SKIP() << "no GL context";
  const char* env = std::getenv("PELLIMOR_MENU_SHOTS");
  const auto shots = env && *env ? std::filesystem::path(env) : std::filesystem::path(w.data_dir()) / "shots";
  std::filesystem::create_directories(shots);
  std::ifstream in(std::string(PELLIMOR_TEST_DATA) + "/menus_preview_scene.json");
  std::stringstream s;
  s << in.rdbuf();
  w.load_scene_json(nlohmann::json::parse(s.str()), "menus_preview_scene");
  w.step(3);

  const int saved = pellimor::game_options::s_language;
  pellimor::game_options::s_language = 5;  // Português (Brasil)
  auto* pause = pellimor::help_lib::get_pause_ui();
  ASSERT_NE(pause, nullptr);
  pause->open();
  w.step();
  pause->OnClick_Item(pellimor::pause_ui::c_item_options);
  bool unpause = false;
  pause->on_update(0, nullptr, nullptr, nullptr, nullptr, unpause);
  auto* options = pellimor::help_lib::get_options_ui();
  ASSERT_TRUE(options->is_shown());
  options->refresh_options_menu();
  w.step(3);
  engine::graphics::save_window_png((shots / "options_portuguese.png").string());
  std::printf("[ shot ] %s\n", (shots / "options_portuguese.png").string().c_str());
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
