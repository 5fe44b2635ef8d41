/*
 * Checks which persistent_data component get() returns as components and worlds come and go, the
 * help_lib lookups by path, type and hierarchy, and the input that counts as a request to
 * continue. The tests share one fixture that gives each a world of its own, and they step it where
 * a destruction or an input change has to take effect.
 */
#include <gtest/gtest.h>

#include "frame/help_lib.hpp"
#include "frame/persistent_data.hpp"
#include "platform/app/headless_world.hpp"
#include "platform/input/input.hpp"

namespace help_lib = pellimor::help_lib;
using pellimor::persistent_data;

namespace {

// Used by no other code, so a lookup by this type can only find what the test added.
struct marker : engine::component {};

struct singletons : ::testing::Test {
  engine::headless_world w;
};

TEST_F(singletons, the_last_created_is_live_and_destroying_either_empties_it) {
  EXPECT_EQ(persistent_data::get(), nullptr);
  auto& a = w.create("a");
  auto* first = a.add_component<persistent_data>();
  EXPECT_EQ(persistent_data::get(), first);
  auto& b = w.create("b");
  auto* second = b.add_component<persistent_data>();
  EXPECT_EQ(persistent_data::get(), second);
  EXPECT_EQ(persistent_data::get(), second);

  // The newer component still exists, yet get() becomes null: destroying either one clears the
  // slot, and it is not handed back to the survivor.
  engine::destroy(a);  // the older one
  w.step();
  EXPECT_EQ(persistent_data::get(), nullptr);
}

TEST_F(singletons, a_new_world_starts_empty) {
  w.create("a").add_component<persistent_data>();
  ASSERT_NE(persistent_data::get(), nullptr);
  // The first world is still alive here, so it is the building of a new world that empties the
  // slot, not the end of the old one.
  engine::headless_world fresh;
  EXPECT_EQ(persistent_data::get(), nullptr);
}

TEST_F(singletons, lookups_by_path_type_and_hierarchy) {
  auto& root = w.create("render_canvas");
  auto& child = w.create("3d_raw_image");
  child.transform().set_parent(&root.transform());
  auto* m = child.add_component<marker>();
  auto* in_root = root.add_component<persistent_data>();

  EXPECT_EQ(help_lib::find_component<marker>("/render_canvas/3d_raw_image"), m);
  EXPECT_EQ(help_lib::find_component<marker>("/render_canvas/nothing"), nullptr);
  EXPECT_EQ(help_lib::find_component<marker>(root.transform(), "3d_raw_image"), m);
  EXPECT_EQ(help_lib::find_component<marker>(child), m);
  // The plain lookup stays on the object itself. The marker sits on the child, so only the search
  // through the children finds it from the root.
  EXPECT_EQ(help_lib::find_component<marker>(*in_root), nullptr);
  EXPECT_EQ(help_lib::find_component_in_children<marker>(*in_root), m);
  EXPECT_EQ(help_lib::find_component_in_parent<persistent_data>(*m), in_root);
  EXPECT_EQ(help_lib::find_components_in_children<marker>(root).size(), 1u);

  EXPECT_EQ(help_lib::find_object<marker>(), m);
  // Searches by type skip an inactive object, but the path lookup at the end still finds it; code
  // that needs a hidden object must go by path.
  child.set_active(false);  // only active objects count
  EXPECT_EQ(help_lib::find_object<marker>(), nullptr);
  EXPECT_TRUE(help_lib::find_objects<marker>().empty());
  EXPECT_EQ(help_lib::find_component<marker>("/render_canvas/3d_raw_image"), m);
}

TEST_F(singletons, continue_is_the_frame_the_pointer_goes_down) {
  w.step();
  EXPECT_FALSE(help_lib::player_requests_continue());
  // The press counts at once, within the current frame. After the next step the button is merely
  // held, so one press continues once.
  engine::input::control::mouse_button(0, true);
  EXPECT_TRUE(help_lib::player_requests_continue());
  w.step();  // held, not pressed again
  EXPECT_FALSE(help_lib::player_requests_continue());
  // Released and stepped first, so that the touch alone can make the last check true.
  engine::input::control::mouse_button(0, false);
  w.step();
  engine::input::control::touch_event(3, engine::input::touch_phase::began, {10.0f, 10.0f});
  EXPECT_TRUE(help_lib::player_requests_continue());
}

}  // namespace
