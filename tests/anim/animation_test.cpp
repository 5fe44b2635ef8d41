/*
 * Plays clips from the test data on a small rig and compares the posed transforms with values
 * worked out from the frame count. The fixture builds a parent with two children, box and head,
 * and adds three clips to the parent's animation component, whose tracks reach the children by
 * name. Tests start a state, step the world by fixed frames, then read both the state and the
 * transforms. The remaining tests load, parse or sample clips directly, or build the component
 * from scene JSON. Stepping is what moves time on, so each expected number depends on the exact
 * count of frames.
 */
#include <gtest/gtest.h>

#include "platform/anim/animation.hpp"
#include "platform/app/headless_world.hpp"
#include "platform/io/resources.hpp"
#include "platform/scene/data_error.hpp"
#include "platform/scene/world.hpp"

using engine::animation;
using engine::animation_wrap;
using engine::vec3;

namespace {

constexpr float dt = 0.02f;

struct anim : ::testing::Test {
  static void SetUpTestSuite() { engine::resources::add_root_front(PELLIMOR_TEST_DATA); }
  // A new fixture, and so a new world, is made for each test; the raw pointers below refer to
  // objects in it and are valid only for that test.
  engine::headless_world w{{.frame_time = dt}};
  engine::scene_object* rig = nullptr;
  engine::transform* box = nullptr;
  engine::transform* head = nullptr;
  animation* a = nullptr;
  void SetUp() override {
    rig = &w.create("rig");
    auto& b = w.create("box");
    auto& h = w.create("head");
    b.transform().set_parent(&rig->transform());
    h.transform().set_parent(&rig->transform());
    box = &b.transform();
    head = &h.transform();
    a = rig->add_component<animation>();
    for (auto* name : {"slide", "rise", "spin"}) a->add_clip(name);
  }
};

// A state started before a frame is sampled at its start time in that frame and advances from
// the next one: after n frames it has run (n - 1) frame times.
TEST_F(anim, loop_clip_follows_the_clock_and_wraps) {
  a->play("slide");
  // 26 frames make 25 * 0.02 = 0.5 s, and slide moves the box 10 units along x in its 1 s.
  w.step(26);
  EXPECT_NEAR(a->state("slide").time, 0.5f, 1e-4f);
  EXPECT_NEAR(box->local_position().x, 5.0f, 1e-3f);
  w.step(50);
  // The state's time is not wrapped, only the sampled pose: 1.5 lengths played shows the pose at
  // 0.5, so x is 5 again.
  EXPECT_NEAR(a->state("slide").normalized_time(), 1.5f, 1e-3f);
  EXPECT_NEAR(box->local_position().x, 5.0f, 1e-2f);
  EXPECT_TRUE(a->is_playing("slide"));
}

struct wrap_case {
  animation_wrap wrap;
  float expected_y;
  bool still_playing;
};

TEST_F(anim, wrap_modes_past_the_end) {
  // At 1.2 s the loop has wrapped to 0.2 s, giving 2, and ping-pong is on its way back at 0.8 s,
  // giving 8. Both once and clamp_forever show the last pose, 10, but only the second still counts
  // as playing.
  const wrap_case cases[] = {
      {animation_wrap::once, 10.0f, false},
      {animation_wrap::clamp_forever, 10.0f, true},
      {animation_wrap::loop, 2.0f, true},
      {animation_wrap::ping_pong, 8.0f, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.wrap));
    // Looping and clamped states are still playing after their case, and play would not rewind
    // them, so each case has to stop first.
    a->stop();
    // Clears the pose of the previous case. Otherwise clamp_forever could pass on the 10 that once
    // left behind.
    box->set_local_position(vec3(0.0f));
    a->state("rise").wrap_mode = c.wrap;
    a->play("rise");
    w.step(61);  // 1.2 s into a 1 s clip
    EXPECT_NEAR(box->local_position().y, c.expected_y, 1e-2f);
    EXPECT_EQ(a->is_playing("rise"), c.still_playing);
  }
}

TEST_F(anim, once_clip_ends_on_its_last_pose_and_rewinds) {
  a->play("rise");
  // 51 * 0.02 = 1.02 s, just past the end of the 1 s clip. The time goes back to 0, yet the
  // transforms keep the last pose.
  w.step(52);
  EXPECT_FALSE(a->is_playing());
  EXPECT_EQ(a->state("rise").time, 0.0f);
  EXPECT_NEAR(head->local_scale().x, 3.0f, 1e-4f);
  // Playing it again starts over.
  a->play("rise");
  w.step(26);
  EXPECT_NEAR(box->local_position().y, 5.0f, 1e-3f);
}

