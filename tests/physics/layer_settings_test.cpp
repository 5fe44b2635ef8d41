/*
 * Checks which physics layers collide with each other and that a malformed layer file is refused.
 * The first two tests ask engine::physics, whose layer table is shared by the process and set up
 * afresh by each headless_world, so a world must exist before the queries. The parameterized test
 * needs no world: it parses a short JSON text and loads it into a collision_matrix of its own.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/app/headless_world.hpp"
#include "platform/physics/collision_matrix.hpp"
#include "platform/physics/physics.hpp"
#include "platform/scene/data_error.hpp"

namespace physics = engine::physics;

namespace {

// Layers 8 and 0 both meet 3 and 11 but not each other, and layer 10 meets 8 while missing 0.
TEST(layer_settings, the_project_file_keeps_triggers_for_the_camera_and_the_camera_off_debris) {
  engine::headless_world w;
  EXPECT_EQ(physics::name_to_layer("colon"), 3);
  EXPECT_EQ(physics::layer_to_name(11), "obstruction");
  EXPECT_TRUE(physics::layers_collide(8, 10));
  EXPECT_TRUE(physics::layers_collide(8, 3));
  EXPECT_TRUE(physics::layers_collide(8, 11));
  EXPECT_FALSE(physics::layers_collide(8, 0));
  EXPECT_FALSE(physics::layers_collide(8, 2));
  EXPECT_FALSE(physics::layers_collide(0, 10));
  EXPECT_TRUE(physics::layers_collide(0, 3));
  EXPECT_TRUE(physics::layers_collide(0, 11));
  EXPECT_TRUE(physics::layers_collide(0, 0));
  EXPECT_FALSE(physics::layers_collide(9, 0));
  EXPECT_TRUE(physics::layers_collide(20, 20)) << "unlisted layers collide with everything";
}

TEST(layer_settings, a_fresh_world_undoes_changes_made_at_run_time) {
  {
    engine::headless_world w;
    // Set as (0, 3) and read back as (3, 0): ignoring a pair holds in both orders.
    physics::ignore_layer_collision(0, 3);
    EXPECT_FALSE(physics::layers_collide(3, 0));
  }
  // The inner scope has already destroyed the first world, so the two never overlap.
  engine::headless_world w;
  EXPECT_TRUE(physics::layers_collide(3, 0));
}

struct bad_layers {
  const char* name;
  const char* text;
};

class bad_layer_files : public ::testing::TestWithParam<bad_layers> {};

TEST_P(bad_layer_files, are_data_errors) {
  engine::collision_matrix m;
  EXPECT_THROW(m.load(nlohmann::json::parse(GetParam().text), "physics_layers.json"), engine::data_error);
}

// Layers run from 0 to 31, so 32 is the first one outside. 4294967297 is 2^32 + 1: cut down to 32
// bits before the range check it would pass as layer 1.
INSTANTIATE_TEST_SUITE_P(files, bad_layer_files,
                         ::testing::Values(bad_layers{"layer_out_of_range", R"({"collides_only_with": {"32": [1]}})"},
                                           bad_layers{"not_a_number", R"({"layers": {"x": "a"}})"},
                                           bad_layers{"listed_layer_out_of_range", R"({"collides_only_with": {"3": [40]}})"},
                                           bad_layers{"listed_layer_past_int", R"({"collides_only_with": {"3": [4294967297]}})"},
                                           bad_layers{"unknown_member", R"({"matrix": {}})"}),
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace
