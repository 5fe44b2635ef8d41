/*
 * Steps a headless world in fixed frames and checks how far the black fades, the flashing graphic
 * and the transition borders have got at chosen moments. A test first loads the base menu objects
 * plus its own, then fetches the component under test, sets or triggers it, and reads its alpha,
 * colour or fill after a known number of frames. The borders are driven directly through
 * camera_entered and camera_left, and once through a real trigger volume and a moving probe.
 * Tolerances of about one frame's change allow for the frame on which an effect starts counting.
 */
#include <gtest/gtest.h>

#include "frame/help_lib.hpp"
#include "frame/physics_layers.hpp"
#include "menu_world.hpp"
#include "menus/fade_from_black_graphic.hpp"
#include "menus/fade_to_black_graphic.hpp"
#include "menus/flashing_graphic.hpp"
#include "menus/transition_ui.hpp"
#include "platform/physics/collider.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/image.hpp"

namespace {

// Fixed frames of 0.05 s: 2.5 s and 5 s fall on frame boundaries.
engine::headless_world::settings twentieth() {
  engine::headless_world::settings s;
  s.frame_time = 0.05;
  return s;
}

// The world is a member, so no fade or border state carries over from one test to the next.
struct fades : ::testing::Test {
  engine::headless_world w{twentieth()};

  void load(const std::vector<nlohmann::json>& extra) {
    auto objects = menus_test::base_objects();
    for (auto& o : extra) objects.push_back(o);
    w.load_scene_json({{"objects", objects}});
  }
  static float alpha(engine::ui::graphic* g) { return g->get_color().a; }
};

TEST_F(fades, a_five_second_fade_from_black_is_half_way_at_two_and_a_half_and_done_at_five) {
  load({menus_test::placed("fade_from_black", "fade_from_black")});
  auto* fade = pellimor::fade_from_black_graphic::get();
  ASSERT_NE(fade, nullptr);
  fade->m_fade_time = 5.0f;  // as the level controller sets it, before the first frame
  w.step();
  EXPECT_FALSE(fade->m_is_finished);
  // With the first frame this makes 50 frames, 2.5 s of 5, so alpha has gone from 1 to 0.5.
  w.step_seconds(2.45);
  EXPECT_NEAR(alpha(fade->m_graphic), 0.5f, 1e-4f);
  // Another 49 frames reach 4.95 s, one short of the end; the single step after the check is the
  // one that finishes the fade.
  w.step_seconds(2.45);
  EXPECT_FALSE(fade->m_is_finished);
  w.step();
  EXPECT_TRUE(fade->m_is_finished);
  EXPECT_EQ(alpha(fade->m_graphic), 0.0f);
  // It stays clear, and visible, until its caller hides it.
  w.step(10);
  EXPECT_TRUE(fade->game_object().active_self());
  EXPECT_EQ(alpha(fade->m_graphic), 0.0f);
}

TEST_F(fades, the_fade_to_black_waits_hidden_then_darkens_and_stays_black) {
  load({menus_test::placed("fade_to_black", "fade_to_black")});
  auto* fade = pellimor::fade_to_black_graphic::get();
  ASSERT_NE(fade, nullptr);
  w.step();
  EXPECT_FALSE(fade->game_object().active_self());
  w.step(5);
  fade->m_fade_time = 4.5f;
  fade->game_object().set_active(true);
  // No frame runs between activation and this check: activating the object itself resets the alpha
  // and the finished flag.
  EXPECT_EQ(alpha(fade->m_graphic), 0.0f);
  EXPECT_FALSE(fade->m_is_finished);
  // 45 frames are half of 4.5 s. One frame moves alpha by about 0.011, so the tolerance covers a
  // start one frame early or late.
  w.step_seconds(2.25);
  EXPECT_NEAR(alpha(fade->m_graphic), 0.5f, 0.02f);
  w.step_seconds(2.3);
  EXPECT_TRUE(fade->m_is_finished);
  EXPECT_EQ(fade->m_graphic->get_color(), (engine::color{0, 0, 0, 1}));
  // Shown again, it runs again.
  fade->game_object().set_active(false);
  fade->game_object().set_active(true);
  EXPECT_FALSE(fade->m_is_finished);
  EXPECT_EQ(alpha(fade->m_graphic), 0.0f);
}

TEST_F(fades, a_flashing_graphic_darkens_three_quarters_of_the_way_every_one_and_a_half_seconds) {
  load({{{"name", "sign"},
         {"components", {{{"type", "image"}, {"m_color", {1.0, 0.6, 0.4, 1.0}}}, {{"type", "flashing_graphic"}}}}}});
  auto* g = engine::world::instance().find("/sign")->get_component<engine::ui::graphic>();
  w.step();
  w.step_seconds(0.7);  // 0.75 s of frame time in all
  // At the darkest point a quarter of each channel is left: red 1.0 becomes 0.25 and green 0.6
  // becomes 0.15. Another 0.75 s completes the cycle at full colour.
  EXPECT_NEAR(g->get_color().r, 0.25f, 0.02f);
  EXPECT_NEAR(g->get_color().g, 0.15f, 0.02f);
  w.step_seconds(0.75);
  EXPECT_NEAR(g->get_color().r, 1.0f, 0.02f);
}

// Starts each test with the borders loaded, run for one frame and hidden. fill() reads the first
// border only, so the size check in SetUp must pass before it is used.
struct borders : fades {
  pellimor::transition_ui* t = nullptr;
  void SetUp() override {
    load({menus_test::placed("transition_borders", "transition_borders")});
    w.step();
    t = pellimor::transition_ui::get();
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->m_borders.size(), 2u);
    ASSERT_FALSE(t->game_object().active_self());
  }
  float fill() const { return t->m_borders[0]->fill_amount(); }
};

