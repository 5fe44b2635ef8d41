/*
 * Builds a small headless scene with a camera body and its touch controls, feeds it input, steps
 * it in frames of 0.02 seconds and compares movement, view angles and body velocity with worked
 * values. Input reaches the camera through the engine's global key, mouse and pad state, or
 * through fields set on the touch controls. A driver component on the camera object then passes
 * the world's update and fixed update on to it. Held keys last until released, while mouse
 * movement is queued for a single frame, so a test queues or holds its input first and steps
 * afterwards.
 */
#include <cmath>
#include <functional>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/app/headless_world.hpp"
#include "platform/core/time.hpp"
#include "platform/input/input.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/scene/world.hpp"
#include "settings/game_options.hpp"
#include "view/up_down_button.hpp"
#include "view/gameplay_camera.hpp"
#include "view/input_slide_on_image.hpp"
#include "view/stick_controller.hpp"

using engine::vec2;
using engine::vec3;
using pellimor::gameplay_camera;
namespace ctl = engine::input::control;
using engine::input::key;

namespace {

// Runs the camera the way the level controller does while the level is played.
class camera_driver : public engine::component {
 public:
  // Used without a null check in both updates, so it has to be set before the first step.
  gameplay_camera* m_cam = nullptr;
  void update() override { m_cam->on_update(); }
  void fixed_update() override { m_cam->on_fixed_update(); }
};

struct camera_test : ::testing::Test {
  engine::headless_world w{{.frame_time = 0.02}};
  gameplay_camera* cam = nullptr;
  engine::rigid_body* body = nullptr;

