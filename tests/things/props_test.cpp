// The ears', eyes' and scallop's controllers on their templates.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/anim/animation.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/time.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/scene/scene_object.hpp"
#include "things/ear_anim_controller.hpp"
#include "things/eye_rotation_controller.hpp"
#include "things/scallop_trigger.hpp"
#include "things/thing.hpp"
#include "things_fixture.hpp"

namespace {

using engine::quat;
using engine::vec3;
using nlohmann::json;

TEST(ear_anim_controller, each_ear_starts_its_idle_at_its_own_moment_and_speed) {
  test::things_level level;
  std::vector<engine::animation*> ears;
  for (int i = 0; i < 8; ++i)
    ears.push_back(level.make("things/ear", vec3(static_cast<float>(i), 0, 0)).get_component<engine::animation>());
  // The length at normal speed, which is the longest any ear may wait before it begins.
  const float length = ears[0]->state("ear_anim_idle").length();
  std::vector<float> started(ears.size(), -1.0f);
  // Runs slightly past the longest wait. The times count from the first step as zero, and an ear
  // that has not started keeps its -1, which fails the check below.
  for (int f = 0; f * test::things_level::c_step <= length + 0.1; ++f) {
    level.step();
    for (std::size_t i = 0; i < ears.size(); ++i)
      if (started[i] < 0 && ears[i]->is_playing("ear_anim_idle")) started[i] = static_cast<float>(f * test::things_level::c_step);
  }
  std::vector<float> speeds;
  for (std::size_t i = 0; i < ears.size(); ++i) {
    EXPECT_GE(started[i], 0.0f) << "ear " << i << " never started within the clip's length";
    const float s = ears[i]->state("ear_anim_idle").speed;
    EXPECT_GE(s, 0.45f);
    EXPECT_LE(s, 1.0f);
    speeds.push_back(s);
  }
  // Sorting loses track of which ear had which value, but only the spread between the first and
  // the last is wanted.
  std::sort(started.begin(), started.end());
  std::sort(speeds.begin(), speeds.end());
  EXPECT_GT(started.back() - started.front(), 0.2f) << "the ears start in step";
  EXPECT_GT(speeds.back() - speeds.front(), 0.05f) << "the ears wiggle at one speed";
}

// The endoscope: a kinematic body with the gameplay camera on it.
engine::scene_object& endoscope(test::things_level& level, const vec3& at) {
  return level.make_json({{"name", "3d_camera"},
                          {"layer", 8},
                          {"position", {at.x, at.y, at.z}},
                          {"components", json::array({{{"type", "rigid_body"}, {"m_is_kinematic", true}, {"m_use_gravity", false}},
                                                      {{"type", "sphere_collider"}, {"m_radius", 0.2}},
                                                      {{"type", "camera"}},
                                                      {{"type", "gameplay_camera"}, {"b_useMobile", false}}})}});
}

// The smallest turn from one orientation to the other. A quaternion and its negative are the same
// rotation, hence the absolute value, and rounding could push the product above one, where acos
// has no answer. The product gives half the angle: for a quarter turn it is 0.707, acos gives 45
// degrees, and doubling makes 90.
float degrees_between(const quat& a, const quat& b) {
  const float d = std::min(1.0f, std::fabs(glm::dot(a, b)));
  return glm::degrees(2.0f * std::acos(d));
}

// A target with all four parts zero means that the eye has not aimed yet. No real rotation looks
// like that, as even the identity has a w of one.
bool aimed(const quat& q) { return q.w != 0.0f || q.x != 0.0f || q.y != 0.0f || q.z != 0.0f; }

// Eyes looking along +z at distance d on a ring round the camera, each seeing it side on.
struct eye_ring {
  std::vector<pellimor::eye_rotation_controller*> eyes;
  // Taken as each eye is made, before any step can turn it.
  std::vector<quat> start;
  std::vector<float> first_turn;  // degrees the first aim turns each eye through; -1 until then
  eye_ring(test::things_level& level, float d, int n) {
    for (int i = 0; i < n; ++i) {
      // Spaces the eyes evenly round the circle; with four of them they stand at 0, 90, 180 and
      // 270 degrees.
      const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(n);
      auto& o = level.make("things/eye", vec3(d * std::cos(a), d * std::sin(a), 0));
      eyes.push_back(o.get_component<pellimor::eye_rotation_controller>());
      start.push_back(o.transform().rotation());
    }
    first_turn.assign(eyes.size(), -1.0f);
  }
  // To be called after every step. Only the first aim is recorded, and if steps were skipped a
  // later aim could be taken for it and give too large a turn.
  void watch() {
    for (std::size_t i = 0; i < eyes.size(); ++i)
      if (first_turn[i] < 0 && aimed(eyes[i]->m_target_rot)) first_turn[i] = degrees_between(start[i], eyes[i]->m_target_rot);
  }
};

TEST(eye_rotation_controller, never_turns_while_the_camera_is_beyond_fifteen_units) {
  test::things_level level;
  endoscope(level, vec3(0));
  eye_ring ring(level, 20.0f, 4);
  // Eight seconds is well over the three within which a nearer eye makes its first aim, so an eye
  // that reacted at this distance would be caught.
  level.world.step_seconds(8.0);
  for (std::size_t i = 0; i < ring.eyes.size(); ++i) {
    EXPECT_FALSE(aimed(ring.eyes[i]->m_target_rot));
    EXPECT_LT(degrees_between(ring.start[i], ring.eyes[i]->m_rb->rotation()), 1e-3f);
  }
}

TEST(eye_rotation_controller, turns_part_of_the_way_per_aim_less_the_nearer_the_camera) {
  // The camera is 90 degrees off each eye's gaze. At 14 units the wobble is slight and an aim
  // goes at most 0.6 of the way (57 degrees of 90); at 3 units the wobble is wide but an aim
  // goes at most 0.2 of the way, which can never exceed 28 degrees.
  test::things_level level;
  endoscope(level, vec3(0));
  eye_ring far_ring(level, 14.0f, 12);
  eye_ring near_ring(level, 3.0f, 12);
  // 200 steps of 0.02 s make four seconds, one more than the eyes need.
  for (int f = 0; f < 200; ++f) {  // every eye aims within 3 s
    level.step();
    far_ring.watch();
    near_ring.watch();
  }
  for (float t : far_ring.first_turn) {
    // The lower bounds here and below also fail an eye that never aimed, whose entry is still -1.
    EXPECT_GT(t, 6.0f);
    EXPECT_LT(t, 57.5f);
  }
  for (float t : near_ring.first_turn) {
    EXPECT_GT(t, 0.0f);
    EXPECT_LT(t, 28.2f);
  }
}

TEST(eye_rotation_controller, comes_to_stare_at_a_camera_that_stays_near) {
  test::things_level level;
  endoscope(level, vec3(0));
  // Far enough for the wobble to stay within two degrees.
  auto& o = level.make("things/eye", vec3(14.5f, 0, 0));
  // Each aim covers only part of what is left, so the gaze closes in over many of them and needs
  // this long.
  level.world.step_seconds(30.0);
  const vec3 gaze = o.transform().rotation() * vec3(0, 0, 1);
  // The camera lies towards -x from the eye. Six degrees allows for the wobble and for the last
  // bit of turn still to go.
  EXPECT_GT(glm::dot(gaze, vec3(-1, 0, 0)), std::cos(glm::radians(6.0f)));
}

// A scallop on the floor, its pearl in the lid, the volume in front of it, and a body to swim in.
struct scallop_scene {
  // The members are initialised in the order they are written and many use earlier ones: the pearl
  // is placed from the lid, the lid is found under the shell, and all need the level. Moving one
  // up would use something not yet made.
  test::things_level level;
  engine::scene_object& shell = level.make("things/scallop", vec3(0), engine::math::angle_axis(180.0f, vec3(0, 1, 0)));
  engine::transform* lid = shell.transform().find("scallop_lid");
  engine::transform* open = shell.transform().find("scallop_lid_open");
  // The place is given in the lid's own space, so the pearl sits in the lid however the shell is
  // turned.
  pellimor::thing& pearl = level.make_thing("things/pearl", lid->transform_point(vec3(0, 0, 0.17f)));
  engine::scene_object& volume = level.make_json(
      {{"name", "scallop_trigger"},
       {"layer", 10},
       {"position", {0, 0.1, -0.3}},
       {"components", json::array({{{"type", "rigid_body"}, {"m_is_kinematic", true}, {"m_use_gravity", false}},
                                   {{"type", "sphere_collider"}, {"m_is_trigger", true}, {"m_radius", 0.5}},
                                   {{"type", "audio_source"}, {"m_clip", "sounds/scallop_open"}, {"m_play_on_awake", false}},
                                   {{"type", "audio_controller"}},
                                   {{"type", "scallop_trigger"}}})},
       {"children", json::array({{{"name", "pearl_particles"}, {"template", "particles/pearl_sparkle"}}})}});
  pellimor::scallop_trigger* trigger = volume.get_component<pellimor::scallop_trigger>();
  engine::scene_object& swimmer = level.make_json(
      {{"name", "swimmer"},
       {"layer", 8},
       {"position", {0, 0.1, -5}},
       {"components", json::array({{{"type", "rigid_body"}, {"m_is_kinematic", true}, {"m_use_gravity", false}},
                                   {{"type", "sphere_collider"}, {"m_radius", 0.2}}})}});
  vec3 pearl_rest{0.0f};

