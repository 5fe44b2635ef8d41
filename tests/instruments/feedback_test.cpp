// How each instrument answers the player: the crosshair turns amber while the instrument works
// on what it is aimed at and flashes red, with a sound of its own, when it tried and could not.
#include <gtest/gtest.h>

#include "frame/help_lib.hpp"
#include "frame/particle_fx.hpp"
#include "frame/sound_clips.hpp"
#include "instruments/crosshair_ui.hpp"
#include "instruments/cutter.hpp"
#include "instruments/grabber.hpp"
#include "instruments/laser.hpp"
#include "instruments_fixture.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/scene/scene_loader.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/graphic.hpp"
#include "spy_thing.hpp"
#include "things/blood_fountain.hpp"
#include "things/thing.hpp"

namespace {

using pellimor::crosshair_answer;
using test::instrument_level;

// Most of these tests put an instrument in hand, aim it at something it can or cannot work on,
// hold fire for a set number of frames and then read which answer the crosshair shows; the first
// one plays the instrument's part itself and calls the crosshair directly. Everything runs in the
// fixture's level, and the input or aim set on it is acted on when the world next steps, so each
// check follows a step. A newly made thing is stepped once before its hit points are set.
struct feedback : ::testing::Test {
  instrument_level level;
  pellimor::crosshair_ui* crosshair() { return pellimor::crosshair_ui::get(); }
  crosshair_answer shown() { return crosshair()->shown(); }
  const pellimor::sound_clips& clips() { return *pellimor::sound_clips::get(); }
  // Looks the object up by name in the running world and gives null when there is none, so a
  // caller asserts on the result before reading the clip.
  engine::audio_source* named_audio(const char* name) {
    auto* o = engine::world::instance().find(name);
    return o ? o->get_component<engine::audio_source>() : nullptr;
  }
};

TEST_F(feedback, the_crosshair_shows_work_bigger_and_amber_and_a_refusal_as_a_red_flash_that_ends_by_itself) {
  level.step();
  auto* c = crosshair();
  ASSERT_NE(c, nullptr);
  // No instrument is taken up in this test, so the crosshair is switched on by hand.
  c->game_object().set_active(true);
  c->set_colour(true);
  EXPECT_EQ(c->m_graphic->get_color(), c->m_in_range);
  c->set_colour(true, crosshair_answer::working);
  EXPECT_EQ(c->m_graphic->get_color(), c->m_working);
  EXPECT_FLOAT_EQ(c->m_graphic->transform().local_scale().x, pellimor::crosshair_ui::c_working_scale);
  c->refuse();
  c->set_colour(true, crosshair_answer::working);  // the flash outlasts the frames' calls
  EXPECT_EQ(c->m_graphic->get_color(), c->m_refused);
  // The test makes no further call during the wait, so the amber that returns is the state asked
  // for while the flash was covering it.
  level.world.step_seconds(pellimor::crosshair_ui::c_refused_time + 0.05);
  EXPECT_EQ(c->m_graphic->get_color(), c->m_working);
  // Leaving out the answer drops the working state too: the scale has to return to 1 along with
  // the colour.
  c->set_colour(false);
  EXPECT_EQ(c->m_graphic->get_color(), c->m_out_range);
  EXPECT_FLOAT_EQ(c->m_graphic->transform().local_scale().x, 1.0f);
}

TEST_F(feedback, the_grabber_clacks_on_nothing_buzzes_at_what_it_cannot_use_and_is_quiet_on_a_catch) {
  level.take_up(2);
  auto* gr = pellimor::grabber::get();
  level.step();
  auto press_and_wait = [&] {
    level.fire(true);
    // Twelve frames of 0.02 s, 0.24 s in all, cover the jaws' travel.
    level.step(12);
  };
  auto let_go = [&] {
    level.fire(false);
    // Long enough for the red flash to run out and for a caught wall to finish its 0.3 s snap
    // back; a press made during the snap back would be ignored.
    level.world.step_seconds(0.8);
  };

  // Nothing within reach straight down the tube.
  level.aim_along({0.0f, 0.0f, 1.0f});
  press_and_wait();
  EXPECT_EQ(gr->m_catch, pellimor::grabber::catch_result::nothing);
  EXPECT_EQ(shown(), crosshair_answer::refused);
  EXPECT_EQ(gr->m_audio->clip(), clips().m_grab_miss);
  let_go();
  EXPECT_EQ(shown(), crosshair_answer::none);

  // The wall is caught: no refusal.
  level.aim_along({0.0f, -1.0f, 0.6f});
  // This aim meets the floor, 1.5 below the view, about 1.75 units away, which is within reach.
  press_and_wait();
  EXPECT_EQ(gr->m_catch, pellimor::grabber::catch_result::wall);
  EXPECT_EQ(shown(), crosshair_answer::none);
  let_go();

  // A polyp holds the wall but will not tear out: the snap buzzes.
  auto& polyp = test::make_spy(level, "polyp", instrument_level::floor(0.0f, 1.5f) + engine::vec3(0, 0.1f, 0));
  level.aim_at(polyp.transform().position());
  press_and_wait();
  EXPECT_EQ(gr->m_catch, pellimor::grabber::catch_result::thing);
  EXPECT_EQ(shown(), crosshair_answer::none);
  // The jaws keep their hold while the view moves 2 units, so the next step finds the stretch past
  // the 1.666 limit and snaps.
  level.move_camera({2.0f, 0.0f, 0.0f});
  level.step();
  EXPECT_EQ(polyp.m_plucks, 0);
  EXPECT_EQ(shown(), crosshair_answer::refused);
  EXPECT_EQ(gr->m_audio->clip(), clips().m_instrument_refused);
}

TEST_F(feedback, the_cutter_works_on_a_polyp_and_buzzes_at_a_fatberg_once_in_each_interval) {
  level.take_up(3);
  auto* cu = pellimor::cutter::get();
  level.step();
  auto& polyp = level.make("things/polyp", instrument_level::floor(0.0f, 1.4f));
  level.step();
  // Far more than this test can drain. Cutting takes one frame's time off per frame and starts on
  // the twelfth, so 14 frames leave about 5 - 3 x 0.02 = 4.94 and the polyp is still there to be
  // worked on.
  polyp.m_hp = 5.0f;
  level.aim_at(polyp.transform().position() + engine::vec3(0, 0.25f, 0));
  level.fire(true);
  level.step(14);
  EXPECT_LT(polyp.m_hp, 5.0f);
  EXPECT_EQ(shown(), crosshair_answer::working);
  level.fire(false);
  level.world.step_seconds(0.5);
  EXPECT_EQ(shown(), crosshair_answer::none);
  // The fatberg goes on the same spot, so the polyp has to be out of the blade's way first.
  polyp.game_object().set_active(false);

  auto& fat = test::make_spy(level, "fatberg", instrument_level::floor(0.0f, 1.4f) + engine::vec3(0, 0.1f, 0));
  level.step();
  fat.m_hp = 5.0f;
  level.aim_at(fat.transform().position());
  // The buzz has an audio source of its own, apart from the blade's, and its clip is already in
  // place before any refusal.
  auto* buzz = named_audio("cutter_refused_audio");
  ASSERT_NE(buzz, nullptr);
  EXPECT_EQ(buzz->clip(), clips().m_instrument_refused);
  level.fire(true);
  level.step(14);
  EXPECT_FLOAT_EQ(fat.m_hp, 5.0f);
  EXPECT_EQ(shown(), crosshair_answer::refused);
  EXPECT_TRUE(buzz->is_playing());
  (void)cu;
}

TEST_F(feedback, the_laser_on_a_fountain_turns_the_crosshair_amber_and_the_jet_weakens_as_it_closes) {
  level.take_up(4);
  level.step();
  auto* fx = pellimor::particle_fx::get();
  ASSERT_NE(fx->m_blood_fountain, nullptr);
  // The rotation turns the fountain's forward axis straight up, so the jet leaves the floor at a
  // right angle.
  auto& f = engine::instantiate(*fx->m_blood_fountain, instrument_level::floor(0.0f, 1.2f),
                                engine::math::look_rotation({0, 1, 0}));
  auto* fountain = f.get_component<pellimor::blood_fountain>();
  level.step();
  fountain->m_hp = 2.0f;
  auto* jet = f.get_component<engine::particle_system>();
  // One step with the new hit points lets the jet settle at their rate, which is the baseline
  // taken before the beam touches it.
  level.step();
  const float full = jet->emission_rate();
  level.aim_at(fountain->m_rigidbody->position() + engine::vec3(0, 0.05f, 0));
  level.fire(true);
  level.step(3);
  EXPECT_EQ(shown(), crosshair_answer::none) << "not before the beam is at full strength";
  // With the three frames before, the beam has been held for 0.66 s; the fountain must still be
  // open here, or there would be nothing left to show amber for.
  level.step(30);
  EXPECT_EQ(shown(), crosshair_answer::working);
  EXPECT_LT(jet->emission_rate(), full);
  // Off the fountain onto the bare wall: the wall only scorches.
  level.aim_along({0.0f, -1.0f, 2.5f});
  // The beam stays on and only the aim has changed. One frame is enough because the working answer
  // lasts no longer than the work.
  level.step();
  EXPECT_EQ(shown(), crosshair_answer::none);
}

}  // namespace
