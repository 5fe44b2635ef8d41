/*
 * Checks that the layers and ray masks the code asks for by name have the expected numbers, that
 * the layer of each kind in the table can be looked up, and that an unknown name throws an error
 * that says where to look.
 */
#include "frame/physics_layers.hpp"

#include <string>

#include <gtest/gtest.h>

#include "frame/kinds.hpp"
#include "platform/app/headless_world.hpp"
#include "platform/scene/data_error.hpp"

namespace physics_layers = pellimor::physics_layers;

namespace {

// The masks the game's rays are cast with were once written as bare numbers (the instruments'
// 2057); by name they must still be the same layers.
TEST(physics_layers, the_masks_hold_the_layers_they_are_named_for) {
  engine::headless_world w;
  EXPECT_EQ(physics_layers::colon(), 3);
  EXPECT_EQ(physics_layers::obstruction(), 11);
  // 2057 is 2048 + 8 + 1, that is bits 11, 3 and 0. The layer functions return the bit's number,
  // not a mask, hence the shifts for the wall mask, which leaves the default layer out.
  EXPECT_EQ(physics_layers::aim_mask(), 2057u) << "default, colon and obstruction";
  EXPECT_EQ(physics_layers::wall_mask(), (1u << 3) | (1u << 11));
  EXPECT_EQ(physics_layers::tutorial_trigger(), 10);
  EXPECT_EQ(physics_layers::ignore_raycast(), 2);
}

TEST(physics_layers, every_kind_lies_on_a_layer_the_settings_name) {
  engine::headless_world w;
  for (int v = 0; v < pellimor::c_kind_count; ++v) {
    const auto& k = pellimor::kind_of(static_cast<pellimor::thing_type>(v));
    EXPECT_NO_THROW(physics_layers::named(k.layer)) << k.name;
  }
}

TEST(physics_layers, a_name_the_settings_do_not_give_is_a_data_error_naming_the_file) {
  engine::headless_world w;
  try {
    // One letter longer than a real layer's name, so a lookup that accepted a partial match would
    // fail here.
    physics_layers::named("obstructions");
    FAIL() << "no such layer";
  } catch (const engine::data_error& e) {
    EXPECT_NE(std::string(e.what()).find("physics_layers.json"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("\"obstructions\""), std::string::npos) << e.what();
  }
}

}  // namespace
