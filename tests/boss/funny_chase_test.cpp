#include <cmath>

#include <gtest/gtest.h>

#include "audio/audio_controller.hpp"
#include "boss/funny_5_2.hpp"
#include "boss/funny_5_3.hpp"
#include "boss/funny_trigger_state_setter.hpp"
#include "boss_fixture.hpp"
#include "frame/clip_names.hpp"
#include "frame/help_lib.hpp"
#include "frame/physics_layers.hpp"
#include "platform/anim/animation.hpp"
#include "platform/core/time.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/scene/transform.hpp"

namespace {

using engine::vec3;
using pellimor::funny_5_2;
namespace help_lib = pellimor::help_lib;
using test::spy_instancer;

const std::string& clip(int i) { return help_lib::s_clown_clips[static_cast<std::size_t>(i)]; }

// A bare monster: a kinematic body that the test moves with the movement toolkit.
struct bare : ::testing::Test {
  test::boss_stage stage;
  pellimor::funny_base* f = nullptr;
  void SetUp() override {
    auto& o = stage.world.create("funny");
    o.add_component<engine::rigid_body>()->set_is_kinematic(true);
    f = o.add_component<pellimor::funny_base>();
    stage.step();
  }
};

TEST_F(bare, moves_towards_a_point_without_overshoot_and_reports_arrival_one_step_after_coming_near) {
  struct leg {
    float distance, speed;
    int true_on_call;  // the step that starts within 0.05
  } legs[] = {{1.0f, 4.0f, 13}, {0.3f, 3.0f, 6}, {0.04f, 3.0f, 1}, {2.005f, 0.5f, 197}};
  for (const auto& l : legs) {
    f->m_rigidbody->set_position(vec3(0, 0, 0));
    const vec3 target(0, 0, l.distance);
    int call = 0;
    bool arrived = false;
    float furthest = 0.0f;
    while (!arrived && call < 400) {
      arrived = f->move_towards_position(target, l.speed);
      ++call;
      stage.step();
      furthest = std::max(furthest, f->m_rigidbody->position().z);
    }
    EXPECT_EQ(call, l.true_on_call) << l.distance << " at " << l.speed;
    EXPECT_LE(furthest, l.distance + 1e-5f);
    // The step that reports arrival moves at most one step more: the body ends near enough.
    EXPECT_NEAR(f->m_rigidbody->position().z, l.distance, 0.05f);
  }
}

TEST_F(bare, goes_through_a_position_list_dropping_each_point_reached) {
  std::vector<vec3> list{vec3(0, 0, 0.2f), vec3(0.2f, 0, 0.2f), vec3(0.2f, 0, 0.5f)};
  f->m_rigidbody->set_position(vec3(0));
  int calls = 0;
  std::vector<std::size_t> sizes;
  while (calls < 100) {
    const bool done = f->move_through_position_list(list, 3.0f);
    stage.step();
    ++calls;
    if (sizes.empty() || sizes.back() != list.size()) sizes.push_back(list.size());
    if (done) break;
  }
  EXPECT_TRUE(list.empty());
  EXPECT_EQ(sizes, (std::vector<std::size_t>{3, 2, 1, 0}));
  EXPECT_NEAR(glm::length(f->m_rigidbody->position() - vec3(0.2f, 0, 0.5f)), 0.0f, 1e-5f);
  // Steps of 0.06: 3 + 1 to the first point, 3 + 1 to the second, 5 + 1 to the last.
  EXPECT_EQ(calls, 14);
}

TEST_F(bare, turns_to_face_back_along_the_path_between_waypoints) {
  // The waypoints look along +z; at one of them the monster turns to look down -z.
  f->m_rigidbody->set_position(vec3(0, 0, 5));
  f->m_rigidbody->set_rotation(engine::math::look_rotation(vec3(1, 0, 0)));
  for (int i = 0; i < 150; ++i) {
    f->rotate_to_match_reverse_wp_direction(4.0f);
    stage.step();
  }
  const vec3 fwd = f->m_rigidbody->rotation() * vec3(0, 0, 1);
  EXPECT_LT(fwd.z, -0.999f);
  // A bend: the second waypoint turns right; halfway between, the monster looks back and left.
  auto* wp = engine::world::instance().find("/waypoints/wp_3");
  ASSERT_NE(wp, nullptr);
  wp->transform().set_rotation(engine::math::look_rotation(vec3(1, 0, 0)));
  f->m_rigidbody->set_position(vec3(0, 0, 6.9f));  // 0.6 from wp_3 (z 7.5), 1.9 from wp_2
  for (int i = 0; i < 150; ++i) {
    f->rotate_to_match_reverse_wp_direction(4.0f);
    stage.step();
  }
  const vec3 bent = f->m_rigidbody->rotation() * vec3(0, 0, 1);
  EXPECT_LT(bent.x, -0.5f);
  EXPECT_LT(bent.z, -0.2f);
}

TEST(funny_triggers, fire_once_on_the_trigger_layer_and_switch_themselves_off) {
  test::boss_stage stage;
  auto& f = stage.chase();
  auto& t = stage.trigger("funny_trigger_state_setter", 3.0f, 4);
  stage.step();
  EXPECT_EQ(t.layer(), pellimor::physics_layers::tutorial_trigger());
  auto* col = t.get_component<engine::collider>();
  ASSERT_NE(col, nullptr);
  EXPECT_TRUE(col->is_trigger());
  EXPECT_EQ(t.get_component<pellimor::funny_trigger_state_setter>()->m_funny, &f);
  EXPECT_EQ(f.m_state, -1);
  stage.camera->transform().set_position(vec3(0, 0, 3));
  stage.step(2);
  EXPECT_FALSE(t.active_self());
  EXPECT_NE(f.m_state, -1);
  // In and out again: the spent trigger does nothing more.
  f.m_state = 3;
  stage.camera->transform().set_position(vec3(0, 0, 0));
  stage.step(2);
  stage.camera->transform().set_position(vec3(0, 0, 3));
  stage.step(2);
  EXPECT_EQ(f.m_state, 3);
}

TEST(funny_triggers, the_mood_setter_makes_the_fighting_monster_roar) {
  test::boss_stage stage;
  auto& f = stage.fight();
  auto& t = stage.trigger("funny_trigger_anim_state_setter", 3.0f, 1);
  stage.step();
  EXPECT_EQ(f.m_anim_state, 0);
  stage.camera->transform().set_position(vec3(0, 0, 3));
  stage.step(2);
  EXPECT_EQ(f.m_anim_state, 1);
  EXPECT_FALSE(t.active_self());
}

TEST(funny_5_2, charges_roars_bites_retreats_chews_then_flees_showing_the_second_bites_once) {
  test::boss_stage stage;
  auto& f = stage.chase();
  stage.step();
  ASSERT_NE(f.m_anim, nullptr);
  ASSERT_NE(f.m_roar1_sound, nullptr);
  ASSERT_NE(f.m_runup_sound, nullptr);
  ASSERT_NE(f.m_chewing_sound, nullptr);
  EXPECT_FLOAT_EQ(f.m_bite_clip_length, f.m_anim->state(clip(1)).length());
  EXPECT_EQ(f.m_retreat_list_0.size(), 5u);
  EXPECT_EQ(f.m_retreat_list_1.size(), 4u);
  EXPECT_EQ(f.m_bite_instancer_0.size(), 2u);
  EXPECT_EQ(f.m_bite_instancer_1.size(), 3u);

  // Waiting: nothing moves.
  const vec3 start = f.m_rigidbody->position();
  stage.step(20);
  EXPECT_EQ(f.m_state, -1);
  EXPECT_NEAR(glm::length(f.m_rigidbody->position() - start), 0.0f, 1e-5f);

  // The charge: 15 units at 4 per second, sniffing, galloping.
  f.m_state = 0;
  stage.step(2);
  EXPECT_TRUE(f.m_anim->is_playing(clip(0)));
  EXPECT_TRUE(f.m_runup_sound->m_is_playing);
  float nearest = 1e9f;
  while (f.m_state == 0 && engine::time::now() < 30.0f) {
    stage.step();
    nearest = std::min(nearest, f.m_rigidbody->position().z);
  }
  ASSERT_EQ(f.m_state, 1);
  EXPECT_GE(nearest, 5.0f - 1e-4f);  // never past the end of the charge
  const float roar_start = f.m_anim_start_time;
  EXPECT_TRUE(spy_instancer::s_log.empty());

  // The roar sound once 22.2 % of the roar has played; the bite 0.366 s before its end.
  float roar_sound_at = -1.0f;
  while (f.m_state == 1 && engine::time::now() < roar_start + 5.0f) {
    stage.step();
    if (roar_sound_at < 0.0f && f.m_roar1_sound->m_is_playing) roar_sound_at = engine::time::now() - roar_start;
  }
  const float len = f.m_bite_clip_length;
  EXPECT_GE(roar_sound_at, 0.222f * len - 1e-4f);
  EXPECT_LT(roar_sound_at, 0.222f * len + 0.041f);
  ASSERT_EQ(spy_instancer::s_log, (std::vector<std::string>{"blood_bite_0", "fang_bite_0"}));
  const float bite_at = spy_instancer::s_times[0] - roar_start;
  EXPECT_GE(bite_at, len - 0.366f - 1e-4f);
  EXPECT_LT(bite_at, len - 0.366f + 0.021f);
  EXPECT_EQ(f.m_state, 2);
  EXPECT_TRUE(f.m_first_bite_sound->m_is_playing);

  // Back along the first markers, then chewing.
  while (f.m_state == 2 && engine::time::now() < 60.0f) stage.step();
  ASSERT_EQ(f.m_state, 3);
  EXPECT_NEAR(f.m_rigidbody->position().z, 11.0f, 1e-4f);
  stage.step(20);
  EXPECT_TRUE(f.m_anim->is_playing(clip(3)));
  EXPECT_TRUE(f.m_chewing_sound->m_is_playing);

  // The flee shows the second bites at once, last first, and only once.
  f.m_state = 4;
  stage.step();
  EXPECT_EQ(spy_instancer::s_log,
            (std::vector<std::string>{"blood_bite_0", "fang_bite_0", "fang_bite_2", "fang_bite_1", "blood_bite_1"}));
  EXPECT_TRUE(f.m_bite_instancer_1.empty());
  while (f.m_state == 4 && engine::time::now() < 90.0f) stage.step();
  EXPECT_EQ(f.m_state, 5);
  EXPECT_EQ(spy_instancer::s_log.size(), 5u);
  EXPECT_NEAR(f.m_rigidbody->position().z, 20.0f, 1e-4f);
  // Facing back down the path at the player.
  const vec3 fwd = f.m_rigidbody->rotation() * vec3(0, 0, 1);
  EXPECT_LT(fwd.z, -0.99f);
}

}  // namespace
