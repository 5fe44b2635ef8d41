/*
 * Makes things from their templates and checks how their sound, animation, physics body and layer
 * change over time. Events are either called directly on the thing or set off by moving a body on
 * the camera's layer into a trigger volume, and the world is then stepped until the effect should
 * show. Things that end the step do so through the level controller, so those tests put it into
 * play first and read its state afterwards. Values drawn at random are checked as ranges, while
 * times are bracketed by looking shortly before and shortly after they fall due.
 */
#include <gtest/gtest.h>

#include "colon/colon.hpp"
#include "flow/level_controller.hpp"
#include "frame/clip_names.hpp"
#include "frame/help_lib.hpp"
#include "frame/physics_layers.hpp"
#include "platform/anim/animation.hpp"
#include "platform/audio/audio_clip.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/time.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/light.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/render/renderer.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/scene/world.hpp"
#include "settings/help_lib_settings.hpp"
#include "things/door.hpp"
#include "things/egg_larvae.hpp"
#include "things/finger.hpp"
#include "things/fish.hpp"
#include "things/louse.hpp"
#include "things/shell.hpp"
#include "things/tick.hpp"
#include "things/tubby_gib.hpp"
#include "things/worm.hpp"
#include "things_fixture.hpp"

namespace {

using engine::vec3;
using nlohmann::json;
namespace help_lib = pellimor::help_lib;
using pellimor::level_controller;

// A body on the camera's layer that the test moves through trigger volumes.
engine::scene_object& camera_probe(test::things_level& level, const vec3& at) {
  // The body is kinematic, so it stays where a test puts it and neither falls nor gets pushed. It
  // has to be on the camera's layer, as the triggers are meant for the endoscope.
  return level.make_json({{"name", "probe"},
                          {"layer", pellimor::physics_layers::camera()},
                          {"position", {at.x, at.y, at.z}},
                          {"components", json::array({{{"type", "rigid_body"}, {"m_is_kinematic", true}},
                                                      {{"type", "sphere_collider"}, {"m_radius", 0.2}}})}});
}

// Tests compare this pointer with the clip a thing holds, which relies on the loader giving the
// same object each time a name is asked for.
engine::audio_clip* clip(const std::string& name) { return engine::audio_clip::load_required("sounds/" + name); }

TEST(louse, lasts_as_long_as_its_scream_less_a_tenth) {
  test::things_level level;
  auto& l = *level.make("things/louse").get_component<pellimor::louse>();
  level.step();
  ASSERT_NE(l.m_audio->clip(), nullptr);
  EXPECT_NEAR(l.m_audio->clip()->length(), 2.1f, 1e-3f);
  // The life is the clip's length less a tenth, 2.1 - 0.1 = 2.0. The random pitch does not enter
  // into it: at a pitch of 1.2 the scream is over in 1.75 s, yet the life is still 2.0.
  EXPECT_NEAR(l.m_hp, 2.0f, 1e-3f);
  EXPECT_GE(l.m_audio->pitch(), 0.8f);
  EXPECT_LE(l.m_audio->pitch(), 1.2f);
  // It skitters from a random point of its squirm clip, quietly.
  ASSERT_NE(l.m_squirm_audio, nullptr);
  EXPECT_EQ(l.m_squirm_audio->clip(), clip("louse_squirm"));
  EXPECT_NEAR(l.m_squirm_audio->volume(), 0.3f * help_lib::get_sound_volume(), 1e-6f);
}

TEST(louse, panics_when_hurt_and_calms_when_the_wall_snaps_back) {
  test::things_level level;
  auto& l = *level.make("things/louse").get_component<pellimor::louse>();
  level.world.step_seconds(1.1);  // its idle has started by now
  EXPECT_TRUE(l.m_anim->is_playing("louse_anim_idle"));
  l.on_damaged();
  // The wait is long enough for the change of clip to finish, since the idle must have stopped as
  // well as the panic begun.
  level.world.step_seconds(0.7);
  EXPECT_TRUE(l.m_anim->is_playing("louse_anim_panic"));
  EXPECT_FALSE(l.m_anim->is_playing("louse_anim_idle"));
  EXPECT_NEAR(l.m_audio->volume(), 0.75f * help_lib::get_sound_volume(), 1e-6f);
  // Snapping back has to undo all that the hurt began: the panic clip gives way to the idle and
  // the scream stops.
  l.on_snap_back();
  level.world.step_seconds(1.1);
  EXPECT_TRUE(l.m_anim->is_playing("louse_anim_idle"));
  EXPECT_FALSE(l.m_anim->is_playing("louse_anim_panic"));
  EXPECT_FALSE(l.m_audio->is_playing());
}

TEST(tick, squirms_at_double_speed_once_hurt_and_keeps_the_speed) {
  test::things_level level;
  auto& t = *level.make("things/tick").get_component<pellimor::tick>();
  level.step();
  // The life is drawn at random between one and three for each tick.
  EXPECT_GE(t.m_hp, 1.0f);
  EXPECT_LE(t.m_hp, 3.0f);
  level.world.step_seconds(1.1);
  t.on_damaged();
  level.world.step_seconds(0.4);
  EXPECT_TRUE(t.m_anim->is_playing("tick_anim_squirm"));
  for (auto& s : t.m_anim->states()) EXPECT_FLOAT_EQ(s.speed, 2.0f);
  t.on_snap_back();
  level.world.step_seconds(1.1);
  EXPECT_TRUE(t.m_anim->is_playing("tick_anim_idle"));
  // The doubled speed sits on every state of the animation, not only the squirm, so the idle it
  // returns to also runs at two.
  for (auto& s : t.m_anim->states()) EXPECT_FLOAT_EQ(s.speed, 2.0f);
}

TEST(worm, squeaks_when_plucked) {
  test::things_level level;
  auto& w = *level.make("things/worm").get_component<pellimor::worm>();
  level.step();
  EXPECT_FLOAT_EQ(w.m_hp, 1.5f);
  // One of two squeaks is picked for each worm, and it must stay silent until the pluck.
  EXPECT_TRUE(w.m_audio->clip() == clip("worm_squeak_0") || w.m_audio->clip() == clip("worm_squeak_1"));
  EXPECT_FALSE(w.m_audio->is_playing());
  w.start_pluck(vec3(0, 1, 0), 0.2f, 4.0f);
  // No step comes between the pluck and this check, so start_pluck() itself has to start the
  // squeak.
  EXPECT_TRUE(w.m_audio->is_playing());
  EXPECT_NEAR(w.m_audio->volume(), 0.3f * help_lib::get_sound_volume(), 1e-6f);
}

TEST(fish, its_trigger_fires_once) {
  test::things_level level;
  auto& f = *level.make("things/fish", vec3(0, 0, 0)).get_component<pellimor::fish>();
  // There is no floor in this level, so without this the fish would fall and the distances to the
  // probe would mean nothing.
  f.m_rigidbody->set_use_gravity(false);
  level.step();
  // Its cry is one of the catalogue's baby cries.
  const auto* cry = f.m_audio->clip();
  EXPECT_TRUE(cry == clip("baby_cry_7") || cry == clip("baby_cry_8") || cry == clip("baby_cry_9"));
  auto* trigger = engine::world::instance().find("/fish_trigger");
  ASSERT_NE(trigger, nullptr);
  EXPECT_EQ(trigger->layer(), pellimor::physics_layers::tutorial_trigger());
  // The probe starts at twelve units, well outside the volume, to show that being in the level is
  // not enough to fire it.
  auto& probe = camera_probe(level, vec3(0, 0, 12));
  level.step(2);
  EXPECT_TRUE(trigger->active_self());
  EXPECT_FALSE(f.m_audio->is_playing());
  probe.transform().set_position(vec3(0, 0, 5));  // inside 5.5
  level.step(2);
  // The trigger switches itself off when it fires, and this is what keeps it from firing again.
  EXPECT_FALSE(trigger->active_self());
  EXPECT_TRUE(f.m_audio->is_playing());
  EXPECT_NEAR(f.m_audio->volume(), 0.6f * help_lib::get_sound_volume(), 1e-6f);
  level.world.step_seconds(0.4);
  EXPECT_TRUE(f.m_anim->is_playing("fish_anim_panic"));
  // Seen without the sound: tears from both eyes and bubbles from the mouth.
  ASSERT_EQ(f.m_tears.size(), 3u);
  for (auto* ps : f.m_tears) {
    EXPECT_TRUE(ps->is_playing()) << ps->game_object().name();
    EXPECT_GT(ps->particle_count(), 0) << ps->game_object().name();
  }
  // Out and in again: nothing more happens.
  f.m_audio->stop();
  // The cry was stopped by hand just before, so if the trigger fired a second time the sound would
  // be heard playing again.
  probe.transform().set_position(vec3(0, 0, 12));
  level.step(2);
  probe.transform().set_position(vec3(0, 0, 4));
  level.step(2);
  EXPECT_FALSE(f.m_audio->is_playing());
}

TEST(fish, a_fish_being_flushed_ignores_its_trigger_but_uses_it_up) {
  test::things_level level;
  auto& f = *level.make("things/fish", vec3(0, 0, 0)).get_component<pellimor::fish>();
  f.m_rigidbody->set_use_gravity(false);
  level.step();
  f.m_is_flushing = true;  // taken by the flusher a moment ago, crying already done with
  auto* trigger = engine::world::instance().find("/fish_trigger");
  // The probe is made already inside the volume. The trigger must still be spent, although the
  // fish, marked as flushing, makes no sound.
  camera_probe(level, vec3(0, 0, 1));
  level.step(2);
  EXPECT_FALSE(trigger->active_self());
  EXPECT_FALSE(f.m_audio->is_playing());
}

TEST(fish, flushed_without_being_approached_it_cries_and_the_cry_outlives_it) {
  test::things_level level;
  level.camera();
  auto& f = *level.make("things/fish", vec3(0, 0, 3)).get_component<pellimor::fish>();
  level.step();
  f.m_rigidbody->set_use_gravity(false);
  f.start_flush();
  EXPECT_TRUE(f.m_is_flushing);
  EXPECT_TRUE(f.m_audio->is_playing());
  level.world.step_seconds(0.4);
  EXPECT_TRUE(f.m_anim->is_playing("fish_anim_panic"));
  // Called directly instead of waiting for the flow to carry the fish away.
  f.on_flush_completion();
  EXPECT_FALSE(f.game_object().active_self());
  // The sound source must leave the fish, because as a child it would be switched off along with
  // it. With its loop off the cry then runs out by itself.
  EXPECT_EQ(f.m_audio->transform().parent(), nullptr);
  EXPECT_FALSE(f.m_audio->loop());
  level.step();
  EXPECT_TRUE(f.m_audio->is_playing());
}

TEST(finger, twitches_on_the_clips_nominal_length_whatever_its_speed) {
  test::things_level level;
  auto& f = *level.make("things/finger").get_component<pellimor::finger>();
  level.step();
  // Stops the routine that would begin the first twitch at a moment of its own, so that the test
  // can set one up by hand below.
  f.stop_all_routines();
  // Minus one means that no twitch has begun yet.
  EXPECT_FLOAT_EQ(f.m_clip_time_max, -1.0f);
  level.world.step_seconds(2.0);
  EXPECT_FLOAT_EQ(f.m_clip_time_max, -1.0f);  // nothing until its first twitch starts

  const std::string twitch = help_lib::s_finger_clips[0];
  ASSERT_NEAR(f.m_anim->state(twitch).length(), 1.2f, 1e-6f);
  const float t0 = engine::time::now();
  f.m_anim->play(twitch);
  // At half speed the 1.2 s clip really takes 2.4 s to play. The next twitch must nevertheless
  // come after 1.2 s, so the two readings are easy to tell apart.
  for (auto& s : f.m_anim->states()) s.speed = 0.5f;
  // These two fields are set as if the finger had just begun this twitch itself: when it started,
  // and how long to wait before the next.
  f.m_clip_time = t0;
  f.m_clip_time_max = f.m_anim->state(twitch).length();
  float switched_at = -1.0f;
  while (engine::time::now() < t0 + 3.0f && switched_at < 0.0f) {
    level.step();
    // The finger writes a new start time when it moves on to the next twitch, so a change in this
    // field is both the signal and the moment of the switch.
    if (f.m_clip_time != t0) switched_at = f.m_clip_time;
  }
  EXPECT_NEAR(switched_at - t0, 1.2f, test::things_level::c_step + 1e-4f);
  EXPECT_GE(switched_at - t0, 1.2f - 1e-4f);
  // An exact comparison works because the field holds one of the three clip lengths as read, with
  // no arithmetic done on it.
  const bool known = f.m_clip_time_max == f.m_anim->state(help_lib::s_finger_clips[0]).length() ||
                     f.m_clip_time_max == f.m_anim->state(help_lib::s_finger_clips[1]).length() ||
                     f.m_clip_time_max == f.m_anim->state(help_lib::s_finger_clips[2]).length();
  EXPECT_TRUE(known);
}

TEST(finger, starts_twitching_within_four_seconds) {
  test::things_level level;
  auto& f = *level.make("things/finger").get_component<pellimor::finger>();
  // Just past the four seconds, so even the latest start has happened.
  level.world.step_seconds(4.1);
  EXPECT_GE(f.m_clip_time_max, 0.0f);
  EXPECT_TRUE(f.m_anim->is_playing());
  for (auto& s : f.m_anim->states()) {
    EXPECT_GE(s.speed, 0.45f);
    EXPECT_LE(s.speed, 1.0f);
  }
}

TEST(tubby_gib, hides_once_it_has_settled_and_never_again) {
  test::things_level level;
  level.floor();
  auto& g = *level.make("things/tubby_gib", vec3(0, 0.5f, 0)).get_component<pellimor::tubby_gib>();
  // Nothing has stepped yet, so the gib cannot have settled. The flag turns true the first time it
  // does, and from then on settling no longer hides it.
  EXPECT_FALSE(g.m_has_started);
  level.world.step_seconds(2.3);
  EXPECT_TRUE(g.m_has_started);
  EXPECT_FALSE(g.game_object().active_self());
  EXPECT_TRUE(g.m_rigidbody->is_kinematic());
  level.world.step_seconds(1.0);
  EXPECT_FALSE(g.game_object().active_self());
  // Shown by the big ailment's explosion it stays, rides the wall, and settles again after a
  // throw without hiding.
  g.game_object().set_active(true);
  level.world.step_seconds(1.0);
  EXPECT_TRUE(g.game_object().active_self());
  g.start_pluck(vec3(0, 1, 0), 0.2f, 2.0f);
  level.world.step_seconds(2.3);
  // Being kinematic again shows that the throw is over and the gib has settled a second time, so
  // staying visible is not just a matter of still being in flight.
  EXPECT_TRUE(g.m_rigidbody->is_kinematic());
  EXPECT_TRUE(g.game_object().active_self());
}

TEST(egg_larvae, wriggles_at_its_own_pace_each_time_it_appears) {
  test::things_level level;
  auto& o = level.make("egg_larvae_0");
  auto* anim = o.get_component<engine::animation>();
  ASSERT_FALSE(anim->states().empty());
  for (int i = 0; i < 5; ++i) {
    o.set_active(false);
    o.set_active(true);
    // No step runs between showing the larvae and reading the speeds, so the pace must be set as
    // part of becoming active. Only the range is checked, not that two appearances differ.
    for (auto& s : anim->states()) {
      EXPECT_GE(s.speed, 0.9f);
      EXPECT_LE(s.speed, 1.75f);
    }
  }
}

// A door six units ahead with its trigger three units in front of it. The test framework builds a
// new fixture for each test, so every one begins with a shut door and an unused trigger. The
// pointers are good only as long as the level.
struct door_level : ::testing::Test {
  test::things_level level;
  pellimor::door* d = nullptr;
  engine::scene_object* trigger = nullptr;
  void SetUp() override {
    d = level.make("things/door", vec3(0, 0, 6)).get_component<pellimor::door>();
    trigger = &level.make("things/door_trigger", vec3(0, 0, 3));
    level.step();
  }
};

TEST_F(door_level, opens_over_the_length_of_its_creak_then_leaves_the_obstruction_layer) {
  EXPECT_NEAR(d->m_clip_length, clip("door_creak_open")->length(), 1e-6f);
  EXPECT_NEAR(d->m_clip_length, 2.4f, 1e-3f);
  EXPECT_EQ(d->game_object().layer(), pellimor::physics_layers::obstruction());
  ASSERT_NE(d->m_door_tr, nullptr);
  EXPECT_EQ(d->m_door_tr->game_object().name(), "door_loc");

  // Called directly, so this test depends only on the door and not on its trigger volume.
  d->on_triggered();
  const float t0 = d->m_start_time;
  EXPECT_TRUE(d->m_animate_door);
  level.world.step_seconds(1.2);
  // The fraction is taken from the door's own start time. After 1.2 s of a 2.4 s creak it is about
  // a half, so the door should stand near 67.5 of its 135 degrees.
  const float t = (engine::time::now() - t0) / d->m_clip_length;
  const auto open = engine::math::angle_axis(-135.0f, engine::math::up);
  EXPECT_NEAR(engine::math::angle(d->m_door_tr->local_rotation(), engine::math::lerp(engine::math::identity, open, t)),
              0.0f, 0.05f);
  EXPECT_EQ(d->game_object().layer(), pellimor::physics_layers::obstruction());
  EXPECT_TRUE(d->m_animate_door);

  // This brings the total to 2.45 s, just past the 2.4 s creak. The layer may change only now,
  // since a half-open door must still count as an obstruction.
  level.world.step_seconds(1.25);
  EXPECT_FALSE(d->m_animate_door);
  EXPECT_EQ(d->game_object().layer(), pellimor::physics_layers::default_layer());
  EXPECT_NEAR(engine::math::angle(d->m_door_tr->local_rotation(), open), 0.0f, 0.05f);
  auto* box = dynamic_cast<engine::box_collider*>(d->m_collider.front());
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->size(), vec3(1, 1, 0.1f));
}

