/*
 * Checks the on-screen controls by calling their pointer handlers with hand-made events, and steps
 * a headless world where a value must change with the frame. A control belongs to the finger that
 * pressed it: the pointer id given at pointer down decides which later drags and lifts count. The
 * fire button also publishes its state through statics in touch_fire_state, which outlive a single
 * test.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "platform/app/headless_world.hpp"
#include "platform/input/input.hpp"
#include "platform/scene/scene_object.hpp"
#include "view/up_down_button.hpp"
#include "view/fire_button.hpp"
#include "view/touch_direction_zone.hpp"
#include "view/input_slide_on_image.hpp"
#include "view/touch_fire_state.hpp"
#include "view/stick_controller.hpp"

using engine::vec2;
using engine::vec3;
using engine::ui::pointer_event_data;
namespace ctl = engine::input::control;

namespace {

// Screen and world values are made equal, so a test gives the same numbers whichever of them a
// control reads.
pointer_event_data finger(int id, vec2 at, vec2 moved = vec2(0.0f)) {
  pointer_event_data e;
  e.pointer_id = id;
  e.position = e.world_position = at;
  e.delta = e.world_delta = moved;
  return e;
}

struct touch_controls : ::testing::Test {
  engine::headless_world w{{.frame_time = 0.02}};
};

TEST_F(touch_controls, the_knob_stops_on_its_circle_and_dire_scales_with_the_drag) {
  auto& o = w.create("knob");
  // The knob has to be placed before the step, after which m_origin must hold this place as the
  // rest position.
  o.transform().set_position({200, 150, 0});
  auto* stick = o.add_component<pellimor::stick_controller>();
  stick->m_radius = 80;
  w.step();
  ASSERT_EQ(stick->m_origin, vec2(200, 150));

  // Direction is the offset from the rest position divided by the radius, with its length held to
  // 1. A finger 160 to the right gives 160 / 80 = 2, cut to 1, and the knob stops at 200 + 80 =
  // 280. For (-100, -100) the length is 141.4, so each axis gets -0.707 and the knob moves 56.57.
  struct {
    vec2 finger, dire, knob;
  } cases[] = {
      {{360, 150}, {1, 0}, {280, 150}},       // twice the radius to the right
      {{200, 190}, {0, 0.5f}, {200, 190}},    // half the radius up
      {{200, 150}, {0, 0}, {200, 150}},       // back on the rest position
      {{100, 50}, {-0.70710678f, -0.70710678f}, {200 - 56.568542f, 150 - 56.568542f}},
  };
  auto down = finger(4, {200, 150});
  stick->on_pointer_down(down);
  for (auto& c : cases) {
    auto e = finger(4, c.finger);
    stick->on_drag(e);
    EXPECT_NEAR(stick->m_direction.x, c.dire.x, 1e-5f) << c.finger.x << "," << c.finger.y;
    EXPECT_NEAR(stick->m_direction.y, c.dire.y, 1e-5f);
    EXPECT_LE(glm::length(stick->m_direction), 1.0f + 1e-6f);
    EXPECT_NEAR(o.transform().position().x, c.knob.x, 1e-3f);
    EXPECT_NEAR(o.transform().position().y, c.knob.y, 1e-3f);
  }
  // Taken as the knob's own finger, this would swing the direction to (1, 0).
  auto other = finger(9, {400, 150});
  stick->on_drag(other);
  EXPECT_NEAR(stick->m_direction.x, -0.70710678f, 1e-5f) << "another finger leaves the knob alone";
  auto up = finger(4, {100, 50});
  stick->on_pointer_up(up);
  EXPECT_EQ(stick->m_direction, vec2(0.0f));
  EXPECT_EQ(vec2(o.transform().position()), vec2(200, 150));
}

TEST_F(touch_controls, a_finger_resting_on_the_look_area_gives_no_delta_from_the_next_frame) {
  auto* look = w.create("look").add_component<pellimor::input_slide_on_image>();
  look->m_scale = 0.5f;
  // Finger 1 steers the joystick and keeps moving; finger 2 looks and then rests.
  ctl::touch_event(1, engine::input::touch_phase::began, {100, 100});
  // The touch is reported to the input layer as well as to the handler, so that in later frames
  // finger 2 is still down but not moving.
  ctl::touch_event(2, engine::input::touch_phase::began, {900, 300});
  auto down = finger(2, {900, 300});
  look->on_pointer_down(down);
  w.step();

  ctl::touch_event(2, engine::input::touch_phase::moved, {920, 304});
  auto drag = finger(2, {920, 304}, {20, 4});
  look->on_drag(drag);
  w.step();
  // The drag of (20, 4) times the scale of 0.5. It must survive this step, or a reader later in
  // the frame would miss it.
  EXPECT_EQ(look->m_delta, vec2(10, 2)) << "the frame of the move keeps its delta";

  for (int frame = 0; frame < 3; ++frame) {
    // Finger 1 moves in every one of these frames, so movement of just any finger must not keep
    // the look delta alive.
    ctl::touch_event(1, engine::input::touch_phase::moved, {110.0f + 10.0f * static_cast<float>(frame), 100});
    w.step();
    EXPECT_EQ(look->m_delta, vec2(0.0f)) << "resting frame " << frame;
  }

  drag = finger(2, {930, 304}, {10, 0});
  look->on_drag(drag);
  // No step lies between the drag and the lift, so the pending delta of 5 has to be cleared by the
  // lift itself.
  auto up = finger(2, {930, 304});
  look->on_pointer_up(up);
  EXPECT_EQ(look->m_delta, vec2(0.0f)) << "lifting clears it at once";
}

TEST_F(touch_controls, hold_buttons_follow_their_own_finger_and_the_fire_button_drives_the_flag) {
  // A static flag, cleared so that an earlier test cannot decide this one.
  pellimor::touch_fire_state::s_is_pressed = false;
  auto& layout = w.create("layout");
  auto* up = layout.add_component<pellimor::up_down_button>();
  auto* fire = w.create("fire").add_component<pellimor::fire_button>();

  auto f1 = finger(1, {0, 0});
  auto f2 = finger(2, {0, 0});
  up->on_pointer_down(f1);
  fire->on_pointer_down(f2);
  EXPECT_TRUE(up->m_is_pressed);
  EXPECT_TRUE(fire->m_is_pressed);
  EXPECT_TRUE(pellimor::touch_fire_state::s_is_pressed);

  fire->on_pointer_up(f1);
  EXPECT_TRUE(pellimor::touch_fire_state::s_is_pressed) << "another finger lifting does not release fire";
  fire->on_pointer_up(f2);
  EXPECT_FALSE(fire->m_is_pressed);
  EXPECT_FALSE(pellimor::touch_fire_state::s_is_pressed);

  // Pressed again and then hidden without a lift: no pointer up may ever come for a hidden button,
  // so deactivation has to release the flag or it would stay set.
  fire->on_pointer_down(f2);
  fire->game_object().set_active(false);
  EXPECT_FALSE(pellimor::touch_fire_state::s_is_pressed) << "a hidden fire button lets go of the flag";
  // Finger 1 has not been lifted from this button, so only the deactivation can release it.
  layout.set_active(false);
  EXPECT_FALSE(up->m_is_pressed);
}

TEST_F(touch_controls, the_fire_buttons_own_finger_looks_once_it_leaves_its_dead_zone) {
  auto* fire = w.create("fire").add_component<pellimor::fire_button>();
  w.step();
  auto f1 = finger(1, {0, 0});
  fire->on_pointer_down(f1);
  auto small = finger(1, {0, 0}, {0, pellimor::fire_button::c_dead_zone * 0.5f});
  fire->on_drag(small);
  EXPECT_EQ(pellimor::touch_fire_state::s_look, vec2(0.0f)) << "a thumb wobbling on the button does not look";
  auto other = finger(2, {0, 0}, {0, 40});
  fire->on_drag(other);
  EXPECT_EQ(pellimor::touch_fire_state::s_look, vec2(0.0f)) << "another finger is not the button's";
  // The drag that reaches the dead zone counts in full, times m_scale; the dead zone is not taken
  // off, and the earlier half is not added on.
  auto big = finger(1, {0, 0}, {0, pellimor::fire_button::c_dead_zone});
  fire->on_drag(big);
  EXPECT_FLOAT_EQ(pellimor::touch_fire_state::s_look.y, pellimor::fire_button::c_dead_zone * fire->m_scale);
  w.step();
  EXPECT_EQ(pellimor::touch_fire_state::s_look, vec2(0.0f)) << "a finger that rests looks no more";
  fire->on_pointer_up(f1);
  EXPECT_FALSE(pellimor::touch_fire_state::s_is_pressed);
}

TEST_F(touch_controls, swipe_directions) {
  // At 50 degrees from vertical a swipe of 30 is about 23 across and 19 up, so it counts as
  // sideways. A length of 15 is too short and 21 is enough.
  const float to_rad = 3.14159265f / 180.0f;
  struct {
    vec3 swipe;
    pellimor::input_direction want;
  } cases[] = {
      {{0, 15, 0}, pellimor::input_direction::none},  // too short: left as it was
      {{0, 30, 0}, pellimor::input_direction::up},
      {{30 * std::sin(50 * to_rad), 30 * std::cos(50 * to_rad), 0}, pellimor::input_direction::right},
      {{-30 * std::sin(50 * to_rad), 30 * std::cos(50 * to_rad), 0}, pellimor::input_direction::left},
      {{0, -25, 0}, pellimor::input_direction::down},
      {{-21, 0, 0}, pellimor::input_direction::left},
  };
  for (auto& c : cases)
    EXPECT_EQ(pellimor::touch_direction_zone::direction_of(c.swipe, pellimor::input_direction::none), c.want)
        << c.swipe.x << "," << c.swipe.y;

  auto* zone = w.create("zone").add_component<pellimor::touch_direction_zone>();
  auto e = finger(0, {0, 0});
  zone->on_pointer_down(e);
  zone->track(true, true, {100, 100, 0});
  // The swipe starts at y 100 and reaches 140, which gives the change of 40 and points up, but it
  // can be read as a swipe only after the pointer up.
  zone->track(false, true, {100, 140, 0});
  EXPECT_FALSE(zone->swiped(pellimor::input_direction::up)) << "not finished while the finger is down";
  EXPECT_FLOAT_EQ(zone->change_y(), 40.0f);
  zone->on_pointer_up(e);
  EXPECT_TRUE(zone->swiped(pellimor::input_direction::up));
  // A finished swipe stays readable until it is reset, so without this it would be reported again.
  zone->reset_direction();
  EXPECT_FALSE(zone->swiped(pellimor::input_direction::up));
}

}  // namespace