TEST_F(borders, close_in_a_second_and_leaving_half_way_reverses_and_hides_them_when_open) {
  t->camera_entered();
  EXPECT_TRUE(t->game_object().active_self());
  w.step_seconds(0.5);
  // The fill moves by 1 per second, 0.05 a frame, so ten frames give 0.5 and the tolerance allows
  // one frame either way.
  EXPECT_NEAR(fill(), 0.5f, 0.051f);
  EXPECT_EQ(t->m_borders[1]->fill_amount(), fill());
  t->camera_left();
  w.step_seconds(0.3);
  // Opening starts from the current fill, not from fully closed: 0.5 less 0.3 leaves 0.2.
  EXPECT_NEAR(fill(), 0.2f, 0.051f);
  EXPECT_TRUE(t->game_object().active_self());
  w.step_seconds(0.3);
  // The second 0.3 s is more than the 0.2 left, so the fill must stop at exactly 0, and only then
  // is the object hidden.
  EXPECT_EQ(fill(), 0.0f);
  EXPECT_FALSE(t->game_object().active_self());
}

TEST_F(borders, a_second_volume_while_opening_closes_them_again_from_where_they_are) {
  t->camera_entered();
  w.step_seconds(1.2);
  EXPECT_EQ(fill(), 1.0f);
  EXPECT_TRUE(t->game_object().active_self());  // held closed while inside
  t->camera_left();
  w.step_seconds(0.4);
  const float part = fill();
  EXPECT_NEAR(part, 0.6f, 0.051f);
  t->camera_entered();
  w.step();
  // One frame adds 0.05 to the fill reached while opening; a restart from 0 would give 0.05 alone.
  EXPECT_NEAR(fill(), part + 0.05f, 1e-4f);
}

TEST_F(fades, a_camera_passing_through_a_transition_volume_closes_and_reopens_the_borders) {
  load({menus_test::placed("transition_borders", "transition_borders"),
        {{"name", "volume"}, {"components", {{{"type", "box_collider"}, {"m_size", {2, 2, 2}}},
                                            {{"type", "transition_ui_trigger"}}}}},
        {{"name", "3d_camera_probe"}, {"layer", pellimor::physics_layers::camera()}, {"position", {0, 0, -6}},
         {"components", {{{"type", "rigid_body"}, {"m_is_kinematic", true}, {"m_use_gravity", false}},
                         {{"type", "sphere_collider"}, {"m_radius", 0.3}}}}}});
  auto* volume = engine::world::instance().find("/volume");
  // The scene data gives the volume neither a layer nor a trigger flag, so both must come from its
  // transition_ui_trigger component, before any frame has run.
  EXPECT_EQ(volume->layer(), pellimor::physics_layers::tutorial_trigger());
  EXPECT_TRUE(volume->get_component<engine::collider>()->is_trigger());
  auto& probe = engine::world::instance().find("/3d_camera_probe")->transform();
  w.step(2);
  auto* t = pellimor::transition_ui::get();
  ASSERT_FALSE(t->game_object().active_self());
  probe.set_position({0, 0, 0});
  w.step(3);
  EXPECT_TRUE(t->m_in_trigger);
  EXPECT_TRUE(t->game_object().active_self());
  probe.set_position({0, 0, 6});
  w.step(3);
  EXPECT_FALSE(t->m_in_trigger);
  // The borders had only a few frames to close, so one second is ample for them to open fully and
  // hide.
  w.step_seconds(1.0);
  EXPECT_FALSE(t->game_object().active_self());
}

}  // namespace
