/*
 * Checks how a splat hides, waits, shows, holds and fades by stepping a headless world in 0.02 s
 * frames and reading the splat's state, timer and material copy. The fixture hands out a splat
 * that has had its first run and is hidden; a test then activates its object, which stands for the
 * explosion, and steps on. Durations are differences of the fixed-step clock, so they do not
 * depend on real time. The last test puts the shipped templates through the same first run.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "colon/splat.hpp"
#include "platform/app/headless_world.hpp"
#include "platform/core/time.hpp"
#include "platform/io/resources.hpp"
#include "platform/render/material.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/scene/scene_loader.hpp"

namespace pellimor {
namespace {

using engine::color;

struct splat_fixture : ::testing::Test {
  engine::headless_world w{{.frame_time = 0.02}};

  // A splat placed by a ray that hit at distance weight x 6.5, prepared (first run) and then
  // shown as when its thing explodes.
  splat* make(float weight, const color& material_col) {
    // The object is inactive while its components are added, so the splat wakes with its renderer
    // and material already in place.
    auto& o = w.create("blood_splat_0");
    o.set_active(false);
    auto* mr = o.add_component<engine::mesh_renderer>();
    mr->set_shared_material(engine::material::shared_from_json(
        {{"shader", "additive"}, {"_Color", {material_col.r, material_col.g, material_col.b, material_col.a}}},
        "splat test"));
    auto* s = o.add_component<splat>();
    o.set_active(true);
    s->m_distance_weight = weight;
    w.step();  // first run: hides itself and waits
    EXPECT_FALSE(o.active_self());
    return s;
  }
  static double clock() { return engine::time::control::fixed_time_clock(); }
};

TEST_F(splat_fixture, waits_hidden_until_its_thing_explodes) {
  splat* s = make(0.0f, color(0.6f, 0.1f, 0.1f, 1));
  EXPECT_EQ(s->m_material_copy->get_color(), color(0, 0, 0, 1));  // additive black: nothing
  w.step(50);
  EXPECT_EQ(s->m_state, splat::c_state_waiting);
}

TEST_F(splat_fixture, a_close_hit_shows_at_once_at_full_colour) {
  const color c{0.6f, 0.1f, 0.1f, 0.8f};
  splat* s = make(0.0f, c);
  s->game_object().set_active(true);
  w.step();
  EXPECT_EQ(s->m_state, splat::c_state_fading);
  EXPECT_EQ(s->m_material_copy->get_color(), c);
  // The hold lasts 3 to 9 seconds. The lower bound gives way by one 0.02 s frame, for time that
  // this step may already have counted off.
  EXPECT_GE(s->m_timer, 3.0f - 0.02f);
  EXPECT_LE(s->m_timer, 9.0f);
}

TEST_F(splat_fixture, a_far_hit_shows_later_and_dimmer) {
  // The weight is about 0.985, so the splat shows after about 0.492 s and keeps about 0.015 of its
  // colour: red 0.6 drops to about 0.009. The time tolerance is just over one frame, since the
  // state is only seen between steps.
  const float weight = 6.4f / 6.5f;
  splat* s = make(weight, color(0.6f, 0.1f, 0.1f, 1));
  const double shown_from = clock();
  s->game_object().set_active(true);
  while (s->m_state == splat::c_state_waiting) w.step();
  EXPECT_NEAR(clock() - shown_from, weight * 0.5, 0.021);
  const color got = s->m_material_copy->get_color();
  EXPECT_NEAR(got.r, 0.6f * (1 - weight), 1e-6f);
  EXPECT_NEAR(got.g, 0.1f * (1 - weight), 1e-6f);
  EXPECT_FLOAT_EQ(got.a, 1.0f);
}

TEST_F(splat_fixture, holds_then_fades_in_twenty_steps_and_leaves) {
  const color c{0.5f, 0.2f, 0.1f, 0.6f};
  splat* s = make(0.0f, c);
  s->game_object().set_active(true);
  w.step();
  const double shown_at = clock();
  const float hold = s->m_timer;
  int fade_steps = 0;
  float last_t = s->m_t;
  double first_fade = -1;
  // The splat ends this loop itself by deactivating its object. A changed m_t marks one fade step,
  // and the first one is timed separately, which leaves 19 gaps between 20 steps.
  while (s->game_object().active_self()) {
    w.step();
    if (s->m_t != last_t) {
      if (first_fade < 0) first_fade = clock();
      ++fade_steps;
      last_t = s->m_t;
      // Towards (0, 0, 0, 1): red, green and blue scale down, alpha rises to 1.
      const color got = s->m_material_copy->get_color();
      EXPECT_NEAR(got.r, c.r * s->m_t, 1e-6f);
      // With c.a = 0.6, an m_t of 0.5 gives alpha 0.8 and an m_t of 0 gives 1.
      EXPECT_NEAR(got.a, 1 + s->m_t * (c.a - 1), 1e-6f);
    }
    // A 9 s hold and some 20 s of fading fit under this bound. The assertion returns from the
    // test, so a splat that stays active cannot loop forever.
    ASSERT_LT(clock() - shown_at, 40.0);
  }
  EXPECT_EQ(fade_steps, 20);
  EXPECT_EQ(s->m_t, 0.0f);
  EXPECT_EQ(s->m_material_copy->get_color(), color(0, 0, 0, 1));
  EXPECT_NEAR(first_fade - shown_at, hold, 0.03);
  // Twenty one-second steps after the hold (each ends on the step after its second is up).
  EXPECT_NEAR(clock() - first_fade, 19 * 1.02, 0.05);
}

TEST_F(splat_fixture, the_shipped_templates_load_and_hide) {
  for (const char* name : {"gameobjects/blood_splat_0", "gameobjects/blood_splat_1", "gameobjects/blood_splat_2",
                           "gameobjects/cream_splat_0", "gameobjects/cream_splat_1", "gameobjects/cream_splat_2"}) {
    const engine::object_template* t = engine::resources::load_template(name);
    ASSERT_NE(t, nullptr) << name;
    auto& o = engine::instantiate(*t, engine::vec3(0, 0, 3), engine::math::identity);
    auto* s = o.get_component<splat>();
    ASSERT_NE(s, nullptr) << name;
    w.step();
    EXPECT_FALSE(o.active_self()) << name;
    EXPECT_EQ(s->m_material_copy->get_color(), color(0, 0, 0, 1)) << name;
    // The material copy is black by now, so the colour to be shown later has to be checked on
    // m_start_col.
    const color shown = s->m_start_col;
    EXPECT_GT(shown.r + shown.g + shown.b, 0.1f) << name;
  }
}

}  // namespace
}  // namespace pellimor
