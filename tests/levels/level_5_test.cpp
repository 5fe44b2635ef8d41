// Named places along a step's path (what the monster's steps are built from), and the two
// steps of level 5 that hold the monster: every object it looks up by name is there.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "levels/level_description.hpp"
#include "levels/level_expansion.hpp"
#include "platform/io/resources.hpp"
#include "platform/scene/data_error.hpp"
#include "level_json.hpp"

namespace {

using nlohmann::json;
using engine::vec3;
using pellimor::level_description;
using pellimor::level_expansion;

using test::expand;
using test::find;
using test::level_scene;
using test::q4;
using test::v3;

// The straight test tube with these named places.
json straight_with(const json& places) { return test::straight({{"places", places}}); }

// The expected numbers rest on a tube of radius 2 along z. With no angle a place sits on the axis;
// with an angle, offset is a share of the way to the wall, and wall puts the place on the wall
// itself.
TEST(level_places, stand_on_the_centreline_towards_the_wall_on_it_or_across_the_tube) {
  auto scene = expand(straight_with({
      {{"name", "marker"}, {"at", 5}, {"turn", 180}, {"template", "gameobjects/boss/funny_5_2"}},
      {{"name", "lamp"}, {"at", 6}, {"angle", 90}, {"offset", 0.5}},
      {{"name", "bite"}, {"at", 7}, {"angle", 180}, {"wall", true}, {"lift", 0.25},
       {"components", {{{"type", "fang_instancer"}}}}},
      {{"name", "gate"}, {"at", 8}, {"across", 1.5}, {"components", {{{"type", "funny_trigger_state_setter"}, {"m_value", 0}}}}},
  }));
  const json* marker = find(scene, "marker");
  ASSERT_NE(marker, nullptr);
  EXPECT_EQ((*marker)["template"], "gameobjects/boss/funny_5_2");
  EXPECT_NEAR(glm::length(v3((*marker)["position"]) - vec3(0, 0, 5)), 0.0f, 1e-3f);
  // Turn is in degrees about the place's own up: 180 takes the forward axis from +z to -z, so the
  // z part comes out near -1.
  EXPECT_LT((q4((*marker)["rotation"]) * vec3(0, 0, 1)).z, -0.99f) << "turned round, it looks back along the path";

  // Angle 90 points to +x and offset 0.5 goes half of the radius 2, which gives x = 1.
  const vec3 lamp = v3((*find(scene, "lamp"))["position"]);
  EXPECT_NEAR(lamp.x, 1.0f, 0.05f) << "half way to the right-hand wall";
  EXPECT_NEAR(lamp.z, 6.0f, 1e-3f);

  const json* bite = find(scene, "bite");
  ASSERT_NE(bite, nullptr);
  const vec3 up = q4((*bite)["rotation"]) * vec3(0, 1, 0);
  EXPECT_LT(up.y, -0.99f) << "on the ceiling, up is down";
  // Lift is measured from the wall towards the axis, so on the ceiling it lowers the place: 2 -
  // 0.25 = 1.75. The tolerance leaves room for a wall made of flat facets.
  EXPECT_NEAR(v3((*bite)["position"]).y, 2.0f - 0.25f, 0.05f);
  EXPECT_EQ((*bite)["components"][0]["type"], "fang_instancer");

  const json* gate = find(scene, "gate");
  ASSERT_NE(gate, nullptr);
  EXPECT_EQ((*gate)["layer"], 10);
  // The generated box comes after the components the place brought along, so it is the last one,
  // and the place's own setter keeps index 0 with its m_value untouched.
  const auto& box = (*gate)["components"].back();
  EXPECT_EQ(box["type"], "box_collider");
  EXPECT_TRUE(box["m_is_trigger"].get<bool>());
  EXPECT_NEAR(box["m_size"][2].get<float>(), 1.5f, 1e-4f);
  // The tube is 4 across, so the box has to be wider than that or the endoscope could pass beside
  // it.
  EXPECT_GT(box["m_size"][0].get<float>(), 4.0f) << "it spans the tube";
  EXPECT_EQ((*gate)["components"][0]["m_value"], 0);
}

// Each row breaks one rule on a tube that is otherwise good, and the refusal must name the member
// at fault: on its own for an unknown member, with its index for the others.
TEST(level_places, bad_places_name_what_is_wrong) {
  struct row {
    json place;
    const char* must_name;
  };
  const row rows[] = {
      {{{"at", 3}}, "places[0].name"},
      {{{"name", "p"}}, "places[0].at"},
      {{{"name", "p"}, {"at", 30}}, "places[0]"},
      {{{"name", "p"}, {"at", 3}, {"wall", true}}, "places[0].angle"},
      {{{"name", "p"}, {"at", 3}, {"angle", 10}, {"offset", 1.5}}, "places[0].offset"},
      {{{"name", "p"}, {"at", 3}, {"across", 0}}, "places[0].across"},
      {{{"name", "p"}, {"at", 3}, {"colour", 1}}, "colour"},
  };
  for (const auto& r : rows) {
    try {
      // The place is wrapped in an array of one, which is why the expected names say places[0].
      expand(straight_with(json::array({r.place})));
      // Reached only when nothing was thrown, so a description that is wrongly accepted fails here
      // with its JSON printed.
      ADD_FAILURE() << "accepted " << r.place.dump();
    } catch (const engine::data_error& e) {
      EXPECT_NE(std::string(e.what()).find(r.must_name), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find("test.json"), std::string::npos) << e.what();
    }
  }
}

// ---- The monster's two steps ----

bool object_has_component(const json& o, const std::string& type) {
  // An object without components yields an empty array and so false. The loop runs over a copy
  // that lives until the loop ends, and the scene is not changed.
  for (auto& c : o.value("components", json::array()))
    if (c["type"] == type) return true;
  return false;
}

// The objects here are looked up by exact name, so renaming one in the description breaks this
// test. The numbered places run from 0 to 9 without a gap.
TEST(level_5, the_chase_has_the_monster_its_triggers_its_path_and_its_bites) {
  auto scene = level_scene("level_5_2_scene");
  const json* funny = find(scene, "funny");
  ASSERT_NE(funny, nullptr);
  EXPECT_EQ((*funny)["template"], "gameobjects/boss/funny_5_2");
  for (int i = 0; i <= 9; ++i) EXPECT_NE(find(scene, "position_" + std::to_string(i)), nullptr) << i;
  for (const char* n : {"blood_bite_0", "blood_bite_1"})
    EXPECT_TRUE(object_has_component(*find(scene, n), "blood_fountain_instancer")) << n;
  for (const char* n : {"fang_bite_0", "fang_bite_1", "fang_bite_2"}) EXPECT_TRUE(object_has_component(*find(scene, n), "fang_instancer")) << n;
  // The charge comes before the first bite's marks, the flee trigger before the monster.
  const auto at = [&](const char* n) { return v3((*find(scene, n))["position"]); };
  const vec3 start = v3((*find(scene, "camera_start"))["position"]);
  // This is the straight distance from the entrance, not the length along the path. It gives the
  // order along the step only while the path keeps leading away from camera_start; after a bend
  // back, a later place could measure nearer.
  const auto from_start = [&](const char* n) { return glm::length(at(n) - start); };
  EXPECT_LT(from_start("charge_trigger"), from_start("position_0"));
  EXPECT_LT(from_start("flee_trigger"), from_start("position_5"));
  EXPECT_LT(from_start("position_5"), from_start("position_6"));
  EXPECT_TRUE(object_has_component(*find(scene, "charge_trigger"), "funny_trigger_state_setter"));
  EXPECT_TRUE(object_has_component(*find(scene, "flee_trigger"), "funny_trigger_state_setter"));
  // One object with the transition trigger is enough, whatever its name; once it is found, the
  // remaining objects are no longer examined.
  bool ends = false;
  for (auto& o : scene["objects"]) ends = ends || object_has_component(o, "level_transition_trigger");
  EXPECT_TRUE(ends);
}

// Unlike the chase, the stands count from 1 to 13, while the worm instancers count from 0 to 4.
TEST(level_5, the_fight_has_thirteen_stands_the_death_worms_and_the_remains_it_leaves) {
  auto scene = level_scene("level_5_3_scene");
  const json* funny = find(scene, "funny");
  ASSERT_NE(funny, nullptr);
  EXPECT_EQ((*funny)["template"], "gameobjects/boss/funny_5_3");
  // The value is a path with a leading slash, and it must lead to the funny_remains object looked
  // up below. It is read from the first component, so the order of the monster's components
  // matters.
  EXPECT_EQ((*funny)["components"][0]["m_end_gib"], "/funny_remains");
  for (int i = 1; i <= 13; ++i) EXPECT_NE(find(scene, "position_" + std::to_string(i)), nullptr) << i;
  for (int i = 0; i <= 4; ++i) {
    const json* w = find(scene, "death_worm_instancer_" + std::to_string(i));
    ASSERT_NE(w, nullptr) << i;
    EXPECT_TRUE(object_has_component(*w, "worm_instancer"));
  }
  const json* remains = find(scene, "funny_remains");
  ASSERT_NE(remains, nullptr);
  // The remains must be in the scene from the start but inactive, otherwise they would lie there
  // during the fight.
  EXPECT_FALSE((*remains)["active"].get<bool>()) << "it shows at the death";
  int roars = 0;
  // This counts objects, not components: an object carrying two such setters adds 1.
  for (auto& o : scene["objects"]) roars += object_has_component(o, "funny_trigger_anim_state_setter") ? 1 : 0;
  EXPECT_GE(roars, 1);
}

}  // namespace