  scallop_scene() {
    // The trigger's references are filled in by hand, and this must come before the first step so
    // that it never runs without them.
    trigger->m_scallop_tr = lid;
    trigger->m_target_tr = open;
    trigger->m_scallop_top = &pearl;
    trigger->m_pearl_particles = volume.transform().find("pearl_particles")->game_object().get_component<engine::particle_system>();
    level.step();
    // Read after the step, as the pearl's resting place to measure its rise from.
    pearl_rest = pearl.m_start_position;
  }
  void swim(const vec3& to) { swimmer.get_component<engine::rigid_body>()->set_position(to); }
  void swim_in() { swim(vec3(0, 0.1f, -0.3f)); }
  // Five units away, far outside the volume's radius of 0.5 plus the swimmer's 0.2.
  void swim_out() { swim(vec3(0, 0.1f, -5)); }
  // Steps until the lid is open; the number of physics steps it took.
  int steps_until_open(int limit) {
    // Always takes at least one step before looking, so a lid that is already open gives 1. Gives
    // -1 if the limit is reached first.
    for (int i = 1; i <= limit; ++i) {
      level.step();
      if (trigger->m_state == pellimor::scallop_trigger::c_open) return i;
    }
    return -1;
  }
};

TEST(scallop_trigger, swimming_in_opens_the_lid_over_exactly_five_seconds_and_the_pearl_rides_up_with_it) {
  scallop_scene s;
  // Both orientations are copied while the lid is still shut, because the lid's own changes as it
  // opens.
  const quat closed = s.lid->rotation(), target = s.open->rotation();
  s.level.step(20);
  EXPECT_EQ(s.trigger->m_state, pellimor::scallop_trigger::c_closed) << "nothing came near";
  s.swim_in();
  s.level.step();
  ASSERT_EQ(s.trigger->m_state, pellimor::scallop_trigger::c_opening);
  const float started = s.trigger->m_start_time;
  EXPECT_TRUE(s.volume.get_component<engine::audio_source>()->is_playing());
  EXPECT_TRUE(s.trigger->m_pearl_particles->is_playing());
  // Halfway: half the turn, and the pearl has risen off the closed shell.
  s.level.step(125);
  // 125 steps of 0.02 s have passed since the entry was noticed.
  EXPECT_NEAR(engine::time::now() - started, 2.5f, 1e-4f);
  EXPECT_LT(degrees_between(s.lid->rotation(), engine::math::lerp(closed, target, 0.5f)), 0.05f);
  EXPECT_GT(s.pearl.m_start_position.y, s.pearl_rest.y + 0.02f);
  // 250 steps of 0.02 s from the entry.
  EXPECT_EQ(s.steps_until_open(200), 125);
  EXPECT_NEAR(engine::time::now() - started, 5.0f, 1e-4f);
  EXPECT_LT(degrees_between(s.lid->rotation(), target), 0.01f);
  // On the open lid, as far from its hinge as it was closed.
  const vec3 hinge = s.lid->position();
  EXPECT_NEAR(glm::length(s.pearl.m_start_position - hinge), glm::length(s.pearl_rest - hinge), 1e-4f);
  // Takes the pearl's offset from the hinge, undoes the closed orientation and applies the open
  // one. The pearl must end exactly where it would be if it were fixed to the lid.
  EXPECT_LT(glm::length(s.pearl.m_start_position - (hinge + target * (engine::math::inverse(closed) * (s.pearl_rest - hinge)))), 1e-4f);
  s.level.step(100);
  EXPECT_EQ(s.trigger->m_state, pellimor::scallop_trigger::c_open) << "it stays open";
  EXPECT_LT(degrees_between(s.lid->rotation(), target), 0.01f);
}

TEST(scallop_trigger, a_second_entry_neither_restarts_an_opening_nor_closes_an_open_scallop) {
  scallop_scene s;
  s.swim_in();
  s.level.step();
  const float started = s.trigger->m_start_time;
  s.swim_out();
  s.level.step(50);
  s.swim_in();
  s.level.step();
  EXPECT_EQ(s.trigger->m_start_time, started);
  EXPECT_EQ(s.trigger->m_state, pellimor::scallop_trigger::c_opening);
  // The opening takes 250 steps in all. 50 went by with the swimmer outside and one with it back
  // in, which leaves 199; a restarted opening would need the full count again.
  EXPECT_EQ(s.steps_until_open(300), 250 - 51);
  const quat open = s.lid->rotation();
  s.swim_out();
  // A few steps outside and then inside give the exit and the new entry time to be noticed.
  s.level.step(5);
  s.swim_in();
  s.level.step(5);
  EXPECT_EQ(s.trigger->m_state, pellimor::scallop_trigger::c_open);
  EXPECT_EQ(s.trigger->m_start_time, started);
  EXPECT_LT(degrees_between(s.lid->rotation(), open), 1e-3f);
}

}  // namespace