TEST_F(anim, speed_scales_time_but_not_length) {
  a->state("slide").speed = 2.0f;
  a->play("slide");
  // 10 frame times are 0.2 s, doubled by the speed to 0.4 s of clip time, hence x = 4.
  w.step(11);
  EXPECT_NEAR(box->local_position().x, 4.0f, 1e-3f);
  a->state("slide").speed = 0.5f;
  EXPECT_FLOAT_EQ(a->state("slide").length(), 1.0f);
}

TEST_F(anim, play_does_not_rewind_a_playing_state) {
  a->play("slide");
  w.step(11);
  a->play("slide");
  // 0.20 s before the second play plus one frame gives 0.22; a rewind would have lost the 0.20.
  w.step(1);
  EXPECT_NEAR(a->state("slide").time, 0.22f, 1e-4f);
}

TEST_F(anim, cross_fade_blends_then_stops_the_old_state) {
  a->play("slide");
  w.step(1);
  a->cross_fade("rise", 0.2f);
  EXPECT_TRUE(a->is_playing("rise"));
  EXPECT_TRUE(a->is_playing("slide"));
  // Five frames are 0.1 s, half of the 0.2 s fade. The weight already moves in the first frame,
  // whereas a newly started state's time does not.
  w.step(5);
  auto& s = a->state("slide");
  auto& r = a->state("rise");
  EXPECT_NEAR(s.weight, 0.5f, 1e-4f);
  EXPECT_NEAR(r.weight, 0.5f, 1e-4f);
  // Both clips drive the box: each contributes by its weight.
  EXPECT_NEAR(box->local_position().x, s.weight * 10.0f * s.time, 1e-3f);
  EXPECT_NEAR(box->local_position().y, r.weight * 10.0f * r.time, 1e-3f);
  // Completes the fade: the old state is stopped and no longer adds to x, and the new one has full
  // weight.
  w.step(5);
  EXPECT_FALSE(a->is_playing("slide"));
  EXPECT_FLOAT_EQ(r.weight, 1.0f);
  EXPECT_NEAR(box->local_position().x, 0.0f, 1e-5f);
  EXPECT_NEAR(box->local_position().y, 10.0f * r.time, 1e-3f);
}

TEST_F(anim, a_track_only_the_old_clip_has_returns_to_the_rest_pose) {
  // This is the rest rotation the head must come back to, since slide has no track for it.
  head->set_local_rotation(engine::math::identity);
  a->play("spin");
  w.step(26);  // head turned 90 degrees
  a->cross_fade("slide", 0.1f);
  // 0.04 s of a 0.1 s fade, so the old clip still holds part of the head's turn. The five frames
  // after that take it past the end.
  w.step(2);
  vec3 f = head->local_rotation() * vec3(0, 0, 1);
  EXPECT_GT(f.x, 0.1f);  // part way back
  w.step(5);
  EXPECT_FALSE(a->is_playing("spin"));
  vec3 rest = head->local_rotation() * vec3(0, 0, 1);
  EXPECT_NEAR(rest.z, 1.0f, 1e-4f);
}

// The keys reach 360 degrees in 2 s. Interpolating the angles passes through 90 and 180, while
// quaternions of the two end keys would describe the same orientation and show no turn.
TEST_F(anim, euler_keys_turn_the_long_way) {
  a->play("spin");
  w.step(26);  // 0.5 s of 2 s: 90 degrees
  vec3 f = head->local_rotation() * vec3(0, 0, 1);
  EXPECT_NEAR(f.x, 1.0f, 1e-3f);
  w.step(25);  // 1 s: 180 degrees
  f = head->local_rotation() * vec3(0, 0, 1);
  EXPECT_NEAR(f.z, -1.0f, 1e-3f);
}

TEST_F(anim, quaternion_keys_turn_the_short_way_and_normalised_time_seeks) {
  a->add_clip("turn");
  a->play("turn");
  a->state("turn").set_normalized_time(0.5f);
  // Applies the pose at once, without a frame, so the time set above is sampled exactly.
  a->sample();
  vec3 f = head->local_rotation() * vec3(0, 0, 1);
  EXPECT_NEAR(f.x, 0.70710678f, 1e-4f);  // 45 degrees
  EXPECT_NEAR(f.z, 0.70710678f, 1e-4f);
}

