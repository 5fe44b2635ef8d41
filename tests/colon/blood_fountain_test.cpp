/*
 * Tests the blood fountain itself and the spawner that prepares one ahead of time and shows it on
 * demand. Both tests first lay out a colon made of a flat strip of vertices, which gives the
 * fountain a wall to ride and the spawners a wall to stain. Expected positions come from the same
 * pulsation function that moves the wall, taken at the time of the physics clock.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "colon/colon.hpp"
#include "frame/particle_fx.hpp"
#include "platform/app/headless_world.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/time.hpp"
#include "platform/io/resources.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/material.hpp"
#include "platform/render/mesh.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/scene/scene_loader.hpp"
#include "settings/game_options.hpp"
#include "things/blood_fountain.hpp"
#include "things/blood_fountain_instancer.hpp"

namespace pellimor {
namespace {

using engine::vec3;

// The world owns the colon, so c is valid only after make_colon() and as long as w lives.
struct blood_fixture : ::testing::Test {
  engine::headless_world w{{.frame_time = 0.02}};
  colon* c = nullptr;
  int saved_volume = game_options::s_sound_volume;
  // The sound option is static and outlives the test, so it is put back for whatever test runs
  // next.
  ~blood_fixture() override { game_options::s_sound_volume = saved_volume; }

  // A strip of wall vertices one unit apart along x, at height 0.
  void make_colon() {
    auto& o = w.create("colon");
    // The object stays switched off while it is put together, so that the colon comes alive with
    // its mesh, material and curve already in place.
    o.set_active(false);
    auto* mr = o.add_component<engine::mesh_renderer>();
    auto m = std::make_shared<engine::mesh>();
    std::vector<vec3> v;
    // Thirteen vertices, from x = -6 to 6. Whole numbers are exact as floats, which lets the last
    // test pick out vertices with ==.
    for (int i = -6; i <= 6; ++i) v.emplace_back(static_cast<float>(i), 0.0f, 0.0f);
    m->set_vertices(v);
    m->set_colors(std::vector<engine::color>(v.size(), engine::color(0.8f, 0.4f, 0.4f, 0)));
    mr->set_shared_mesh(m);
    mr->set_shared_material(engine::material::shared_from_json({{"shader", "colon_wall"}}, "blood test"));
    c = o.add_component<colon>();
    c->m_elastic_curve = engine::animation_curve::linear(0, 1, 1, 0);
    o.set_active(true);
  }
  engine::scene_object& fountain(const vec3& at) {
    const engine::object_template* t = engine::resources::load_template("particles/blood_fountain");
    EXPECT_NE(t, nullptr);
    // Turns the template's forward axis straight up, so that the jet leaves the strip at a right
    // angle.
    return engine::instantiate(*t, at, engine::math::look_rotation(vec3(0, 1, 0)));
  }
};

TEST_F(blood_fixture, a_fountain_spurts_rides_the_wall_and_keeps_its_loudness) {
  make_colon();
  game_options::s_sound_volume = 3;
  auto& o = fountain(vec3(1, 0, 0));
  auto* f = o.get_component<blood_fountain>();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->m_thing_type, thing_type::blood_fountain);
  // Hit points, pitch and reach are held to ranges, not to single values, so the test passes for
  // any value inside them.
  EXPECT_GE(f->m_hp, 0.75f);
  EXPECT_LE(f->m_hp, 2.0f);
  ASSERT_NE(f->m_audio, nullptr);
  EXPECT_TRUE(f->m_audio->loop());
  EXPECT_GE(f->m_audio->pitch(), 0.85f);
  EXPECT_LE(f->m_audio->pitch(), 1.15f);
  EXPECT_GE(f->m_audio->m_max_distance, 9.0f);
  EXPECT_LE(f->m_audio->m_max_distance, 13.0f);
  // Prepared by its owner: switched off until it is shown.
  f->m_start_position = vec3(1, 0, 0);
  // The start position is set while the fountain has not yet run a frame, because its ride is
  // worked out from that point and not from where it currently is.
  o.set_active(false);
  w.step(10);
  o.set_active(true);
  w.step(25);  // half a second of spurting
  auto* ps = o.get_component<engine::particle_system>();
  ASSERT_NE(ps, nullptr);
  EXPECT_TRUE(ps->is_playing());
  EXPECT_GT(ps->particle_count(), 10);
  // A fixed loudness, whatever the sound option says.
  EXPECT_FLOAT_EQ(f->m_audio->volume(), 0.5f);
  // It rides the wall from where it stands.
  const float t = static_cast<float>(engine::time::control::fixed_time_clock());
  // The wall has not been grabbed, so the pulsation at the start position is the whole
  // displacement.
  const vec3 want = vec3(1, 0, 0) + colon_displacement::pulsation(vec3(1, 0, 0), t);
  EXPECT_NEAR(glm::length(f->m_rigidbody->position() - want), 0.0f, 1e-4f);
}

TEST_F(blood_fixture, spawners_prepare_after_half_a_second_and_show_on_demand) {
  make_colon();
  game_options::s_sound_volume = 5;
  w.create("catalogues").add_component<particle_fx>();
  std::vector<blood_fountain_instancer*> spawners;
  // The spawners stand exactly on strip vertices and six units apart, so their blood discs of
  // radius 1 cannot overlap.
  for (float x : {-3.0f, 3.0f}) {
    auto& o = w.create("bite_blood");
    o.transform().set_position(vec3(x, 0, 0));
    o.set_active(false);
    auto* b = o.add_component<blood_fountain_instancer>();
    b->m_blood_fountain_pf = engine::resources::load_template("particles/blood_fountain");
    o.set_active(true);
    spawners.push_back(b);
  }
  w.step(20);
  // 20 frames are 0.4 s, short of the half second. The next 0.5 s brings the total to 0.9 s, well
  // past it.
  EXPECT_EQ(spawners[0]->m_clone, nullptr);  // still waiting
  w.step_seconds(0.5);
  for (auto* b : spawners) {
    ASSERT_NE(b->m_clone, nullptr);
    ASSERT_NE(b->m_blood_explosion_clone, nullptr);
    EXPECT_FALSE(b->m_clone->active_self());
    EXPECT_FALSE(b->m_blood_explosion_clone->active_self());
    // The clone has to carry the spawner's position as its start, or it would ride the wall from
    // the wrong point.
    EXPECT_EQ(b->m_clone->get_component<thing>()->m_start_position, b->transform().position());
    EXPECT_NEAR(glm::length(b->m_clone->transform().forward() - b->transform().up()), 0.0f, 1e-5f);
  }

  for (auto* b : spawners) b->show();
  for (auto* b : spawners) {
    EXPECT_TRUE(b->m_clone->active_self());
    EXPECT_TRUE(b->m_blood_explosion_clone->active_self());
    // No frame runs between show() and this count, so these particles were all released at the
    // moment of switching on.
    const int burst = b->m_blood_explosion_clone->get_component<engine::particle_system>()->particle_count();
    EXPECT_GE(burst, 60);
    EXPECT_LT(burst, 90);
    // The burst does follow the sound option: 0.3 times 0.5 at option 5 gives 0.15. The fountain's
    // own loudness in the test above stays at 0.5 with the option at 3.
    EXPECT_FLOAT_EQ(b->m_blood_explosion_clone->get_component<engine::audio_source>()->volume(), 0.3f * 0.5f);
  }
  // Each stamps its own blood disc of radius 1: the vertices at -3 and 3 only (0.999 away
  // would be inside, the neighbours one unit away are on the rim and stay).
  for (std::size_t i = 0; i < c->m_output_colours.size(); ++i) {
    const float x = c->m_input_vertices[i].x;
    const bool blood = x == -3.0f || x == 3.0f;
    EXPECT_EQ(c->m_output_colours[i].g, blood ? 0.0f : 0.4f) << "vertex at " << x;
  }
}

}  // namespace
}  // namespace pellimor
