#include <gtest/gtest.h>

#include "audio/audio_controller.hpp"
#include "audio/music_player.hpp"
#include "boss/funny_5_3.hpp"
#include "boss_fixture.hpp"
#include "frame/clip_names.hpp"
#include "frame/help_lib.hpp"
#include "platform/anim/animation.hpp"
#include "platform/audio/audio_clip.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/time.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/scene/transform.hpp"
#include "platform/scene/world.hpp"
#include "things/worm.hpp"

namespace {

using engine::vec3;
using pellimor::funny_5_3;
namespace help_lib = pellimor::help_lib;

const std::string& clown_clip(int i) { return help_lib::s_clown_clips[static_cast<std::size_t>(i)]; }

struct fight : ::testing::Test {
  test::boss_stage stage;
  funny_5_3* f = nullptr;
  void SetUp() override {
    f = &stage.fight();
    stage.step();
    ASSERT_NE(f->m_left_eye_tr, nullptr);
    ASSERT_NE(f->m_right_eye_tr, nullptr);
  }
  vec3 left_eye() const { return f->m_left_eye_tr->position(); }
  vec3 right_eye() const { return f->m_right_eye_tr->position(); }
  // A point on the monster far from both eyes: below its mouth.
  vec3 face() const { return (left_eye() + right_eye()) * 0.5f + vec3(0, -1.4f, 0); }
  enum target { left, right, mouth };
  vec3 where(target t) const { return t == left ? left_eye() : t == right ? right_eye() : face(); }
  // Damage on a target for a number of frames, the way an instrument gives it, following the
  // target as the monster moves.
  void hurt(target t, double seconds) {
    const int frames = static_cast<int>(seconds / test::boss_stage::c_step + 0.5);
    for (int i = 0; i < frames; ++i) {
      f->on_damaged(where(t));
      stage.step();
    }
  }
  int worms() const { return static_cast<int>(engine::world::instance().find_objects_of_type<pellimor::worm>().size()); }
  void wait_for_state(int s, double limit = 30.0) {
    const double end = engine::time::now() + limit;
    while (f->m_state != s && engine::time::now() < end) stage.step();
    ASSERT_EQ(f->m_state, s);
  }
};

TEST_F(fight, starts_chewing_at_its_first_stand_with_every_target_whole) {
  EXPECT_EQ(f->m_state, funny_5_3::c_first_stand);
  for (float hp : {f->m_left_eye_hp, f->m_right_eye_hp, f->m_hp, f->m_final_hp}) EXPECT_FLOAT_EQ(hp, 3.4f);
  EXPECT_EQ(f->m_retreat_list_0.size(), 3u);
  EXPECT_EQ(f->m_retreat_list_1.size(), 5u);
  EXPECT_EQ(f->m_retreat_list_2.size(), 4u);
  EXPECT_EQ(f->m_retreat_list_3.size(), 1u);
  for (auto* w : f->m_death_worms) EXPECT_NE(w, nullptr);
  EXPECT_NE(f->m_worm_instancer, nullptr);
  stage.step(30);
  EXPECT_TRUE(f->m_anim->is_playing(clown_clip(3)));
  EXPECT_TRUE(f->m_chewing_sound->m_is_playing);
}

TEST_F(fight, damage_goes_to_the_nearer_living_eye_left_first_else_the_face_else_the_final_stage) {
  auto hp = [&](int part) -> float& { return part == 0 ? f->m_left_eye_hp : part == 1 ? f->m_right_eye_hp : f->m_hp; };
  struct probe {
    const char* where;
    vec3 at;
    int hurt;  // 0 left eye, 1 right eye, 2 face
  };
  const vec3 between = (left_eye() + right_eye()) * 0.5f;  // within reach of both eyes
  const probe probes[] = {{"left eye", left_eye() + vec3(0, 0, -0.3f), 0},
                          {"right eye", right_eye() + vec3(0, 0, -0.3f), 1},
                          {"between the eyes", between, 0},
                          {"below the mouth", face(), 2}};
  for (const vec3& eye : {left_eye(), right_eye()}) {
    EXPECT_LT(glm::length(between - eye), funny_5_3::c_eye_reach);
    EXPECT_GT(glm::length(face() - eye), funny_5_3::c_eye_reach);
  }
  for (const auto& p : probes) {
    f->on_damaged(p.at);
    for (int t = 0; t < 3; ++t) {
      if (t == p.hurt) {
        EXPECT_LT(hp(t), 3.4f) << p.where;
      } else {
        EXPECT_FLOAT_EQ(hp(t), 3.4f) << p.where;
      }
    }
    f->m_left_eye_hp = f->m_right_eye_hp = f->m_hp = 3.4f;
  }
  // With both eyes and the face gone, damage anywhere wears down the final stage.
  f->m_left_eye_hp = f->m_right_eye_hp = f->m_hp = 0.0f;
  for (const vec3& at : {left_eye(), face(), vec3(0, 0, 100)}) {
    const float before = f->m_final_hp;
    EXPECT_FALSE(f->degrade_hp(at));
    EXPECT_LT(f->m_final_hp, before);
  }
}

TEST_F(fight, destroying_a_target_refills_the_others_that_remain) {
  hurt(mouth, 2.0);
  EXPECT_NEAR(f->m_hp, 1.4f, 0.03f);
  hurt(left, 3.45);
  EXPECT_LE(f->m_left_eye_hp, 0.0f);
  EXPECT_FLOAT_EQ(f->m_hp, 3.4f);
  EXPECT_FLOAT_EQ(f->m_right_eye_hp, 3.4f);
  EXPECT_EQ(f->m_state, funny_5_3::c_first_retreat);
  // The destroyed eye is hidden after the frame's updates; its burst and spurt show.
  stage.step();
  EXPECT_GT(f->m_left_eye_tr->local_position().y, 400.0f);
  EXPECT_TRUE(f->m_left_eye_death_explosion->active_self());
  EXPECT_TRUE(f->m_left_eye_blood_particle->is_playing());
}

TEST_F(fight, each_stand_falls_to_one_target_and_damage_in_a_retreat_never_advances_it) {
  const vec3 stand0 = f->m_rigidbody->position();
  hurt(left, 3.45);
  ASSERT_EQ(f->m_state, funny_5_3::c_first_retreat);
  EXPECT_TRUE(f->m_anim->is_playing(clown_clip(5)));
  EXPECT_TRUE(f->m_cream_spray_particle->is_playing());
  EXPECT_TRUE(f->m_first_retreat_sound->m_is_playing);
  // Worms pour from its mouth, 13 of them a third of a second apart.
  stage.step_seconds(0.5);
  const int early = worms();
  EXPECT_GE(early, 2);
  EXPECT_LE(early, 3);
  // Cutting it while it backs off hurts nothing and moves nothing on.
  hurt(right, 1.0);
  EXPECT_FLOAT_EQ(f->m_right_eye_hp, 3.4f);
  EXPECT_EQ(f->m_anim_state, funny_5_3::c_in_pain);
  wait_for_state(funny_5_3::c_second_stand);
  EXPECT_NEAR(f->m_rigidbody->position().z, 12.0f, 1e-3f);
  EXPECT_GT(f->m_rigidbody->position().z, stand0.z);
  EXPECT_FALSE(f->m_cream_spray_particle->is_playing());
  stage.step_seconds(4.0);
  EXPECT_EQ(worms(), 13);
  EXPECT_TRUE(f->m_anim->is_playing(clown_clip(8)));
  EXPECT_TRUE(f->m_cry_sound->m_is_playing);

  hurt(right, 3.45);
  ASSERT_EQ(f->m_state, funny_5_3::c_second_retreat);
  wait_for_state(funny_5_3::c_third_stand);
  EXPECT_NEAR(f->m_rigidbody->position().z, 22.0f, 1e-3f);
  hurt(mouth, 3.45);
  ASSERT_EQ(f->m_state, funny_5_3::c_third_retreat);
  wait_for_state(funny_5_3::c_last_stand);
  EXPECT_NEAR(f->m_rigidbody->position().z, 30.0f, 1e-3f);
}

TEST_F(fight, the_fourth_target_comes_in_the_last_stand_and_starts_its_death) {
  for (int s : {0, 2, 4}) {
    ASSERT_EQ(f->m_state, s);
    hurt(s == 0 ? left : s == 2 ? right : mouth, 3.45);
    wait_for_state(s + 2);
  }
  // The level's music, playing through the music player.
  auto& track = stage.world.create("level_music");
  track.add_component<engine::audio_source>()->set_clip(engine::audio_clip::load_required("sounds/music_level_5"));
  auto* music_track = track.add_component<pellimor::audio_controller>();
  auto* music = stage.world.create("music").add_component<pellimor::music_player>();
  stage.step();
  music->play(*music_track, 0.0f);
  stage.step(5);
  stage.step_seconds(4.5);  // the last of the mouth's worms are out
  const int before = worms();
  hurt(mouth, 3.3);
  EXPECT_EQ(f->m_state, funny_5_3::c_last_stand);
  hurt(mouth, 0.15);
  ASSERT_EQ(f->m_state, funny_5_3::c_dying);
  const float death = engine::time::now();
  EXPECT_TRUE(f->m_anim->is_playing(clown_clip(9)));
  EXPECT_TRUE(f->m_dissolve_blood_particle->is_playing());
  EXPECT_TRUE(f->m_death_sound->m_is_playing);
  EXPECT_FALSE(f->m_end_gib->active_self()) << "its remains show where it sinks, not before";
  EXPECT_TRUE(f->m_final_death_explosion->active_self());
  EXPECT_EQ(music_track->m_fade_state, pellimor::audio_controller::c_fading_out);
  EXPECT_FLOAT_EQ(music_track->m_fade_target_time, 10.0f) << "without its close the music fades out";
  // A last cry a little over three seconds in.
  stage.step_seconds(funny_5_3::c_last_cry_at - 0.1);
  EXPECT_FALSE(f->m_cry_sound->m_is_playing);
  stage.step_seconds(0.2);
  EXPECT_TRUE(f->m_cry_sound->m_is_playing);
  // It staggers back to the last marker, six units in the six seconds its collapse takes, and
  // is gone into its remains; its cry dies away after it.
  wait_for_state(funny_5_3::c_dead);
  const float dead = engine::time::now() - death;
  EXPECT_GT(dead, 5.5f);
  EXPECT_LT(dead, 7.0f);
  EXPECT_FALSE(f->game_object().active_self());
  EXPECT_TRUE(f->m_end_gib->active_self());
  EXPECT_TRUE(f->m_cry_sound->m_is_playing);
  EXPECT_EQ(f->m_cry_sound->m_fade_state, pellimor::audio_controller::c_fading_out);
  // Five spawners throw four worms each.
  stage.step_seconds(4.0);
  EXPECT_EQ(worms() - before, 20);
}

TEST_F(fight, roars_at_the_player_half_a_second_after_the_hurting_stops) {
  stage.camera->transform().set_position(vec3(2, 0, 0));
  hurt(mouth, 0.4);
  EXPECT_EQ(f->m_anim_state, funny_5_3::c_in_pain);
  stage.step(10);
  EXPECT_TRUE(f->m_anim->is_playing(clown_clip(6)));
  EXPECT_TRUE(f->m_pain_sound->m_is_playing);
  EXPECT_EQ(f->m_anim_state, funny_5_3::c_in_pain);  // 0.2 s without pain
  stage.step(18);
  EXPECT_EQ(f->m_anim_state, funny_5_3::c_roaring);  // 0.56 s
  stage.step(120);
  EXPECT_EQ(f->m_anim_state, funny_5_3::c_roaring);
  EXPECT_TRUE(f->m_anim->is_playing(clown_clip(7)));
  EXPECT_TRUE(f->m_roar2_sound->m_is_playing);
  // Turned to the camera, off to the side.
  const vec3 to_cam = glm::normalize(stage.camera->transform().position() - f->m_rigidbody->position());
  EXPECT_GT(glm::dot(f->m_rigidbody->rotation() * vec3(0, 0, 1), to_cam), 0.99f);
  // Hurt again, it howls; after its next retreat it is calm again.
  hurt(left, 3.45);
  wait_for_state(funny_5_3::c_second_stand);
  EXPECT_EQ(f->m_anim_state, funny_5_3::c_calm);
}

}  // namespace