TEST_F(door_level, its_trigger_fires_once) {
  auto& probe = camera_probe(level, vec3(0, 0, -3));
  level.step(2);
  EXPECT_FALSE(d->m_animate_door);
  probe.transform().set_position(vec3(0, 0, 3));
  level.step(2);
  EXPECT_TRUE(d->m_animate_door);
  EXPECT_FALSE(trigger->active_self());
  // A second firing would write a new start time, so the old one is kept for comparison after the
  // probe has gone out and come back.
  const float started = d->m_start_time;
  probe.transform().set_position(vec3(0, 0, -3));
  level.step(2);
  probe.transform().set_position(vec3(0, 0, 3));
  level.step(2);
  EXPECT_FLOAT_EQ(d->m_start_time, started);
}

TEST_F(door_level, breathes_with_the_wall) {
  level.step(20);
  const vec3 rest = d->m_start_position;
  EXPECT_EQ(rest, vec3(0, 0, 6));
  // The start position stays put as the anchor while the body sways about it. The two bounds
  // require that it moves visibly but by less than 0.07.
  EXPECT_GT(glm::length(d->m_rigidbody->position() - rest), 1e-3f);
  EXPECT_LT(glm::length(d->m_rigidbody->position() - rest), 0.07f);
}

TEST(shell, burned_through_it_ends_the_step_ultra_bad_three_seconds_later) {
  test::things_level level;
  auto* lc = level.level_controller().get_component<level_controller>();
  // The controller is put into play first, so that the states read below can only come from the
  // shell.
  lc->resume_play();
  auto& s = *level.make("things/shotgun_shell", vec3(0, 0, 2)).get_component<pellimor::shell>();
  level.step();
  EXPECT_FLOAT_EQ(s.m_hp, 0.3f);
  EXPECT_EQ(s.m_audio->clip(), clip("shell_explosion"));
  EXPECT_FALSE(s.m_audio->loop());
  EXPECT_FALSE(s.m_audio->is_playing());
  s.on_death();
  EXPECT_TRUE(s.m_audio->is_playing());
  EXPECT_TRUE(lc->ultra_bad());
  EXPECT_EQ(lc->game_state(), level_controller::c_wait_state);
  // The two runs end 2.9 and 3.1 s after the death, on either side of the three seconds.
  level.world.step_seconds(2.9);
  EXPECT_EQ(lc->game_state(), level_controller::c_wait_state);
  level.world.step_seconds(0.2);
  EXPECT_EQ(lc->game_state(), level_controller::c_fade_out_state);
}

