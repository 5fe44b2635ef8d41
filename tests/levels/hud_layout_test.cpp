// The touch HUD keeps apart: at every supported shape of screen, from 16:9 to 21:9, none of the
// panels, bars and prompts of play (the scan progress panel, the instrument's name card and its
// first-use description, the tutorial and hint panels, the crosshair wherever the aim assist
// moves it) overlaps a touch control (the joystick, the up and down buttons, the fire button,
// the instrument row and the pause button), all laid out as the game lays them out.
#include <gtest/gtest.h>

#include "flow/level_controller.hpp"
#include "frame/help_lib.hpp"
#include "instruments/crosshair_ui.hpp"
#include "instruments/instrument_lib.hpp"
#include "instruments/instrument_text_ui.hpp"
#include "instruments/scan_progress_ui.hpp"
#include "levels/step_entry.hpp"
#include "menus/hint_ui_base.hpp"
#include "menus/tutorial_ui.hpp"
#include "platform/app/headless_world.hpp"
#include "platform/app/launch_options.hpp"
#include "platform/input/input.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/rect_transform.hpp"

namespace {

namespace help_lib = pellimor::help_lib;
using engine::vec2;

struct box {
  std::string what;
  vec2 lo, hi;  // window pixels
};

bool overlap(const box& a, const box& b) {
  return a.lo.x < b.hi.x && b.lo.x < a.hi.x && a.lo.y < b.hi.y && b.lo.y < a.hi.y;
}

// The window rectangle of an element.
bool window_box(const engine::scene_object& o, box& out) {
  auto* rt = o.get_component<engine::ui::rect_transform>();
  auto* root = engine::ui::canvas::root_of(o);
  if (!rt || !root) return false;
  vec2 c[4];
  rt->canvas_corners(c);
  const vec2 size = engine::input::screen_size();
  const vec2 t0 = root->window_to_target(vec2(0.0f)), t1 = root->window_to_target(size);
  vec2 lo(1e9f), hi(-1e9f);
  for (const auto& p : c) {
    const vec2 w = (p - t0) / (t1 - t0) * size;
    lo = glm::min(lo, w);
    hi = glm::max(hi, w);
  }
  out = {o.name(), lo, hi};
  return true;
}

// Every graphic drawn under an object, leaving out backdrops that fill the screen (a modal's
// dimming, which lets nothing through to the controls beneath).
void drawn_boxes(engine::scene_object& root, std::vector<box>& out) {
  const vec2 size = engine::input::screen_size();
  for (auto* g : root.get_components_in_children<engine::ui::graphic>(false)) {
    if (!g->enabled() || !g->game_object().active_in_hierarchy() || g->alpha() <= 0.0f) continue;
    auto* canvas = engine::ui::canvas::root_of(g->game_object());
    if (!canvas || !canvas->enabled()) continue;
    box b;
    if (!window_box(g->game_object(), b)) continue;
    if (b.hi.x - b.lo.x >= size.x * 0.95f && b.hi.y - b.lo.y >= size.y * 0.95f) continue;
    b.what = root.name() + "/" + b.what;
    out.push_back(b);
  }
}

struct screen {
  int width, height;
};

class hud_layout : public ::testing::TestWithParam<std::pair<std::string, screen>> {
 protected:
  void TearDown() override {
    auto launch = engine::current_launch();
    launch.extra.erase("--gameplay-scene");
    engine::set_current_launch(launch);
  }
};

TEST_P(hud_layout, no_panel_bar_or_prompt_overlaps_a_touch_control) {
  const auto& [step, s] = GetParam();
  engine::headless_world w{{.frame_time = 1.0 / 30.0, .width = s.width, .height = s.height}};
  engine::input::control::set_screen_size(vec2(static_cast<float>(s.width), static_cast<float>(s.height)));
  auto launch = engine::current_launch();
  launch.extra["--gameplay-scene"] = step;
  engine::set_current_launch(launch);
  auto* lc = test::play_step(w);
  ASSERT_NE(lc, nullptr) << "the step never came to play";

  // As far out as each goes: the scan bar full, the name card up; then in turn the description
  // card and every tutorial and hint panel (the card holds the prompts back while it is open).
  auto* card = pellimor::instrument_text_ui::get();
  ASSERT_NE(card, nullptr);
  auto* crosshair = pellimor::crosshair_ui::get();
  ASSERT_NE(crosshair, nullptr);
  std::vector<box> hud;
  auto measure = [&](bool description) {
    std::vector<engine::scene_object*> panels;
    auto show = [&](engine::scene_object* o) {
      if (!o) return;
      o->set_active(true);
      panels.push_back(o);
    };
    show(engine::world::instance().find("/scan_progress"));
    card->set_instrument(3, true);
    show(&card->game_object());
    crosshair->game_object().set_active(true);
    auto* desc = engine::world::instance().find("/weapon_desc");
    ASSERT_NE(desc, nullptr);
    if (description) {
      show(desc);
    } else {
      desc->set_active(false);
      for (auto* t : engine::world::instance().find_objects_of_type<pellimor::tutorial_ui>(true)) show(&t->game_object());
      for (auto* h : engine::world::instance().find_objects_of_type<pellimor::hint_ui_base>(true)) show(&h->game_object());
    }
    w.step(12);  // the card has risen, the hints faded in
    if (auto* bar = pellimor::scan_progress_ui::get()) bar->on_update(1.0f);
    w.step();
    for (auto* p : panels) drawn_boxes(*p, hud);
  };
  measure(true);
  const std::size_t with_description = hud.size();
  measure(false);
  EXPECT_GT(with_description, 5u);
  EXPECT_GT(hud.size(), with_description + 3) << "the tutorial and hint panels were measured";

  std::vector<box> controls;
  const char* control_paths[] = {"/touch_canvas/joystick",     "/touch_canvas/up_button", "/touch_canvas/down_button",
                                 "/touch_canvas/fire_button",  "/touch_canvas/pause_button",
                                 "/touch_canvas/weapons/selected"};
  for (const char* p : control_paths) {
    auto* o = engine::world::instance().find(p);
    ASSERT_NE(o, nullptr) << p;
    box b;
    ASSERT_TRUE(window_box(*o, b));
    controls.push_back(b);
  }
  for (int i = 0; i <= 5; ++i) {
    box b;
    ASSERT_TRUE(window_box(*engine::world::instance().find("/touch_canvas/weapons/weapon_" + std::to_string(i)), b));
    controls.push_back(b);
  }

  // The crosshair as far off the centre as the aim assist takes it, each way, at its working size.
  box cross;
  ASSERT_TRUE(window_box(crosshair->m_graphic->game_object(), cross));
  const vec2 centre = (cross.lo + cross.hi) * 0.5f;
  const vec2 half = (cross.hi - cross.lo) * 0.5f * pellimor::crosshair_ui::c_working_scale;
  const float reach = std::tan(pellimor::instrument_lib::c_assist_degrees * engine::math::deg2rad) /
                      std::tan(35.0f * engine::math::deg2rad) * static_cast<float>(s.height) * 0.5f;
  for (vec2 d : {vec2(1, 0), vec2(-1, 0), vec2(0, 1), vec2(0, -1)})
    hud.push_back({"crosshair", centre + d * reach - half, centre + d * reach + half});

  for (const auto& h : hud)
    for (const auto& c : controls)
      EXPECT_FALSE(overlap(h, c)) << h.what << " [" << h.lo.x << "," << h.lo.y << " - " << h.hi.x << "," << h.hi.y
                                  << "] overlaps " << c.what << " [" << c.lo.x << "," << c.lo.y << " - " << c.hi.x
                                  << "," << c.hi.y << "] at " << s.width << "x" << s.height;
}

std::vector<std::pair<std::string, screen>> hud_cases() {
  std::vector<std::pair<std::string, screen>> out;
  // 16:9, 18:9, 19.5:9, 20:9 and 21:9.
  for (const screen s : {screen{1280, 720}, screen{1440, 720}, screen{1560, 720}, screen{1600, 720}, screen{1680, 720}})
    for (const char* step : {"level_1_1_scene", "level_1_2_scene"}) out.push_back({step, s});
  return out;
}

INSTANTIATE_TEST_SUITE_P(screens, hud_layout, ::testing::ValuesIn(hud_cases()), [](const auto& param_info) {
  return param_info.param.first + "_" + std::to_string(param_info.param.second.width) + "x" +
         std::to_string(param_info.param.second.height);
});

}  // namespace
