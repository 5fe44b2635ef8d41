// Prompts never collide: the tutorial prompt and the level 1-1 hint panel have places of their
// own on the phone's 16:9 canvas, and an instrument's description card, which sits above the
// controls where the hint would be, hides every prompt while it is open; a hint steps aside
// while a tutorial prompt is up. (Where the card and the prompts stand against the touch
// controls, at every screen shape, the level tests check on the real HUD.)
#include <gtest/gtest.h>

#include <string>

#include "frame/help_lib.hpp"
#include "hint_world.hpp"
#include "menus/hint_manager.hpp"
#include "menus/hint_ui_base.hpp"
#include "menus/tutorial_ui.hpp"
#include "menus/tutorial_ui_manager.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/rect_transform.hpp"

namespace {

using hints_test::object;

struct box {
  float x0, y0, x1, y1;
  bool overlaps(const box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

// A panel's rectangle on its canvas laid out for the 1024 x 576 reference of a 16:9 phone.
box place(const std::string& root, const std::string& panel) {
  auto* c = object(root).get_component<engine::ui::canvas>();
  c->layout(1024, 576);
  engine::vec2 k[4];
  object(root + "/" + panel).get_component<engine::ui::rect_transform>()->canvas_corners(k);
  return {std::min(k[0].x, k[2].x), std::min(k[0].y, k[2].y), std::max(k[0].x, k[2].x), std::max(k[0].y, k[2].y)};
}

struct prompts : ::testing::Test {
  engine::headless_world w{{.frame_time = 0.05}};
  void SetUp() override {
    auto objects = hints_test::base_objects();
    objects.push_back(hints_test::placed("hint_scan", "hint_panel_level_1_1"));
    objects.push_back({{"name", "hints"}, {"components", {{{"type", "hint_manager"}}}}});
    objects.push_back(hints_test::placed("tutorial_move_kb_ui", "tutorial_panel"));
    objects.push_back(hints_test::placed("tutorial_move_gp_ui", "tutorial_panel"));
    objects.push_back({{"name", "tutorials"}, {"components", {{{"type", "tutorial_ui_manager"}}}}});
    objects.push_back({{"name", "weapon_desc"}, {"template", "gameobjects/hud/weapon_desc"}});
    w.load_scene_json({{"objects", objects}});
    w.step();
  }
  void TearDown() override { pellimor::tutorial_ui_manager::hold_prompts(false); }
  float hint_alpha() { return object("/hint_scan").get_component<pellimor::hint_ui_base>()->m_canvas_grp->alpha(); }
  bool drawn(const std::string& path) { return object(path).get_component<engine::ui::canvas>()->enabled(); }
};

TEST_F(prompts, the_tutorial_prompt_and_the_hint_do_not_overlap_and_the_card_stands_below_the_row) {
  const box tutorial = place("/tutorial_move_kb_ui", "parent/bg");
  const box hint = place("/hint_scan", "bg");
  object("/weapon_desc").set_active(true);
  const box card = place("/weapon_desc", "parent/bg");
  EXPECT_FALSE(tutorial.overlaps(hint));
  EXPECT_LT(card.y1, 576 - 94);
  // Both below the pause button and the instrument row, whose 76-unit buttons centre 56 below the top.
  EXPECT_LT(tutorial.y1, 576 - 94);
  EXPECT_LT(hint.y1, 576 - 94);
}

TEST_F(prompts, a_hint_fades_aside_while_a_tutorial_prompt_is_up_and_returns_after_it) {
  auto* hints = pellimor::hint_manager::get();
  hints->show_ui(0);
  w.step(10);
  ASSERT_EQ(hint_alpha(), 1.0f);
  pellimor::tutorial_ui_manager::get()->on_tutorial_trigger(2);
  w.step(10);
  EXPECT_EQ(hint_alpha(), 0.0f);
  EXPECT_TRUE(object("/hint_scan").active_self()) << "waiting, not dismissed";
  w.step_seconds(pellimor::tutorial_ui::c_show_time);
  EXPECT_FALSE(object("/tutorial_move_kb_ui").active_self());
  w.step(10);
  EXPECT_EQ(hint_alpha(), 1.0f);
}

TEST_F(prompts, an_open_description_card_hides_every_prompt_and_stops_the_tutorial_clock) {
  auto* hints = pellimor::hint_manager::get();
  hints->show_ui(0);
  pellimor::tutorial_ui_manager::get()->on_tutorial_trigger(0);
  w.step(10);
  object("/weapon_desc").set_active(true);
  w.step();
  EXPECT_FALSE(drawn("/hint_scan"));
  EXPECT_FALSE(drawn("/tutorial_move_kb_ui"));
  w.step_seconds(10.0);
  EXPECT_TRUE(object("/tutorial_move_kb_ui").active_self()) << "its six seconds wait for the card";
  object("/weapon_desc").set_active(false);
  w.step();
  EXPECT_TRUE(drawn("/hint_scan"));
  EXPECT_TRUE(drawn("/tutorial_move_kb_ui"));
  w.step_seconds(pellimor::tutorial_ui::c_show_time);
  EXPECT_FALSE(object("/tutorial_move_kb_ui").active_self());
}

}  // namespace