TEST(shell, it_goes_off_with_a_blast_that_bloodies_and_scorches_the_wall_round_it) {
  test::things_level level;
  level.colon_tube();
  auto& s = *level.make("things/shotgun_shell", vec3(0, -1.35f, 2)).get_component<pellimor::shell>();
  level.step();
  auto* wall = pellimor::colon::s_instance;
  ASSERT_NE(wall, nullptr);
  // Gives the colour of the wall vertex nearest to a point. It searches all the vertices, and
  // relies on the colours being in the same order as the input vertices.
  auto tint_near = [&](const vec3& p) {
    const auto& v = wall->m_input_vertices;
    std::size_t best = 0;
    for (std::size_t i = 1; i < v.size(); ++i)
      if (glm::length(v[i] - p) < glm::length(v[best] - p)) best = i;
    return wall->m_output_colours[best];
  };
  // A point on the wall 0.8 further along than the shell, so the stain has to spread beyond the
  // spot where it lay.
  const auto before = tint_near(vec3(0, -1.5f, 2.8f));
  s.on_death();
  level.step();
  auto* blast = engine::world::instance().find("/shell_blast");
  ASSERT_NE(blast, nullptr) << "the blast where it lay";
  int flaring = 0;
  for (auto* ps : blast->get_components_in_children<engine::particle_system>())
    if (ps->particle_count() > 0) ++flaring;
  EXPECT_GE(flaring, 5) << "fire, shock, sparks, shreds and smoke";
  ASSERT_NE(blast->get_component_in_children<engine::light>(), nullptr);
  EXPECT_TRUE(blast->get_component_in_children<engine::light>()->enabled());
  // The shell is hidden by turning off its renderers.
  for (auto* r : s.game_object().get_components_in_children<engine::renderer>()) EXPECT_FALSE(r->enabled());
  const auto after = tint_near(vec3(0, -1.5f, 2.8f));
  // Red blood and a dark burn both take green out of the colour, so one channel covers the two. It
  // must lose more than a fifth.
  EXPECT_LT(after.g, before.g * 0.8f) << "the wall beside it took the blood and the burn";
  level.world.step_seconds(1.5);
  EXPECT_FALSE(blast->get_component_in_children<engine::light>()->enabled()) << "the flare died away";
}

