/*
 * Sends a camera body through trigger volumes and checks what the audio triggers do to
 * controllers, sources and the music player. Each flying test sets up its volume and trigger
 * first, then calls fly_camera and then pass_through, since the contact is only found while the
 * world steps. The last test leaves physics out and calls the play and stop helpers directly on a
 * source.
 */
#include "audio/audio_controller_sound_trigger.hpp"
#include "audio/help_lib_audio.hpp"
#include "audio/music_player.hpp"
#include "audio/music_trigger.hpp"
#include "audio/sound_trigger.hpp"
#include "audio_fixture.hpp"
#include "frame/help_lib.hpp"
#include "frame/physics_layers.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/physics/sphere_collider.hpp"

using pellimor::audio_controller;
using pellimor::game_options;
namespace help_lib = pellimor::help_lib;

namespace {

// The camera (layer 8, kinematic) flies along x through a trigger volume at the origin.
struct audio_triggers : test::audio_scene {
  engine::scene_object* camera = nullptr;

  // Sets neither the trigger flag nor the layer: adding a music trigger afterwards does both, as
  // the first test checks.
  engine::scene_object& volume(const std::string& name) {
    auto& o = w.create(name);
    o.add_component<engine::box_collider>()->set_size({2, 2, 2});
    return o;
  }
  void fly_camera() {
    camera = &w.create("3d_camera");
    camera->set_layer(pellimor::physics_layers::camera());
    camera->transform().set_position({-3, 0, 0});
    camera->add_component<engine::sphere_collider>()->set_radius(0.25f);
    camera->add_component<engine::rigid_body>()->set_is_kinematic(true);
  }
  // 14 steps of 0.5 go from x = -3 to x = 4. The box reaches from -1 to 1 and the sphere has
  // radius 0.25, so they overlap at several stops and the pass ends clear of the volume.
  void pass_through() {
    for (int i = 0; i < 14; ++i) {
      camera->transform().translate({0.5f, 0, 0}, engine::space::world);
      w.step();
    }
  }
  // Back out and through again.
  void pass_back() {
    for (int i = 0; i < 14; ++i) {
      camera->transform().translate({-0.5f, 0, 0}, engine::space::world);
      w.step();
    }
  }
};

TEST_F(audio_triggers, volumes_become_triggers_on_the_tutorial_layer) {
  auto& v = volume("music_volume");
  v.add_component<pellimor::music_trigger>();
  EXPECT_EQ(v.layer(), pellimor::physics_layers::tutorial_trigger());
  EXPECT_TRUE(v.get_component<engine::box_collider>()->is_trigger());
}

TEST_F(audio_triggers, the_sound_trigger_plays_its_controller_once_and_hides) {
  auto* ac = controller("growl", 5.0f);
  auto& v = volume("growl_volume");
  v.add_component<pellimor::audio_controller_sound_trigger>()->m_audio_controller = ac;
  fly_camera();
  pass_through();
  EXPECT_TRUE(ac->m_is_playing);
  EXPECT_FALSE(v.active_self());
}

TEST_F(audio_triggers, the_music_trigger_cross_fades_with_its_fade_made_positive) {
  auto* player = w.create("music_player").add_component<pellimor::music_player>();
  auto* old_track = controller("old_track", 90.0f);
  auto* new_track = controller("new_track", 90.0f);
  player->play(*old_track, 0.0f);
  w.step();
  auto& v = volume("music_volume");
  auto* t = v.add_component<pellimor::music_trigger>();
  // Negative on purpose: awake turns it into 2, the value the fade target time is later checked
  // for.
  t->m_fade_time = -2.0f;
  t->m_audio_controller = new_track;
  t->awake();  // the scene would have set the fields before creation
  EXPECT_FLOAT_EQ(t->m_fade_time, 2.0f);
  fly_camera();
  pass_through();
  EXPECT_EQ(player->m_current, new_track);
  EXPECT_FLOAT_EQ(new_track->m_fade_target_time, 2.0f);
  EXPECT_EQ(old_track->m_fade_state, audio_controller::c_fading_out);
  EXPECT_FALSE(v.active_self());
}

TEST_F(audio_triggers, the_plain_sound_trigger_fires_once_at_the_sound_option) {
  game_options::s_sound_volume = 5;
  auto& v = volume("drip_volume");
  auto* src = v.add_component<engine::audio_source>();
  src->m_play_on_awake = false;
  src->set_clip(clip(10.0f));
  src->set_volume(0.8f);
  // The source has to be on the object already, as m_as is checked right after the trigger is
  // added.
  auto* t = v.add_component<pellimor::sound_trigger>();
  EXPECT_EQ(t->m_as, src);
  EXPECT_EQ(t->m_state, pellimor::sound_trigger::c_not_fired);
  fly_camera();
  pass_through();
  EXPECT_EQ(t->m_state, pellimor::sound_trigger::c_fired);
  EXPECT_TRUE(src->is_playing());
  // Scene volume 0.8 at option 5 of 10 gives 0.4.
  EXPECT_FLOAT_EQ(src->volume(), 0.4f);
  EXPECT_EQ(v.layer(), pellimor::physics_layers::ignore_raycast());
  EXPECT_GT(t->m_start_time, 0.0f);
  // The camera crosses the same volume again; a second firing that scaled the volume once more
  // would leave 0.2.
  pass_back();
  EXPECT_FLOAT_EQ(src->volume(), 0.4f);
}

TEST_F(audio_triggers, play_and_stop_helpers_leave_a_source_alone_when_already_there) {
  auto& o = w.create("loop");
  auto* src = o.add_component<engine::audio_source>();
  src->m_play_on_awake = false;
  src->set_clip(clip(5.0f));
  help_lib::play_audio_if_not_playing(src);
  w.step();
  // Time moves on only through mixing, so one second is rendered to give the restart check a
  // position well away from zero.
  mix(1.0f);
  const float t = src->time();
  ASSERT_GT(t, 0.5f);
  help_lib::play_audio_if_not_playing(src);  // no restart
  EXPECT_GE(src->time(), t);
  help_lib::stop_audio_if_playing(src);
  EXPECT_FALSE(src->is_playing());
  help_lib::stop_audio_if_playing(src);
  help_lib::play_audio_if_not_playing(nullptr);
  help_lib::stop_audio_if_playing(nullptr);
}

}  // namespace
