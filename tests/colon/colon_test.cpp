/*
 * Tests the living wall: how its vertices pulse and follow a grab, how blood, burns and water are
 * stamped into its vertex colours, how it dries, and the sounds and shaders that go with these.
 * Most tests use a wall reduced to a few vertices on a line, so that each distance and expected
 * value can be worked out by hand. Input vertices and colours hold the rest state, output ones the
 * current state that is copied to the mesh. The colon sets itself up in its first step, so tests
 * that stamp or grab step once beforehand.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "colon/colon.hpp"
#include "colon/starting_blood.hpp"
#include "platform/app/headless_world.hpp"
#include "platform/audio/audio_clip.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/time.hpp"
#include "platform/physics/mesh_collider.hpp"
#include "platform/render/material.hpp"
#include "platform/render/mesh.hpp"
#include "platform/render/mesh_generator.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/render/shader.hpp"
#include "settings/game_options.hpp"

namespace pellimor {
namespace {

using engine::color;
using engine::vec3;

// The alpha channel holds the wetness. It starts above zero here so that the drying in the first
// run shows.
const color k_flesh{0.8f, 0.4f, 0.45f, 0.7f};

// A colon whose "mesh" is a row of vertices at chosen rest positions along x.
struct colon_fixture : ::testing::Test {
  engine::headless_world w{{.frame_time = 0.02}};
  colon* c = nullptr;
  engine::mesh_renderer* mr = nullptr;

  // Returns with the colon active but not yet run: the caller can still change the material or add
  // markers before the first step. The object is switched off while its parts are added, so that
  // the colon starts with all of them in place. The world owns everything returned.
  colon* make(const std::vector<vec3>& rest, engine::scene_object** out = nullptr) {
    auto& o = w.create("colon");
    o.set_active(false);
    mr = o.add_component<engine::mesh_renderer>();
    auto m = std::make_shared<engine::mesh>();
    m->set_vertices(rest);
    m->set_colors(std::vector<color>(rest.size(), k_flesh));
    std::vector<std::uint32_t> tris;
    // Neighbouring triples form the triangles, so four vertices give (0, 1, 2) and (1, 2, 3).
    // Writing i + 2 on the left avoids the unsigned wrap that size() - 2 would have for fewer than
    // two vertices.
    for (std::uint32_t i = 0; i + 2 < rest.size(); ++i) tris.insert(tris.end(), {i, i + 1, i + 2});
    m->set_triangles(tris);
    mr->set_shared_mesh(m);
    mr->set_shared_material(engine::material::shared_from_json({{"shader", "colon_wall"}}, "colon test"));
    c = o.add_component<colon>();
    c->m_elastic_curve = engine::animation_curve::linear(0, 1, 1, 0);
    o.set_active(true);
    if (out) *out = &o;
    return c;
  }
  // One frame: the colon's first run on the first call, then one physics step of 0.02 s.
  void step(int frames = 1) { w.step(frames); }
};

std::vector<vec3> row(std::initializer_list<float> xs) {
  std::vector<vec3> v;
  for (float x : xs) v.emplace_back(x, 0.0f, 0.0f);
  return v;
}

TEST_F(colon_fixture, first_run_keeps_the_authored_tint_and_dries_the_wall) {
  make(row({0, 1, 2}));
  // The instance is already set by switching the object on, before any step has run.
  EXPECT_EQ(colon::s_instance, c);
  EXPECT_FLOAT_EQ(c->m_hp, 1.5f);
  step();
  for (const color& k : c->m_output_colours) EXPECT_EQ(k, color(k_flesh.r, k_flesh.g, k_flesh.b, 0.0f));
  EXPECT_EQ(mr->mesh()->colors(), c->m_output_colours);
  // Drying works on the output colours only; the input keeps the authored alpha of 0.7.
  EXPECT_EQ(c->m_input_colours[0], k_flesh);
}

TEST_F(colon_fixture, vertices_follow_the_wall_formula_and_reach_the_mesh) {
  std::vector<vec3> rest{{0.3f, -1.7f, 5.0f}, {-1.2f, 0.9f, 42.0f}, {1.6f, 0.2f, 97.5f}};
  make(rest);
  step();
  for (float t : {0.0f, 1.37f, 250.0f}) {
    // The time is passed in directly, so the formula can be checked at widely spaced moments
    // without stepping the world there.
    c->displace_vertices(t);
    for (std::size_t i = 0; i < rest.size(); ++i) {
      const vec3 want = rest[i] + colon_displacement::pulsation(rest[i], t);
      // The reference rounds its large sine arguments; the wall's own sums are finer.
      EXPECT_NEAR(c->m_ouput_vertices[i].x, want.x, 1e-5f);
      EXPECT_NEAR(c->m_ouput_vertices[i].y, want.y, 1e-5f);
      EXPECT_NEAR(c->m_ouput_vertices[i].z, want.z, 1e-5f);
    }
    EXPECT_EQ(mr->mesh()->vertices(), c->m_ouput_vertices);
  }
  // The bounds hold the displaced vertices.
  const auto& b = mr->mesh()->bounds();
  for (const vec3& p : c->m_ouput_vertices) {
    EXPECT_TRUE(glm::all(glm::greaterThanEqual(p, b.min() - vec3(1e-4f))));
    EXPECT_TRUE(glm::all(glm::lessThanEqual(p, b.max() + vec3(1e-4f))));
  }
  // Containment alone would also pass for bounds that are far too large. The third vertex lies
  // furthest along z, so the upper bound must sit right on it.
  EXPECT_NEAR(b.max().z, c->m_ouput_vertices[2].z, 1e-4f);
}

TEST_F(colon_fixture, grab_pulls_near_vertices_and_leaves_far_ones) {
  // Rest points at 0, 1.5, 3 and 4 units from the grab point.
  make(row({0, 1.5f, 3, 4}));
  step();
  c->compute_grab_weights(vec3(0.0f));
  // The weights fit 1 - d / 3, held at zero: 1.5 units away gives 0.5, while 3 and 4 units both
  // give 0.
  EXPECT_FLOAT_EQ(c->m_vertice_grab_weights[0], 1.0f);
  EXPECT_FLOAT_EQ(c->m_vertice_grab_weights[1], 0.5f);
  EXPECT_FLOAT_EQ(c->m_vertice_grab_weights[2], 0.0f);
  EXPECT_FLOAT_EQ(c->m_vertice_grab_weights[3], 0.0f);

  const vec3 pull{0, 0.8f, -0.4f};
  c->m_grab_vector = pull;
  const float t = 2.0f;
  struct row_case {
    float elastic;  // snap-back progress
    float factor;   // the linear test curve: 1 - progress
  };
  for (const row_case rc : {row_case{0.0f, 1.0f}, row_case{0.5f, 0.5f}, row_case{1.0f, 0.0f}}) {
    c->m_grab_elastic = rc.elastic;
    c->displace_vertices(t);
    for (std::size_t i = 0; i < 4; ++i) {
      const vec3 rest = c->m_input_vertices[i];
      // Taking away the rest position and the pulsation leaves only the pull. For vertex 1 at
      // progress 0.5 that is the pull times 0.5 times 0.5, or (0, 0.2, -0.1).
      const vec3 moved = c->m_ouput_vertices[i] - (rest + colon_displacement::pulsation(rest, t));
      const vec3 want = pull * c->m_vertice_grab_weights[i] * rc.factor;
      EXPECT_NEAR(glm::length(moved - want), 0.0f, 2e-6f) << "vertex " << i << " progress " << rc.elastic;
    }
  }
}

TEST_F(colon_fixture, a_rider_on_a_vertex_moves_with_it) {
  make(row({0, 0.7f, 1.4f}));
  step();
  // The grab point lies between two vertices, so no vertex has the full weight and the rider's
  // weight must agree at partial values.
  c->compute_grab_weights(vec3(0.2f, 0, 0));
  c->m_grab_vector = vec3(0.3f, 0.5f, 0);
  c->m_grab_elastic = 0.25f;
  step();
  // Within the physics step the rider and the wall see the same time.
  const float t = static_cast<float>(engine::time::control::fixed_time_clock());
  c->displace_vertices(t);
  for (std::size_t i = 0; i < 3; ++i) {
    // The rider works its weight out afresh from its rest position and the grab origin, while the
    // wall uses the weights stored by compute_grab_weights(). Both must give the same movement, or
    // things attached to the wall would slide on it.
    const vec3 rider = colon_displacement::displaced(
        c->m_input_vertices[i], t, c->m_grab_vector,
        colon_displacement::grab_weight(c->m_input_vertices[i], c->grab_origin()), c->elastic());
    EXPECT_NEAR(glm::length(rider - c->m_ouput_vertices[i]), 0.0f, 2e-6f);
  }
}

// A level's wall comes in parts: each moves when a camera draws it, to where moving the whole
// wall at the last physics step puts it, and the collider is the whole rest shape throughout.
TEST_F(colon_fixture, a_wall_in_parts_moves_the_drawn_parts_as_the_whole_wall_and_collides_at_rest) {
  auto& o = w.create("colon");
  o.set_active(false);
  mr = o.add_component<engine::mesh_renderer>();
  mr->set_shared_mesh(engine::mesh_generator::shared({{"generator", "tube"},
                                                      {"points", {{0, 0, 0}, {0, 0, 12}}},
                                                      {"radius", 1.5},
                                                      {"segments", 10},
                                                      {"rings_per_unit", 3},
                                                      {"caps", true},
                                                      {"chunk_length", 2}},
                                                     "colon in parts"));
  mr->set_shared_material(engine::material::shared_from_json({{"shader", "colon_wall"}}, "colon test"));
  auto* collider = o.add_component<engine::mesh_collider>();
  c = o.add_component<colon>();
  c->m_elastic_curve = engine::animation_curve::linear(0, 1, 1, 0);
  o.set_active(true);
  step(3);
  engine::mesh& m = *mr->mesh();
  ASSERT_EQ(m.parts().size(), 8u);
  // Nothing drawn, nothing moved.
  EXPECT_EQ(m.vertices(), c->m_input_vertices);

  c->compute_grab_weights(c->m_input_vertices[40]);
  c->m_grab_vector = vec3(0.2f, 0.5f, -0.1f);
  c->m_grab_elastic = 0.3f;
  step();
  const float t = static_cast<float>(engine::time::control::fixed_time_clock());
  const auto& part = m.parts()[1];
  // Called by hand in place of a camera drawing the part. Only the vertices in this part's range
  // may leave their rest positions.
  m.part_source()->prepare_part(1);
  for (std::size_t i = 0; i < m.vertices().size(); ++i) {
    const bool in_part = i >= part.first_vertex && i < part.first_vertex + part.vertex_count;
    if (!in_part) {
      EXPECT_EQ(m.vertices()[i], c->m_input_vertices[i]) << "vertex " << i;
    }
  }
  // Part 1 is prepared a second time here, which must not add its displacement twice.
  for (std::size_t i = 0; i < m.parts().size(); ++i) m.part_source()->prepare_part(i);
  // A copy is needed, because displace_vertices() writes its result into the same mesh.
  const std::vector<vec3> drawn = m.vertices();
  c->displace_vertices(t);
  ASSERT_EQ(drawn.size(), m.vertices().size());
  for (std::size_t i = 0; i < drawn.size(); ++i) EXPECT_NEAR(glm::length(drawn[i] - m.vertices()[i]), 0.0f, 1e-6f) << "vertex " << i;
  // Without this the comparison above would also pass if neither way had moved anything.
  EXPECT_NE(drawn, c->m_input_vertices);
  // Every part's bounds hold its moved vertices, so culling them never hides a drawn one.
  for (const auto& p : m.parts())
    for (std::uint32_t i = p.first_vertex; i < p.first_vertex + p.vertex_count; ++i) {
      EXPECT_TRUE(glm::all(glm::greaterThanEqual(drawn[i], p.bounds.min())));
      EXPECT_TRUE(glm::all(glm::lessThanEqual(drawn[i], p.bounds.max())));
    }
  // The collider keeps the rest shape even though every part of the mesh has moved by now.
  EXPECT_EQ(collider->vertices(), c->m_input_vertices);
  EXPECT_EQ(collider->triangles(), m.triangles());
}

TEST_F(colon_fixture, stamps_are_hard_edged_on_rest_positions) {
  // Distances to the origin: 0, just inside, exactly on, just outside the radius 1.25.
  make(row({0, 1.2499f, 1.25f, 1.2501f}));
  step();
  c->compute_grab_weights(vec3(0.0f));
  c->m_grab_vector = vec3(5, 0, 0);  // the displaced wall is far away: stamps use rest positions
  step();
  c->set_vertex_blood(vec3(0.0f), 1.25f);
  const color inside{1, 0, 0, 0}, untouched{k_flesh.r, k_flesh.g, k_flesh.b, 0};
  // The distance must be strictly less than the radius: 1.2499 is stained, while exactly 1.25 is
  // not. Blood replaces the tint and leaves the alpha at zero.
  EXPECT_EQ(c->m_output_colours[0], inside);
  EXPECT_EQ(c->m_output_colours[1], inside);
  EXPECT_EQ(c->m_output_colours[2], untouched);
  EXPECT_EQ(c->m_output_colours[3], untouched);
  EXPECT_EQ(mr->mesh()->colors(), c->m_output_colours);
}

TEST_F(colon_fixture, burn_replaces_blood_and_water_keeps_the_tint) {
  make(row({0, 0.5f, 3}));
  step();
  c->set_vertex_blood(vec3(0.0f), 1.25f);
  c->set_vertex_alpha(vec3(0.0f), 0.4f, 0.3f);  // wets vertex 0 only
  c->set_vertex_burn(vec3(0.0f), 1.25f);
  // The burn overwrites red, green and blue but leaves the wetness alone, so vertex 0 keeps its
  // 0.3 and vertex 1, which the smaller water stamp did not reach, stays dry.
  EXPECT_EQ(c->m_output_colours[0], color(0.3f, 0.05f, 0.3f, 0.3f));
  EXPECT_EQ(c->m_output_colours[1], color(0.3f, 0.05f, 0.3f, 0.0f));
  EXPECT_EQ(c->m_output_colours[2], color(k_flesh.r, k_flesh.g, k_flesh.b, 0.0f));

  // Water is set, not added, and leaves red, green and blue alone.
  c->set_vertex_water(vec3(0.0f), 1.5f);
  // Vertex 0 was at 0.3 and ends at 0.5, not 0.8, because the stamp replaces the value.
  EXPECT_EQ(c->m_output_colours[0], color(0.3f, 0.05f, 0.3f, 0.5f));
  EXPECT_EQ(c->m_output_colours[1], color(0.3f, 0.05f, 0.3f, 0.5f));
  EXPECT_FLOAT_EQ(c->m_output_colours[2].a, 0.0f);
  EXPECT_FLOAT_EQ(c->m_alpha_max, 0.5f);
  c->set_vertex_alpha(vec3(0.0f), 1.5f, 0.2f);
  EXPECT_FLOAT_EQ(c->m_output_colours[0].a, 0.2f);
  // Both wet vertices are down to 0.2 now, so m_alpha_max is an upper limit on the wetness and not
  // its exact maximum.
  EXPECT_FLOAT_EQ(c->m_alpha_max, 0.5f);  // the highest value stays until it dries off
}

TEST_F(colon_fixture, a_wet_wall_dries_in_eight_ticks) {
  make(row({0, 0.5f, 1}));
  step();
  const engine::shader* const wet_shader = engine::shader::find("colon_wall");
  const engine::shader* const dry_shader = engine::shader::find("colon_wall_dry");
  // The first few physics steps are drawn wet, so that both programs are ready from the start.
  EXPECT_EQ(mr->material()->get_shader(), wet_shader);
  step(3);
  EXPECT_EQ(mr->material()->get_shader(), dry_shader);
  c->set_vertex_water(vec3(0.0f), 1.5f);
  // The wet shader is back as soon as the stamp is made, with no step in between.
  EXPECT_EQ(mr->material()->get_shader(), wet_shader);
  // A radius of 0.2 reaches vertex 0 only, leaving it at 0.3 while the others stay at 0.5. The
  // drying is thus followed from two heights at once.
  c->set_vertex_alpha(vec3(0.0f), 0.2f, 0.3f);  // a second stamp in the same second, lower
  const double wet_at = engine::time::control::fixed_time_clock();
  int ticks = 0;
  float last_max = c->m_alpha_max;
  double dry_at = -1;
  // The limit of 700 frames is 14 s, well over the time that drying takes, and ends the loop if
  // the wall never dries.
  for (int i = 0; i < 700 && dry_at < 0; ++i) {
    step();
    // A change in m_alpha_max marks a drying tick. From 0.5 in steps of 0.0625 it takes exactly
    // eight to reach zero.
    if (c->m_alpha_max != last_max) {
      ++ticks;
      EXPECT_FLOAT_EQ(last_max - c->m_alpha_max, 0.0625f);
      last_max = c->m_alpha_max;
      // Every vertex drops by the same step; none goes below zero.
      EXPECT_FLOAT_EQ(c->m_output_colours[1].a, std::max(0.5f - 0.0625f * ticks, 0.0f));
      // Four ticks bring 0.3 down to 0.05. The fifth would go below zero, so the value is held at
      // 0 from then on while vertex 1 is still drying.
      EXPECT_FLOAT_EQ(c->m_output_colours[0].a, std::max(0.3f - 0.0625f * ticks, 0.0f));
    }
    if (c->m_alpha_max == 0.0f) dry_at = engine::time::control::fixed_time_clock();
    // The shader must change in the very step in which the highest wetness reaches zero, neither
    // before nor after.
    EXPECT_EQ(mr->material()->get_shader(), c->m_alpha_max > 0.0f ? wet_shader : dry_shader);
  }
  EXPECT_EQ(ticks, 8);
  for (const color& k : c->m_output_colours) EXPECT_EQ(k.a, 0.0f);
  // The timer may be partly run down when the stamp lands, so the first tick can come early. Eight
  // ticks then span little more than seven full seconds.
  EXPECT_GT(dry_at - wet_at, 7.0);
  EXPECT_LT(dry_at - wet_at, 8.2);  // ticks come when the 1 s timer has dropped below zero

  // Dry: no more drying passes touch the colours.
  const auto before = c->m_output_colours;
  // 60 frames are 1.2 s, longer than the one second timer, so a drying pass would have fallen
  // within them.
  step(60);
  EXPECT_EQ(c->m_output_colours, before);
}

TEST_F(colon_fixture, a_wall_with_a_shader_of_its_own_keeps_it_wet_or_dry) {
  make(row({0, 0.5f, 1}));
  engine::shader* const own = engine::shader::find("vertex_lit");
  // The shader is swapped before the first step, so the colon already finds it in place when it
  // first runs.
  mr->material()->set_shader(own);
  step();
  EXPECT_EQ(mr->material()->get_shader(), own);
  c->set_vertex_water(vec3(0.0f), 1.5f);
  EXPECT_EQ(mr->material()->get_shader(), own);
}

TEST_F(colon_fixture, the_water_texture_scrolls_with_game_time) {
  make(row({0, 1, 2}));
  step(10);
  const float t = static_cast<float>(engine::time::control::fixed_time_clock());
  const engine::vec2 offset = mr->material()->get_texture_offset(c->m_water_prop_name);
  EXPECT_FLOAT_EQ(offset.x, 0.0f);
  // The offset is worked out from the clock at 0.3 per second: a time of 0.2 s would give 0.06.
  EXPECT_NEAR(offset.y, t * 0.3f, 1e-5f);
  EXPECT_EQ(c->m_water_prop_name, engine::shader::property_to_id("_WaterTex"));
}

TEST_F(colon_fixture, starting_blood_markers_paint_the_wall_when_it_first_runs) {
  auto& marker = w.create("old_bleed");
  marker.transform().set_position(vec3(2, 0, 0));
  // From x = 2 a radius of 0.6 takes in the vertices at 2 and 2.5. Those at 1.2 and 3 are 0.8 and
  // 1 away and stay clean.
  marker.add_component<starting_blood>()->m_radius = 0.6f;
  auto& off = w.create("switched_off_bleed");
  // This marker sits at the origin, and its radius of 5 would cover the whole row. Any vertex
  // keeping its tint shows that inactive markers are passed over.
  off.add_component<starting_blood>()->m_radius = 5.0f;
  off.set_active(false);
  make(row({0, 1.2f, 2, 2.5f, 3}));
  step();
  const color blood{1, 0, 0, 0}, flesh{k_flesh.r, k_flesh.g, k_flesh.b, 0};
  EXPECT_EQ(c->m_output_colours[0], flesh);
  EXPECT_EQ(c->m_output_colours[1], flesh);
  EXPECT_EQ(c->m_output_colours[2], blood);
  EXPECT_EQ(c->m_output_colours[3], blood);
  EXPECT_EQ(c->m_output_colours[4], flesh);
}

TEST_F(colon_fixture, elastic_sounds_follow_the_sound_option) {
  const int saved = game_options::s_sound_volume;
  game_options::s_sound_volume = 5;
  make(row({0, 1, 2}));
  step();
  ASSERT_NE(c->m_stretch_audio, nullptr);
  ASSERT_NE(c->m_slap_audio, nullptr);
  EXPECT_EQ(c->m_stretch_audio->game_object().name(), "colon_stretch_audio");
  EXPECT_EQ(c->m_slap_audio->game_object().name(), "colon_slap_audio");
  EXPECT_TRUE(c->m_stretch_audio->loop());
  EXPECT_FALSE(c->m_slap_audio->loop());
  EXPECT_FLOAT_EQ(c->m_stretch_audio->pitch(), 0.4f);
  EXPECT_FLOAT_EQ(c->m_slap_audio->pitch(), 0.6f);
  EXPECT_EQ(c->m_stretch_audio->clip(), engine::audio_clip::load("sounds/colon_elastic_stretch"));
  EXPECT_EQ(c->m_slap_audio->clip(), engine::audio_clip::load("sounds/colon_elastic_snap"));
  EXPECT_NE(c->m_slap_audio->clip(), nullptr);
  c->play_elastic_snap_sound(0.8f);
  // The loudness asked for, the sound's own level and the option multiply: 0.8 times 0.45 times
  // 0.5 is 0.18. The stretch sound below has a level of 0.6 and comes to 0.15.
  EXPECT_FLOAT_EQ(c->m_slap_audio->volume(), 0.8f * 0.45f * 0.5f);
  c->play_elastic_stretch_sound(0.5f);
  EXPECT_FLOAT_EQ(c->m_stretch_audio->volume(), 0.5f * 0.6f * 0.5f);
  game_options::s_sound_volume = saved;
}

TEST_F(colon_fixture, destroying_the_colon_clears_the_instance) {
  engine::scene_object* o = nullptr;
  make(row({0, 1, 2}), &o);
  step();
  engine::world::instance().destroy(*o);
  // The instance is read after one more step, which gives the destruction a frame to take effect.
  // A pointer left behind would refer to a colon that no longer exists.
  step();
  EXPECT_EQ(colon::s_instance, nullptr);
}

}  // namespace
}  // namespace pellimor
