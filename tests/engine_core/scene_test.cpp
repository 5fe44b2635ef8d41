/*
 * Loads small scenes from the test data and checks what the world then holds: objects found by
 * path or type, references, template instances and the order of life-cycle calls. A load asked of
 * the scene manager is carried out while the frame is stepped, so tests either step the world
 * themselves or use the world helper that loads directly. Asset roots, the scene list and the
 * recorder's journal are shared state, which the fixture sets up for each test. The second half
 * feeds broken documents to the loader and expects a data error that names the file and the
 * culprit.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/app/headless_world.hpp"
#include "platform/io/resources.hpp"
#include "platform/scene/data_error.hpp"
#include "platform/scene/registry.hpp"
#include "platform/scene/rotator.hpp"
#include "platform/scene/scene_loader.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/scene/world.hpp"
#include "recorder.hpp"

namespace {
using engine::world;
using nlohmann::json;
namespace sm = engine::scene_manager;

struct scenes : ::testing::Test {
  engine::headless_world w{{.frame_time = 0.02}};
  void SetUp() override {
    // Put in front of the other roots. TearDown removes the first root, so a test that adds
    // another in front must take it away itself.
    engine::resources::add_root_front(PELLIMOR_TEST_DATA "/assets");
    // Positions in this list serve as scene numbers: load_scene(0) further down means scene_a.
    sm::set_scene_list({"scene_a", "scene_b"});
    test::journal().clear();
  }
  void TearDown() override {
    auto roots = engine::resources::roots();
    roots.erase(roots.begin());
    engine::resources::set_roots(roots);
    // Without this, assets cached from the test root could still be served once that root is gone.
    engine::resources::clear_cache();
  }
};

TEST_F(scenes, single_and_additive_loads_take_effect_at_the_end_of_the_frame) {
  w.load_scene("scene_a");
  EXPECT_EQ(sm::scene_count(), 1);
  auto op = sm::load_scene("scene_b", engine::load_scene_mode::additive);
  EXPECT_FALSE(op->is_done);
  // The request alone builds nothing: until the step, the handle is not done and the new root
  // cannot be found.
  EXPECT_EQ(world::instance().find("/b_root"), nullptr);
  w.step();
  EXPECT_TRUE(op->is_done);
  EXPECT_EQ(sm::scene_count(), 2);
  EXPECT_NE(world::instance().find("/a_root"), nullptr);
  EXPECT_NE(world::instance().find("/b_root"), nullptr);
  sm::load_scene(0);  // single, by list position
  w.step();
  EXPECT_EQ(sm::scene_count(), 1);
  EXPECT_EQ(sm::get_active_scene()->name(), "scene_a");
  EXPECT_EQ(world::instance().find("/b_root"), nullptr);
}

TEST_F(scenes, loaded_objects_wake_at_load_and_start_next_frame) {
  sm::load_scene("scene_a");
  w.step();
  // The load falls at the end of the first step, too late for start in that frame. The second step
  // brings it as the third entry, index 2.
  EXPECT_EQ(test::calls_of("a"), (std::vector<std::string>{"awake", "on_enable"}));
  w.step();
  EXPECT_EQ(test::calls_of("a").at(2), "start");
}

TEST_F(scenes, kept_objects_survive_single_loads) {
  w.load_scene("scene_a");
  auto* keeper = world::instance().find("/a_root");
  world::instance().dont_destroy_on_load(*keeper);
  w.load_scene("scene_b");
  // The same pointer, so the object was carried over and not built anew. The count of 1 below
  // shows that what is kept does not count as a further scene.
  EXPECT_EQ(world::instance().find("/a_root"), keeper);
  EXPECT_EQ(sm::scene_count(), 1);
}

TEST_F(scenes, references_resolve_after_the_whole_scene_is_built) {
  w.load_scene("scene_a");
  auto* holder = world::instance().find("/a_root")->get_component<test::recorder>();
  // The reference points at an object written later in the file.
  ASSERT_NE(holder->m_target, nullptr);
  EXPECT_EQ(holder->m_target->name(), "late");
  // The path starts with a slash and names each parent down from a root object.
  EXPECT_EQ(world::instance().find("/a_root/child/grandchild")->name(), "grandchild");
}

TEST_F(scenes, template_instances_take_overrides) {
  w.load_scene("scene_b");
  auto* inst = world::instance().find("/b_root/spinner_copy");
  ASSERT_NE(inst, nullptr);
  auto* rot = inst->get_component<engine::rotator>();
  ASSERT_NE(rot, nullptr);
  EXPECT_EQ(rot->m_degrees_per_second, engine::vec3(0, 10, 0));  // overridden
  EXPECT_FALSE(rot->m_local);                                     // from the template
  auto* blade = inst->transform().find("blade");
  ASSERT_NE(blade, nullptr);
  EXPECT_EQ(blade->local_position(), engine::vec3(0, 2, 0));  // child merged by name
  EXPECT_NE(inst->transform().find("extra"), nullptr);        // child added
}

TEST_F(scenes, runtime_instances_wake_before_instantiate_returns) {
  const auto* t = engine::resources::load_template("gameobjects/spinner");
  ASSERT_NE(t, nullptr);
  auto& a = engine::instantiate(*t, engine::vec3(1, 2, 3), engine::math::identity);
  auto& b = engine::instantiate(*t);
  EXPECT_NE(&a, &b);
  EXPECT_EQ(a.transform().position(), engine::vec3(1, 2, 3));
  // No frame is stepped between the two calls and this search, so both instances are already part
  // of the world.
  EXPECT_EQ(world::instance().find_objects_of_type<engine::rotator>().size(), 2u);
  // From code, a template that is not there gives null; in a scene file the same mistake is a data
  // error, as the missing_template row below expects.
  EXPECT_EQ(engine::resources::load_template("gameobjects/missing"), nullptr);
}

TEST_F(scenes, lookups_by_path_and_type) {
  w.load_scene("scene_a");
  auto& wr = world::instance();
  EXPECT_NE(wr.find("/a_root/child"), nullptr);
  EXPECT_EQ(wr.find("/a_root/nobody"), nullptr);
  auto* child = wr.find("/a_root/child");
  // ".." goes up to the parent, so both paths end at the same object.
  EXPECT_EQ(child->transform().find("../child/grandchild"), child->transform().find("grandchild"));
  // The inactive object is found by path and by an inclusive type search only.
  auto* sleeper = wr.find("/sleeper");
  ASSERT_NE(sleeper, nullptr);
  // The flag says whether inactive objects count: false finds the recorder on a_root alone, true
  // also the one on the sleeper.
  EXPECT_EQ(wr.find_objects_of_type<test::recorder>(false).size(), 1u);
  EXPECT_EQ(wr.find_objects_of_type<test::recorder>(true).size(), 2u);
  EXPECT_EQ(wr.find("/a_root")->get_component_in_children<engine::rotator>(), child->get_component<engine::rotator>());
  EXPECT_EQ(child->get_component_in_parent<test::recorder>(), wr.find("/a_root")->get_component<test::recorder>());
}

// Wraps from the inside out in a loop, so depth 70 gives the leaf plus 70 parents, 71 objects in
// one line of descent.
json nested_children(int depth) {
  json o = {{"name", "leaf"}};
  for (int i = 0; i < depth; ++i) o = {{"name", "n"}, {"children", {o}}};
  return o;
}

// A component whose files must say its label.
struct labelled : engine::component {
  std::string m_label;
};
// Built before main runs, so the type name is known when the table's documents are loaded. The
// required call is what turns a missing m_label into an error.
const engine::registration<labelled> k_labelled("test_labelled", [](auto& f) {
  f.field("m_label", &labelled::m_label);
  f.required("m_label");
});

// The name also becomes the ending of the test's name in gtest, so it must be unique and hold only
// letters, digits and underscores.
struct bad_case {
  const char* name;
  json doc;
  const char* must_mention;
};
class bad_scenes : public scenes, public ::testing::WithParamInterface<bad_case> {};

TEST_P(bad_scenes, name_the_file_object_and_member) {
  try {
    // FAIL is reached if the load throws nothing. An exception of another type is not caught here,
    // and gtest counts that as a failure too.
    w.load_scene_json(GetParam().doc, "bad.json");
    FAIL() << "loaded";
  } catch (const engine::data_error& e) {
    std::string what = e.what();
    EXPECT_NE(what.find("bad.json"), std::string::npos) << what;
    EXPECT_NE(what.find(GetParam().must_mention), std::string::npos) << what;
  }
}
// Each row has one mistake and the text that the message must hold, often as type and member.
// 1e300 is a valid double but far beyond a float, which ends near 3.4e38. The document with 70
// parents is handed over already parsed, so the limit of 64 on objects has to stop it, not the one
// on JSON text. The name of 2 << 20 characters must be refused for its length, and the NUL in the
// last type has to come out escaped, or it would cut the message short.
INSTANTIATE_TEST_SUITE_P(
    table, bad_scenes,
    ::testing::Values(
        bad_case{"unknown_type", {{"objects", {{{"name", "x"}, {"components", {{{"type", "no_such"}}}}}}}}, "no_such"},
        bad_case{"unknown_field",
                 {{"objects", {{{"name", "x"}, {"components", {{{"type", "rotator"}, {"m_speeed", 1}}}}}}}},
                 "m_speeed"},
        bad_case{"wrong_type",
                 {{"objects", {{{"name", "x"}, {"components", {{{"type", "rotator"}, {"m_local", "yes"}}}}}}}},
                 "rotator.m_local"},
        bad_case{"dangling_reference",
                 {{"objects", {{{"name", "x"}, {"components", {{{"type", "test_recorder"}, {"m_target", "/ghost"}}}}}}}},
                 "/ghost"},
        bad_case{"missing_template", {{"objects", {{{"name", "x"}, {"template", "gameobjects/ghost"}}}}}, "ghost"},
        bad_case{"required_member_left_out", {{"objects", {{{"name", "x"}, {"components", {{{"type", "test_labelled"}}}}}}}},
                 "test_labelled.m_label"},
        bad_case{"unknown_object_member", {{"objects", {{{"name", "x"}, {"colour", 1}}}}}, "colour"},
        bad_case{"no_objects", json::object(), "objects"},
        // Members of the wrong type once escaped as uncaught JSON type errors.
        bad_case{"tag_not_a_string", {{"objects", {{{"name", "x"}, {"tag", 5}}}}}, "tag"},
        bad_case{"generator_not_a_string", {{"generator", 5}}, "generator"},
        bad_case{"name_not_a_string", {{"objects", {{{"name", 7}}}}}, "name"},
        bad_case{"template_instance_named_by_a_number", {{"objects", {{{"name", 3}, {"template", "gameobjects/ghost"}}}}},
                 "ghost"},
        bad_case{"enabled_not_a_flag",
                 {{"objects", {{{"name", "x"}, {"components", {{{"type", "rotator"}, {"enabled", "no"}}}}}}}},
                 "rotator.enabled"},
        bad_case{"number_past_a_float",
                 {{"objects",
                   {{{"name", "x"}, {"components", {{{"type", "rotator"}, {"m_degrees_per_second", {1e300, 0, 0}}}}}}}}},
                 "m_degrees_per_second"},
        bad_case{"flag_from_a_huge_number",
                 {{"objects", {{{"name", "x"}, {"components", {{{"type", "rotator"}, {"m_local", 1.5}}}}}}}},
                 "m_local"},
        bad_case{"absolute_template_path", {{"objects", {{{"name", "x"}, {"template", "/etc/hostname"}}}}}, "/etc/hostname"},
        bad_case{"template_path_climbing_out", {{"objects", {{{"name", "x"}, {"template", "gameobjects/../../x"}}}}},
                 "../"},
        // Built until the stack ran out.
        bad_case{"template_that_holds_itself", {{"objects", {{{"name", "x"}, {"template", "gameobjects/holds_itself"}}}}},
                 "objects nest more than 64 deep"},
        bad_case{"objects_nested_too_deep", {{"objects", {nested_children(70)}}}, "objects nest more than 64 deep"},
        bad_case{"a_name_of_megabytes", {{"objects", {{{"name", std::string(2 << 20, 'n')}}}}}, "at most 1000"},
        bad_case{"a_type_with_a_nul", {{"objects", {{{"name", "x"}, {"components", {{{"type", std::string("no\0such", 7)}}}}}}}},
                 "no\\0such"}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST(scene_list, when_there_is_none_the_error_says_where_the_game_looked) {
  const auto roots = engine::resources::roots();
  const auto nowhere = std::filesystem::temp_directory_path() / "pellimor_no_assets_here";
  // This one root does not exist on disk. The old roots go back straight after the single call
  // that needs it, before the checks.
  engine::resources::set_roots({nowhere});
  const std::string why = engine::scene_manager::no_scenes_reason();
  engine::resources::set_roots(roots);
  EXPECT_NE(why.find("scenes/scene_list.json"), std::string::npos) << why;
  EXPECT_NE(why.find(nowhere.string() + " (no such folder)"), std::string::npos) << why;
}

}  // namespace
