// Meshes on the CPU side: bounds, normals, and the shapes the generators make.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/render/mesh.hpp"
#include "platform/render/mesh_generator.hpp"
#include "platform/scene/data_error.hpp"

namespace {
using engine::vec3;
using json = nlohmann::json;

// Bounds are a stored value: neither set_vertices nor edit_vertices is followed by an automatic
// update, so a caller that moves vertices has to call recalculate_bounds before relying on them.
TEST(mesh, bounds_follow_the_vertices_on_request) {
  engine::mesh m;
  m.set_vertices({vec3(-1, 0, 2), vec3(3, -2, 2), vec3(0, 5, -4)});
  EXPECT_EQ(m.bounds().size(), vec3(0.0f));  // not recomputed until asked
  m.recalculate_bounds();
  EXPECT_EQ(m.bounds().min(), vec3(-1, -2, -4));
  EXPECT_EQ(m.bounds().max(), vec3(3, 5, 2));
  m.edit_vertices()[0] = vec3(-7, 0, 0);
  m.recalculate_bounds();
  EXPECT_EQ(m.bounds().min(), vec3(-7, -2, -4));
}

// Shared meshes may serve several users, so code that deforms one first copies it. The copy must
// own its vertex array, or the edit would show up in the shared mesh.
TEST(mesh, a_private_copy_does_not_touch_the_original) {
  auto shared = engine::mesh_generator::shared({{"generator", "box"}}, "test");
  engine::mesh copy(*shared);
  copy.edit_vertices()[0] = vec3(9, 9, 9);
  EXPECT_NE(shared->vertices()[0], vec3(9, 9, 9));
  EXPECT_EQ(copy.vertex_count(), shared->vertex_count());
}

TEST(mesh, normals_face_the_clockwise_side) {
  engine::mesh m;
  // Clockwise seen from -z: the front faces -z.
  m.set_vertices({vec3(0, 1, 0), vec3(1, -1, 0), vec3(-1, -1, 0)});
  // The winding order decides the sign: the edges (1, -2, 0) and (-1, -2, 0) from the first vertex
  // have the cross product (0, 0, -4), which points to -z. Swapping two indices would turn the
  // normals round.
  m.set_triangles({0, 1, 2});
  m.recalculate_normals();
  for (const auto& n : m.normals()) EXPECT_NEAR(n.z, -1.0f, 1e-6f);
}

// One generator description with the bounding size it must produce. The name becomes the test's
// suffix, so it has to be unique and made of letters, digits and underscores.
struct shape_case {
  const char* name;
  json desc;
  vec3 size;
};

class generated : public ::testing::TestWithParam<shape_case> {};

TEST_P(generated, has_the_size_asked_for_and_faces_outwards) {
  const auto& c = GetParam();
  auto m = engine::mesh_generator::build(c.desc, "test");
  // These stop the test early, since the loops below index the vertices in threes and would prove
  // nothing on an empty mesh.
  ASSERT_GT(m->vertex_count(), 0);
  ASSERT_EQ(m->triangles().size() % 3, 0u);
  EXPECT_EQ(m->normals().size(), m->vertices().size());
  EXPECT_EQ(m->colors().size(), m->vertices().size());
  const vec3 size = m->bounds().size();
  // Compares extents only, so a shape of the right size would pass wherever its centre lies.
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(size[i], c.size[i], 1e-4f) << c.name << " axis " << i;
  // Every triangle's front side agrees with its vertices' normals.
  const auto& p = m->vertices();
  const auto& n = m->normals();
  const auto& t = m->triangles();
  for (std::size_t i = 0; i < t.size(); i += 3) {
    // The cross product of two edges points to the triangle's front side, with a length of twice
    // its area. A triangle collapsed to a line or point gives zero and fails the strict
    // comparison, so generators must not emit any, for example at a sphere's poles.
    vec3 f = glm::cross(p[t[i + 1]] - p[t[i]], p[t[i + 2]] - p[t[i]]);
    // Summing the three normals allows smooth shading, where a single vertex normal may lean away
    // from the face.
    EXPECT_GT(glm::dot(f, n[t[i]] + n[t[i + 1]] + n[t[i + 2]]), 0.0f) << c.name << " triangle " << i / 3;
  }
}

INSTANTIATE_TEST_SUITE_P(
    shapes, generated,
    ::testing::Values(
        shape_case{"box", {{"generator", "box"}, {"size", {1, 2, 3}}}, vec3(1, 2, 3)},
        shape_case{"plane", {{"generator", "plane"}, {"size", {2, 3}}, {"subdivisions", {2, 2}}}, vec3(2, 0, 3)},
        shape_case{"disc", {{"generator", "disc"}, {"radius", 0.5}, {"segments", 16}}, vec3(1, 0, 1)},
        shape_case{"sphere", {{"generator", "sphere"}, {"radius", 0.5}}, vec3(1, 1, 1)},
        shape_case{"capsule", {{"generator", "capsule"}, {"radius", 0.5}, {"height", 3}}, vec3(1, 3, 1)},
        shape_case{"cylinder", {{"generator", "cylinder"}, {"radius", 0.5}, {"height", 2}}, vec3(1, 2, 1)},
        shape_case{"cone", {{"generator", "cone"}, {"radius", 0.5}, {"height", 1}}, vec3(1, 1, 1)},
        shape_case{"torus", {{"generator", "torus"}, {"radius", 0.5}, {"tube_radius", 0.15}}, vec3(1.3f, 0.3f, 1.3f)},
        shape_case{"scaled_and_turned", {{"generator", "box"}, {"size", {1, 2, 3}}, {"rotation", {0, 90, 0}}, {"scale", 2}},
                   vec3(6, 4, 2)},
        shape_case{"flat_shaded", {{"generator", "sphere"}, {"radius", 1}, {"flat", true}}, vec3(2, 2, 2)},
        shape_case{"group", {{"generator", "group"}, {"parts", {{{"generator", "box"}, {"position", {-1, 0, 0}}},
                                                               {{"generator", "box"}, {"position", {1, 0, 0}}}}}},
                   vec3(3, 1, 1)}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST(tube, rings_of_vertices_face_inwards) {
  const int segments = 12;
  auto m = engine::mesh_generator::build({{"generator", "tube"}, {"points", {{0, 0, 0}, {0, 0, 10}}}, {"radius", 2.0},
                                          {"segments", segments}, {"rings_per_unit", 2}, {"color", {0.8, 0.4, 0.4, 0}},
                                          {"alpha_profile", {0.0, 1.0}}},
                                         "test");
  // A length of 10 at 2 rings per unit makes 20 intervals, hence 21 rings. Each ring has segments
  // + 1 vertices because the first position is repeated to close the seam.
  const int rings = 21;
  ASSERT_EQ(m->vertex_count(), rings * (segments + 1));
  for (int r = 0; r < rings; ++r)
    for (int c = 0; c <= segments; ++c) {
      // Vertices are stored ring by ring, so ring r begins at r * (segments + 1).
      const std::size_t i = static_cast<std::size_t>(r * (segments + 1) + c);
      const vec3 p = m->vertices()[i];
      EXPECT_NEAR(glm::length(vec3(p.x, p.y, 0)), 2.0f, 1e-4f);
      EXPECT_NEAR(p.z, static_cast<float>(r) * 0.5f, 1e-3f);
      // Normals point to the axis.
      EXPECT_GT(glm::dot(m->normals()[i], -vec3(p.x, p.y, 0)), 0.9f * 2.0f);
      // The alpha profile runs from 0 to 1 along the length and decides the result, not the
      // colour's own alpha of 0: ring 10 of 0 to 20 gets 0.5.
      EXPECT_NEAR(m->colors()[i].a, static_cast<float>(r) / 20.0f, 1e-4f);
    }
}

TEST(generator, bad_parameters_are_data_errors_that_name_them) {
  struct row {
    json desc;
    const char* expected;
  };
  // Each row pairs a bad description with the word its message must contain. Some values are wrong
  // alone, such as a tube with one point; others only in combination: 4815 units at 5 rings per
  // unit ask for over 24,000 rings, and 4000 by 4000 subdivisions for 16 million quads.
  for (const row& r : {row{{{"generator", "spiral"}}, "spiral"}, row{{{"generator", "sphere"}, {"radius", "big"}}, "radius"},
                       row{{{"generator", "tube"}, {"points", {{0, 0, 0}}}}, "points"},
                       row{{{"generator", "box"}, {"size", {1, 2}}}, "size"},
                       // Sizes that once built for minutes, or reached an integer cast unchecked.
                       row{{{"generator", "tube"}, {"points", {{0, 0, 0}, {0, 0, 1e30}}}, {"noise", 0.1}}, "points"},
                       row{{{"generator", "tube"}, {"points", {{0, 0, 0}, {0, 0, 4815}}}, {"rings_per_unit", 5}}, "rings"},
                       row{{{"generator", "tube"}, {"points", {{0, 0, 0}, {0, 0, 10}}}, {"rings", 20000}, {"segments", 512}},
                           "segments"},
                       row{{{"generator", "sphere"}, {"segments", 1e300}}, "segments"},
                       row{{{"generator", "sphere"}, {"segments", 1024}, {"rings", 1024}}, "segments"},
                       row{{{"generator", "plane"}, {"subdivisions", {1e30, 2}}}, "subdivisions"},
                       row{{{"generator", "plane"}, {"subdivisions", {4000, 4000}}}, "subdivisions"},
                       row{{{"generator", "box"}, {"gradient", {{"axis", 1}}}}, "gradient"}}) {
    try {
      engine::mesh_generator::build(r.desc, "scenes/x.json");
      // Reached only when build returns normally. An exception of another type is not caught here
      // and fails the test as well.
      ADD_FAILURE() << "no error for " << r.desc.dump();
    } catch (const engine::data_error& e) {
      EXPECT_NE(std::string(e.what()).find(r.expected), std::string::npos) << e.what();
      // The second argument of build is the source name, and it must appear in the message so that
      // the faulty data file can be found.
      EXPECT_NE(std::string(e.what()).find("scenes/x.json"), std::string::npos) << e.what();
    }
  }
}

TEST(generator, colour_noise_holds_for_any_position) {
  // The noise hash once overflowed signed integers on every level's colon, and cast positions
  // past int's range; it now wraps in unsigned arithmetic and gives every vertex a colour in range.
  for (float scale : {1.0f, 1e4f, 1e9f, 1e30f}) {
    // Noise of 0.3 varies the colour by at most 30 percent either way, so a base of 0.5 must stay
    // within 0.35 and 0.65 however far the scale pushes the positions.
    const json desc = {{"generator", "box"}, {"color_noise", 0.3}, {"scale", scale}, {"color", {0.5, 0.5, 0.5}}};
    auto m = engine::mesh_generator::build(desc, "scenes/x.json");
    for (const auto& c : m->colors()) {
      EXPECT_GE(c.r, 0.5f * 0.7f - 1e-4f) << scale;
      EXPECT_LE(c.r, 0.5f * 1.3f + 1e-4f) << scale;
    }
  }
  // A bent path that passes through negative coordinates, with shape noise and colour noise
  // together. It is over 60 units long, so 5 rings per unit with 22 segments give several thousand
  // vertices, well above the bound checked.
  const json tube = {{"generator", "tube"}, {"points", {{0, 0, -2}, {3, -1, 30}, {-2, 4, 60}}}, {"radius", 1.7},
                     {"noise", 0.08}, {"color_noise", 0.1}, {"seed", 11}, {"rings_per_unit", 5}, {"segments", 22}};
  auto m = engine::mesh_generator::build(tube, "scenes/x.json");
  EXPECT_GT(m->vertices().size(), 1000u);
}

}  // namespace
