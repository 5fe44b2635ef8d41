/*
 * Follows one creature from its first frame to its burst: the idle squirm, the change to pain and
 * back when it is hurt, and the death that scatters its gibs. Each test builds its own level,
 * places the creature and steps the world in frames of 0.02 s, so that frame counts stand for
 * times. Hurts come either straight through on_damaged or through the level's cut, which also
 * drains hit points.
 */
#include <gtest/gtest.h>

#include "audio/audio_controller.hpp"
#include "boss/tubby_end.hpp"
#include "platform/anim/animation.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/scene/world.hpp"
#include "things/tubby_gib.hpp"
#include "tubby_fixture.hpp"

namespace {

using engine::vec3;

constexpr const char* c_idle = "tubby_end_anim_idle";
constexpr const char* c_pain = "tubby_end_anim_pain";

TEST(tubby_end, lasts_as_long_as_its_scream_less_four_tenths_and_squirms_from_the_start) {
  test::tubby_level level;
  auto& t = level.creature(vec3(0), vec3(0, 0, -1));
  level.step();
  ASSERT_NE(t.m_scream_audio, nullptr);
  ASSERT_NE(t.m_squirm_audio, nullptr);
  EXPECT_NEAR(t.m_scream_audio->m_audio->clip_length(), 4.0f, 1e-3f);
  // The 4.0 s clip less 0.4 gives 3.6. As cut() takes away one hit point per second, this is also
  // the time in seconds that the creature lasts under the cutter.
  EXPECT_NEAR(t.m_hp, 3.6f, 1e-3f);
  EXPECT_TRUE(t.m_anim->is_playing(c_idle));
  EXPECT_FALSE(t.m_anim->is_playing(c_pain));
  EXPECT_TRUE(t.m_squirm_audio->m_is_playing);
  EXPECT_TRUE(t.m_squirm_audio->m_audio->is_playing());
  EXPECT_FALSE(t.m_scream_audio->m_is_playing);
  // Both clips are real loops with movement in them.
  EXPECT_GT(t.m_anim->state(c_idle).length(), 2.0f);
  EXPECT_GT(t.m_anim->state(c_pain).length(), 0.5f);
}

TEST(tubby_end, screams_while_hurt_calms_half_a_second_after_and_screams_again_on_the_next_hurt) {
  test::tubby_level level;
  auto& t = level.creature(vec3(0), vec3(0, 0, -1));
  level.step(5);
  for (int i = 0; i < 20; ++i) {  // 0.4 s under the cutter
    t.on_damaged();
    level.step();
  }
  EXPECT_TRUE(t.m_anim->is_playing(c_pain));
  EXPECT_FALSE(t.m_anim->is_playing(c_idle));
  EXPECT_TRUE(t.m_scream_audio->m_is_playing);
  EXPECT_TRUE(t.m_scream_audio->m_audio->is_playing());
  // Still in pain 0.4 s after the last hurt ...
  level.step(20);
  EXPECT_TRUE(t.m_anim->is_playing(c_pain));
  EXPECT_TRUE(t.m_scream_audio->m_is_playing);
  // ... and back to idle once half a second has passed; the scream fades out.
  level.step(6);
  // 20 + 6 frames make 0.52 s since the last hurt, just past the half second. Pain is only
  // required to have ended 20 frames later, which leaves time for the change between the clips.
  EXPECT_TRUE(t.m_anim->is_playing(c_idle));
  level.step(20);
  EXPECT_FALSE(t.m_anim->is_playing(c_pain));
  EXPECT_FALSE(t.m_scream_audio->m_is_playing);
  EXPECT_FALSE(t.m_scream_audio->m_audio->is_playing());
  // Hurt again: pain and scream once more.
  t.on_damaged();
  level.step(20);
  EXPECT_TRUE(t.m_anim->is_playing(c_pain));
  EXPECT_TRUE(t.m_scream_audio->m_is_playing);
  EXPECT_TRUE(t.m_scream_audio->m_audio->is_playing());
}

TEST(tubby_end, cut_for_its_hit_points_bursts_into_its_gibs_and_the_hidden_tubby_gib_comes_out_to_stay) {
  test::tubby_level level;
  level.floor();
  auto& t = level.creature(vec3(0), vec3(0, 0, -1));
  auto* gib_object = engine::world::instance().find("/tubby_gib_0");
  ASSERT_NE(gib_object, nullptr);
  auto& gib = *gib_object->get_component<pellimor::tubby_gib>();
  level.world.step_seconds(2.5);  // the gib drops, settles and hides
  // The gib must be hidden before the cut, or finding it active after the burst would prove
  // nothing.
  ASSERT_FALSE(gib_object->active_self());
  ASSERT_TRUE(gib.m_has_started);

  int frames = 0;
  // The call that bursts the creature is not counted in frames, and rounding can shift the end by
  // one call, hence the tolerance of about one frame below. The limit of 1000 frames, 20 s, ends
  // the loop if the creature never bursts.
  while (!level.cut(t) && frames < 1000) {
    level.step();
    ++frames;
  }
  // 3.6 s of damage at 0.02 s a frame.
  EXPECT_NEAR(frames * test::tubby_level::c_step, 3.6, 0.021);
  EXPECT_FALSE(t.game_object().active_self());
  EXPECT_EQ(t.m_gibs.size(), 10u);
  for (auto* g : t.m_gibs) {
    EXPECT_TRUE(g->game_object().active_self());
    EXPECT_FALSE(g->m_rigidbody->is_kinematic());
  }
  ASSERT_NE(t.m_death_explosion, nullptr);
  EXPECT_TRUE(t.m_death_explosion->active_self());
  EXPECT_TRUE(gib_object->active_self());
  level.world.step_seconds(3.0);
  EXPECT_TRUE(gib_object->active_self());  // it does not hide a second time
  // Kinematic again while still active: the gib has come to rest and stays in view.
  EXPECT_TRUE(gib.m_rigidbody->is_kinematic());
}

}  // namespace