TEST(anim_clip, every_clip_asset_loads) {
  for (const auto& path : engine::resources::list("anims", ".json")) {
    // Caught per path, so one broken asset is reported and the remaining ones are still checked.
    try {
      EXPECT_GT(engine::animation_clip::load(path).length(), 0.0f) << path;
    } catch (const engine::data_error& e) {
      ADD_FAILURE() << e.what();
    }
  }
}

TEST(anim_clip, smooth_keys_follow_the_neighbours_slopes) {
  using clip = engine::animation_clip;
  std::vector<clip::vec3_key> keys{{0, vec3(0)}, {1, vec3(1)}, {2, vec3(4)}};
  EXPECT_NEAR(clip::sample(keys, 0.5f, false).x, 0.5f, 1e-6f);
  // The straight line gives 0.5. A cubic with slope 0 at the first key and (4 - 0) / 2 = 2 at the
  // middle one gives 0.5 - 0.125 * 2 = 0.25.
  EXPECT_NEAR(clip::sample(keys, 0.5f, true).x, 0.25f, 1e-6f);
  EXPECT_NEAR(clip::sample(keys, 1.0f, true).x, 1.0f, 1e-6f);
  EXPECT_EQ(clip::sample(keys, -1.0f, true).x, 0.0f);
  EXPECT_EQ(clip::sample(keys, 9.0f, true).x, 4.0f);
}

TEST_F(anim, missing_and_broken_clips_are_data_errors_naming_the_path) {
  try {
    engine::animation_clip::load("not_a_clip");
    ADD_FAILURE() << "loaded";
  } catch (const engine::data_error& e) {
    EXPECT_NE(std::string(e.what()).find("anims/not_a_clip"), std::string::npos) << e.what();
  }
  // Among these are a position key with three numbers instead of four, a rotation track mixing
  // four-number Euler keys with five-number quaternion keys, a zero quaternion, which has no
  // direction to normalise to, and 1e39, which is beyond the range of float.
  const char* broken[] = {
      R"({"tracks": [{"path": "box", "position": [[0, 1, 2]]}]})",
      R"({"wrap": "sometimes", "tracks": []})",
      R"({"wrap": ["loop"], "tracks": []})",
      R"({"tracks": [{"path": [[0, 1, 1, 1]]}]})",
      R"({"length": -1, "tracks": []})",
      R"({"tracks": [{"rotation": [[0, 0, 0, 0], [1, 0, 0, 0, 1]]}]})",
      R"({"tracks": [{"rotation": [[0, 0, 0, 0, 0]]}]})",
      R"({"tracks": [{"position": [[0, 1e39, 0, 0]]}]})",
      R"([1, 2])",
  };
  for (const char* doc : broken) {
    try {
      engine::animation_clip::parse(nlohmann::json::parse(doc), "anims/broken");
      ADD_FAILURE() << doc;
    } catch (const engine::data_error& e) {
      EXPECT_NE(std::string(e.what()).find("anims/broken"), std::string::npos) << e.what();
    }
  }
  EXPECT_THROW(a->play("not_added"), engine::data_error);
}

TEST_F(anim, scene_component_plays_its_default_clip) {
  w.load_scene_json({{"objects",
                      {{{"name", "prop"},
                        {"components", {{{"type", "animation"}, {"m_clip", "slide"}, {"m_clips", {"rise"}}}}},
                        {"children", {{{"name", "box"}}}}}}}});
  auto* prop = engine::world::instance().find("/prop");
  ASSERT_NE(prop, nullptr);
  auto* anim_c = prop->get_component<animation>();
  ASSERT_NE(anim_c, nullptr);
  // The default clip becomes a state as well, next to the one listed in m_clips, and it starts
  // without a call to play.
  EXPECT_EQ(anim_c->states().size(), 2u);
  w.step(26);
  EXPECT_TRUE(anim_c->is_playing("slide"));
  EXPECT_NEAR(prop->transform().find("box")->local_position().x, 5.0f, 1e-3f);
}

TEST_F(anim, scene_naming_a_missing_clip_fails_with_object_and_path) {
  try {
    w.load_scene_json({{"objects", {{{"name", "prop"}, {"components", {{{"type", "animation"}, {"m_clips", {"nope"}}}}}}}}},
                      "clip_scene");
    ADD_FAILURE() << "loaded";
  } catch (const engine::data_error& e) {
    std::string m = e.what();
    EXPECT_NE(m.find("anims/nope"), std::string::npos) << m;
    // The message needs both parts: the clip path says what is absent, the object path says which
    // scene entry asked for it.
    EXPECT_NE(m.find("/prop"), std::string::npos) << m;
  }
}

}  // namespace