  void SetUp() override {
    // The options are statics and outlive a test, so they are set here to give the same start
    // whatever ran before.
    pellimor::game_options::s_look_sensitivity = 10;
    pellimor::game_options::s_invert_x = 0;
    pellimor::game_options::s_invert_y = 0;
    // Gravity is off and rotation frozen, so the body's velocity in the tests comes from the
    // camera's input alone.
    w.load_scene_json({{"objects",
                        {{{"name", "knob"}, {"components", {{{"type", "StickController"}, {"radius", 80}}}}},
                         {{"name", "up"}, {"components", {{{"type", "Btn_Fire"}}}}},
                         {{"name", "down"}, {"components", {{{"type", "Btn_Fire"}}}}},
                         {{"name", "look"}, {"components", {{{"type", "Input_SlideOnImage"}, {"m_scale", 1.0}}}}},
                         {{"name", "cam"},
                          {"components",
                           {{{"type", "camera"}},
                            {{"type", "rigid_body"}, {"m_use_gravity", false}, {"m_freeze_rotation", true}},
                            {{"type", "sphere_collider"}, {"m_radius", 0.3}},
                            {{"type", "gameplay_camera"},
                             {"b_useMobile", false},
                             {"c_joystickCom", "/knob"},
                             {"c_upBtn", "/up"},
                             {"c_downBtn", "/down"},
                             {"c_inputSlideImage", "/look"}}}}}}}});
    cam = gameplay_camera::get();
    ASSERT_NE(cam, nullptr);
    body = cam->m_rigidbody;
    ASSERT_NE(body, nullptr);
    engine::world::instance().find("/cam")->add_component<camera_driver>()->m_cam = cam;
    // Emptying the queue after running it limits a queued mouse delta to one frame; left in, it
    // would turn the view again on every step.
    w.loop().set_input_feed([this](std::uint64_t) {
      for (auto& e : next_frame) e();
      next_frame.clear();
    });
  }
  // Input of the next frame: applied after the frame cleared the previous frame's edges.
  std::vector<std::function<void()>> next_frame;
  void mouse_delta(vec2 d) {
    next_frame.push_back([d] { ctl::mouse_move(vec2(0.0f), d); });
  }
  // Applied at once and not queued: a key stays down over any number of steps until this is called
  // with down = false.
  void hold(key k, bool down = true) { ctl::key_event(k, down); }
};

TEST_F(camera_test, releasing_a_full_axis_comes_to_rest_over_half_a_second) {
  hold(key::w);
  // A frame moves the smoothed input by 2 * 0.02 = 0.04, so 25 frames make 1.0. On release it
  // falls the same way: 0.96 after one frame, 0.48 after 12 more and 0 after the last 12.
  w.step(25);  // 0.5 s of smoothing at 2 units per second reaches full input
  EXPECT_FLOAT_EQ(cam->m_movement.z, 1.0f);
  hold(key::w, false);
  w.step(1);
  EXPECT_NEAR(cam->m_movement.z, 0.96f, 1e-5f) << "not at once";
  w.step(12);
  EXPECT_NEAR(cam->m_movement.z, 0.48f, 1e-5f);
  w.step(12);
  EXPECT_EQ(cam->m_movement.z, 0.0f);
}

TEST_F(camera_test, two_keys_share_one_step_budget_and_drive_the_body_velocity) {
  hold(key::w);
  hold(key::d);
  w.step(1);
  // The 0.04 is the length of the whole step, so x and z each gain only about 0.028. Stepping the
  // axes separately would give a length of about 0.057.
  EXPECT_NEAR(glm::length(cam->m_movement), 0.04f, 1e-5f) << "the step is measured along the diagonal";
  EXPECT_NEAR(cam->m_movement.x, cam->m_movement.z, 1e-6f);
  // The diagonal is about 1.414 long and needs 36 frames at 0.04, so 60 more leave a margin.
  w.step(60);
  EXPECT_EQ(cam->m_movement, vec3(1, 0, 1));
  // The input is not normalised: each full axis adds 0.75 units per second, so two give about 1.06
  // and three about 1.30.
  EXPECT_NEAR(glm::length(body->velocity()), 0.75f * std::sqrt(2.0f), 1e-3f);
  hold(key::e);
  w.step(60);
  EXPECT_NEAR(glm::length(body->velocity()), 0.75f * std::sqrt(3.0f), 1e-3f);
}

TEST_F(camera_test, the_velocity_follows_the_view_and_not_the_world) {
  // Turn right by 90 degrees: forward input now moves along +x.
  mouse_delta(vec2(90.0f / gameplay_camera::c_mouse_look_scale, 0.0f));
  hold(key::w);
  w.step(60);
  EXPECT_NEAR(body->velocity().x, 0.75f, 1e-3f);
  EXPECT_NEAR(body->velocity().z, 0.0f, 1e-3f);
}

TEST_F(camera_test, pitch_stops_at_eighty_degrees_and_reverses_at_once) {
  // Dividing by the look scale lets the tests speak in degrees; this holds for the sensitivity of
  // 10 and the uninverted axes set in SetUp.
  auto look_up = [&](float degrees) {
    mouse_delta(vec2(0.0f, degrees / gameplay_camera::c_mouse_look_scale));
    w.step(1);
  };
  look_up(70);
  EXPECT_NEAR(cam->m_rotation.y, 70.0f, 1e-3f);
  look_up(30);
  EXPECT_FLOAT_EQ(cam->m_rotation.y, 80.0f);
  // The surplus beyond 80 must be dropped, not stored. A stored sum would be 70 + 30 + 50 = 150,
  // and the 5 degrees back down would then still show 80 instead of 75.
  look_up(50);
  EXPECT_FLOAT_EQ(cam->m_rotation.y, 80.0f);
  look_up(-5);
  EXPECT_NEAR(cam->m_rotation.y, 75.0f, 1e-3f);
  EXPECT_GT(cam->transform().forward().y, 0.9f) << "a positive pitch looks up";
}

TEST_F(camera_test, clamp_angle_wraps_once_each_way) {
  // At most one full turn is added or taken off before clamping: 370 becomes 10, but 730 becomes
  // 370 and ends at the limit of 80. 100 is within a turn, so it is only clamped.
  struct {
    float in, out;
  } cases[] = {{-370, -10}, {370, 10}, {-730, -80}, {730, 80}, {100, 80}, {-100, -80}, {30, 30}};
  for (auto& c : cases) EXPECT_FLOAT_EQ(gameplay_camera::clamp_angle(c.in, -80, 80), c.out) << c.in;
}

TEST_F(camera_test, yaw_grows_past_a_full_turn_and_the_rotation_stays_right) {
  // Yaw is kept unwrapped at 400, while the direction must equal that of 400 - 360 = 40 degrees.
  mouse_delta(vec2(400.0f / gameplay_camera::c_mouse_look_scale, 0.0f));
  w.step(1);
  EXPECT_NEAR(cam->m_rotation.x, 400.0f, 1e-2f);
  vec3 f = cam->transform().forward();
  EXPECT_NEAR(f.x, std::sin(40.0f * engine::math::deg2rad), 1e-4f) << "a positive yaw turns right";
  EXPECT_NEAR(f.z, std::cos(40.0f * engine::math::deg2rad), 1e-4f);
}

TEST_F(camera_test, jitter_drifts_each_angle_by_at_most_its_range) {
  cam->m_jitter_weight = 1.0f;
  vec2 last = cam->m_rotation;
  bool moved = false;
  for (int i = 0; i < 50; ++i) {
    w.step(1);
    vec2 d = cam->m_rotation - last;
    EXPECT_LE(std::abs(d.x), 0.6f + 1e-5f);
    EXPECT_LE(std::abs(d.y), 0.6f + 1e-5f);
    // Without this flag the range checks would also pass if the jitter did nothing at all.
    moved = moved || d.x != 0.0f;
    last = cam->m_rotation;
  }
  EXPECT_TRUE(moved);
}

TEST_F(camera_test, a_gamepad_silences_keyboard_and_mouse) {
  ctl::pad_connected(true);
  hold(key::w);
  mouse_delta(vec2(200.0f, 0.0f));
  w.step(5);
  EXPECT_EQ(cam->m_movement, vec3(0.0f));
  EXPECT_EQ(cam->m_rotation, vec2(0.0f));
  // W is still held from above, so the values below must come from the pad alone.
  ctl::pad_axis_value(engine::input::pad_axis::left_y, 0.5f);
  ctl::pad_button_event(engine::input::pad_button::dpad_up, true);
  ctl::pad_button_event(engine::input::pad_button::right_shoulder, true);
  ctl::pad_axis_value(engine::input::pad_axis::right_x, 1.0f);
  w.step(1);
  // Forward is 0.5 from the stick plus 1 from the d-pad, cut from 1.5 to 1; the right shoulder
  // gives the -1. This is the raw input, so one frame shows it in full, unlike the smoothed
  // m_movement.
  EXPECT_EQ(cam->m_movementInput, vec3(0, -1, 1)) << "stick and d-pad add up, clamped to 1";
  EXPECT_NEAR(cam->m_rotation.x, 35.0f * 0.02f, 1e-5f) << "the right stick turns 35 degrees a second";
}

TEST_F(camera_test, touch_input_reads_the_stick_the_buttons_and_the_look_area) {
  cam->b_useMobile = true;
  auto* stick = engine::world::instance().find("/knob")->get_component<pellimor::stick_controller>();
  auto* up = engine::world::instance().find("/up")->get_component<pellimor::up_down_button>();
  auto* down = engine::world::instance().find("/down")->get_component<pellimor::up_down_button>();
  // The control fields are written directly, so no pointer events are needed. Stick x goes to
  // sideways and stick y to forward, and 0.6 and 0.8 have length 1, the longest the stick gives.
  stick->m_direction = vec2(0.6f, 0.8f);
  up->m_is_pressed = down->m_is_pressed = true;
  hold(key::s);  // the keyboard is not read on touch
  w.step(1);
  EXPECT_EQ(cam->m_movementInput, vec3(0.6f, 1.0f, 0.8f)) << "with both buttons held the camera rises";
  EXPECT_LE(glm::length(vec2(cam->m_movementInput.x, cam->m_movementInput.z)), 1.0f + 1e-6f);
}

TEST_F(camera_test, the_aiming_ray_starts_at_the_physics_position) {
  // No step follows, so the ray has to take its origin from the body rather than wait for a later
  // frame.
  body->set_position({1, 2, 3});
  auto r = cam->get_ray_from_cam_centre();
  EXPECT_EQ(r.origin, vec3(1, 2, 3));
  EXPECT_NEAR(glm::length(r.direction), 1.0f, 1e-6f);
}

}  // namespace

namespace {

// Desktop mouse look at the default option turns the view about as far as the pointer went:
// on a 720-line window with the 70-degree view, one pixel of mouse is about one pixel of view.
TEST_F(camera_test, default_mouse_look_moves_the_view_about_as_far_as_the_mouse) {
  ASSERT_EQ(pellimor::game_options::s_look_sensitivity, 10);
  mouse_delta(vec2(100.0f, 0.0f));
  w.step(1);
  // One pixel is 70 / 720, about 0.097 degrees, so the limits below accept a turn of roughly 8.3
  // to 12.2 degrees for 100 pixels of mouse.
  const float view_pixels = cam->m_rotation.x / (70.0f / 720.0f);
  EXPECT_GT(view_pixels, 85.0f);
  EXPECT_LT(view_pixels, 125.0f);
}

}  // namespace
