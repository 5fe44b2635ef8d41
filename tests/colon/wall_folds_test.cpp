// The colon's folds on the engine's tube.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "levels/level_json.hpp"
#include "platform/render/mesh.hpp"
#include "platform/render/mesh_generator.hpp"
#include "platform/scene/data_error.hpp"

namespace {

using engine::vec3;
using json = nlohmann::json;

json folded_tube(const json& folds) {
  return {{"generator", "tube"}, {"points", {{0, 0, 0}, {0, 0, 6}}}, {"radius", 2.0},
          {"segments", 8},       {"rings_per_unit", 4},            {"folds", folds}};
}

TEST(wall_folds, pull_the_wall_in) {
  auto m = engine::mesh_generator::build(folded_tube({{"spacing", 3}, {"depth", 0.3}, {"width", 0.5}, {"ridges", 0}}), "test");
  float min_r = 10, max_r = 0;
  for (const auto& p : m->vertices()) {
    float r = glm::length(vec3(p.x, p.y, 0));
    min_r = std::min(min_r, r);
    max_r = std::max(max_r, r);
  }
  EXPECT_NEAR(max_r, 2.0f, 1e-4f);
  EXPECT_LT(min_r, 2.0f * (1 - 0.3f * 0.3f) + 1e-3f);
  EXPECT_GE(min_r, 2.0f * (1 - 0.3f) - 1e-3f);
}

TEST(wall_folds, a_levels_wall_keeps_its_shape_and_tint) {
  // Level 1-1's wall, summed as it was built when the engine's tube still drew the folds itself;
  // without them the sums move by far more than the tolerance.
  const json scene = test::level_scene("level_1_1_scene");
  const json* wall = test::find(scene, "colon");
  ASSERT_NE(wall, nullptr);
  json desc;
  for (const auto& c : (*wall)["components"])
    if (c["type"] == "mesh_renderer") desc = c["m_mesh"];
  ASSERT_TRUE(desc.contains("folds"));
  auto m = engine::mesh_generator::build(desc, "levels/level_1_1");
  // The sums were taken with flat end caps: a fan from the end's centre over a copy of its end
  // ring. The caps are domes now; the wall itself is summed the same way.
  const std::size_t cols = desc["segments"].get<std::size_t>() + 1;
  const std::size_t body = 6281u - 2 * (1 + cols);
  const auto& p = m->vertices();
  ASSERT_GT(p.size(), body);
  double spread = 0, red = 0;
  for (std::size_t i = 0; i < body; ++i) {
    spread += glm::length(glm::vec2(p[i].x, p[i].y));
    red += m->colors()[i].r;
  }
  for (std::size_t ring_start : {std::size_t(0), body - cols}) {
    for (std::size_t c = 0; c < cols; ++c) {
      spread += glm::length(glm::vec2(p[ring_start + c].x, p[ring_start + c].y));
      red += m->colors()[ring_start + c].r;
    }
    red += m->colors()[ring_start].r;  // the centre took the ring's first tint, before its own colour noise
  }
  for (const auto& end : {desc["points"].front(), desc["points"].back()})
    spread += glm::length(glm::vec2(end[0].get<float>(), end[1].get<float>()));
  EXPECT_NEAR(spread, 48264.229182, 0.05);
  // The two centres' own colour noise is not known here: a little more room than before.
  EXPECT_NEAR(red, 4964.869668, 0.05);
}

TEST(wall_folds, bad_members_are_data_errors_that_name_them) {
  const std::pair<json, const char*> rows[] = {{3, "folds"},
                                               {{{"spacing", 0}}, "spacing"},
                                               {{{"depth", "deep"}}, "depth"},
                                               {{{"ridges", 2.5}}, "ridges"},
                                               {{{"ridges", 1e30}}, "ridges"},
                                               {{{"color", {1, 0}}}, "color"},
                                               {{{"pouches", 3}}, "pouches"},
                                               {{{"pouches", {{{"at", 1}}}}}, "pouches[0]"},
                                               {{{"pouches", {{{"at", 1}, {"tube_angle", 0}, {"depth", 9}}}}}, "depth"},
                                               {{{"pouches", {{{"at", 1}, {"tube_angle", 0}, {"bulge", 1}}}}}, "pouches[0].bulge"}};
  for (const auto& [folds, expected] : rows) {
    try {
      engine::mesh_generator::build(folded_tube(folds), "scenes/x.json");
      ADD_FAILURE() << "no error for " << folds.dump();
    } catch (const engine::data_error& e) {
      EXPECT_NE(std::string(e.what()).find(expected), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find("scenes/x.json"), std::string::npos) << e.what();
    }
  }
}

}  // namespace