// The parameter is the name of a template under things/, so another kind that ends the step is
// covered by adding its name to the list below.
class step_enders : public ::testing::TestWithParam<std::string> {};

TEST_P(step_enders, flushed_away_they_end_the_step) {
  test::things_level level;
  auto* lc = level.level_controller().get_component<level_controller>();
  lc->resume_play();
  auto& t = *level.make("things/" + GetParam(), vec3(0, 0, 2)).get_component<pellimor::thing>();
  level.step();
  // The flush is begun and completed at once, without the ride in between, as only the ending
  // matters here.
  t.start_flush();
  t.on_flush_completion();
  EXPECT_FALSE(t.game_object().active_self());
  // The fade begins within the call itself, unlike the burned shell, which keeps the controller
  // waiting for three seconds first.
  EXPECT_EQ(lc->game_state(), level_controller::c_fade_out_state);
}

INSTANTIATE_TEST_SUITE_P(kinds, step_enders, ::testing::Values("pearl", "ring", "tubby_gib", "shotgun_shell"));

TEST(things, other_kinds_flushed_away_just_disappear) {
  test::things_level level;
  auto* lc = level.level_controller().get_component<level_controller>();
  lc->resume_play();
  // The coin is the counterpart of the kinds above: it goes through the same two calls, but the
  // level must still be in play afterwards.
  auto& t = *level.make("things/coin", vec3(0, 0, 2)).get_component<pellimor::thing>();
  level.step();
  t.start_flush();
  t.on_flush_completion();
  EXPECT_FALSE(t.game_object().active_self());
  EXPECT_EQ(lc->game_state(), level_controller::c_play_state);
}

TEST(things, a_flushed_thing_is_carried_round_the_endoscope_not_through_it) {
  // The flow runs back along the view, straight at the lens, from in front of it and from a
  // little aside.
  for (float aside : {0.0f, 0.15f, -0.3f}) {
    test::things_level level;
    level.camera();
    auto& t = *level.make("things/fish", vec3(aside, 0.05f, 3.0f)).get_component<pellimor::thing>();
    level.step();
    t.start_flush();
    float nearest = 1e9f;
    // At most 500 steps of 0.02 s, ten seconds, and fewer if the thing is switched off sooner.
    for (int i = 0; i < 500 && t.game_object().active_self(); ++i) {
      level.step();
      // The distance is measured to the origin, which is taken as the place of the lens.
      nearest = std::min(nearest, glm::length(t.m_rigidbody->position()));
    }
    EXPECT_GT(nearest, 0.5f) << "it came through the lens (" << aside << " aside)";
    // Keeping clear of the lens is not enough, since a thing stuck in front of it would do that
    // too. It must also have been taken away before the steps ran out.
    EXPECT_FALSE(t.game_object().active_self()) << "it was carried on past and away (" << aside << " aside)";
  }
}

}  // namespace
