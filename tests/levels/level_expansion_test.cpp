/*
 * Checks how level descriptions turn into scenes, from single rules up to the patients' finished
 * steps. The first tests change one part of a straight tube, expand it and look the resulting
 * objects up by name, or ask the expansion and the path directly for radii, points and a mesh. The
 * tables of bad input want a data_error whose text names both the member and the file. The later
 * tests load whole steps and take stock of them through kinds and has_component: a parameterised
 * suite covers what the steps of patients 1 to 4 share, and a test per level covers how its steps
 * differ. The launch options are shared state, so the test that changes them puts them back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "levels/level_description.hpp"
#include "levels/level_expansion.hpp"
#include "levels/level_path.hpp"
#include "platform/app/launch_options.hpp"
#include "platform/io/resources.hpp"
#include "platform/render/mesh.hpp"
#include "platform/render/mesh_generator.hpp"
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
using test::straight;

// The angle runs from the floor at 0 over the right-hand wall at 90 and the ceiling at 180 to the
// left at 270. A thing's up is the inward normal, the opposite of wall_dir.
TEST(level_expansion, things_stand_on_the_wall_with_their_up_along_its_normal) {
  struct row {
    float angle;
    vec3 wall_dir;  // from the axis towards the wall
  };
  const row rows[] = {{0, {0, -1, 0}}, {90, {1, 0, 0}}, {180, {0, 1, 0}}, {270, {-1, 0, 0}}};
  for (const auto& r : rows) {
    auto scene = expand(straight({{"things", {{{"kind", "polyp"}, {"at", 10}, {"angle", r.angle}}}}}));
    const json* p = find(scene, "polyp_0");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ((*p)["template"], "gameobjects/things/polyp");
    const vec3 pos = v3((*p)["position"]);
    EXPECT_NEAR(pos.z, 10.0f, 1e-3f) << r.angle;
    // The distance from the axis, measured towards the expected wall; a thing on the wrong side
    // comes out negative or near 0 and fails.
    const float out = glm::dot(vec3(pos.x, pos.y, 0), r.wall_dir);
    // A wall of 32 flat sides is nearest the axis at the middle of a side, 2 x cos(180/32 degrees)
    // = 1.990, and farthest at a corner, 2. A thing standing on it must lie between the two, give
    // or take 0.001.
    EXPECT_GT(out, 2.0f * std::cos(3.14159f / 32) - 1e-3f) << r.angle;  // on the 32-gon
    EXPECT_LE(out, 2.0f + 1e-3f) << r.angle;
    const vec3 up = q4((*p)["rotation"]) * vec3(0, 1, 0);
    EXPECT_GT(glm::dot(up, -r.wall_dir), 0.99f) << r.angle;
  }
}

// Names are numbered per kind, so the pin, third in the list, is still safety_pin_0. Without an
// angle the things stand on the floor, at y = -2.
TEST(level_expansion, loose_things_start_a_little_off_the_wall_and_turn_and_tilt_as_told) {
  auto scene = expand(straight({{"things",
                                 {{{"kind", "coin"}, {"at", 5}, {"scale", 2}},
                                  {{"kind", "coin"}, {"at", 6}, {"lift", 0}},
                                  {{"kind", "safety_pin"}, {"at", 7}, {"turn", 90}, {"tilt", 30}}}}}));
  // With no lift given, a coin of scale 2 starts 0.1 x 2 = 0.2 above the floor, at -1.8. The
  // second coin's explicit 0 must win over that default and leave it on the wall.
  EXPECT_NEAR(v3((*find(scene, "coin_0"))["position"]).y, -2.0f + 0.2f, 0.01f) << "lifted 0.1 x its scale";
  EXPECT_NEAR(v3((*find(scene, "coin_1"))["position"]).y, -2.0f, 0.01f);
  const auto q = q4((*find(scene, "safety_pin_0"))["rotation"]);
  // Turned a quarter about the normal: its forward now points across the tube.
  const vec3 fwd = q * vec3(0, 0, 1);
  // The tilt of 30 degrees takes the forward axis out of the level, which leaves cos 30 = 0.866 of
  // it across the tube. The absolute value leaves open to which side the turn goes.
  EXPECT_NEAR(std::fabs(fwd.x), std::cos(30.0f * 3.14159f / 180), 0.02f);
  EXPECT_NEAR((q * vec3(0, 1, 0)).y, std::cos(30.0f * 3.14159f / 180), 0.02f);
}

// The path bends, so the waypoints must follow its tangent and not just one fixed axis.
TEST(level_expansion, waypoints_run_the_whole_path_looking_along_it) {
  const json d = straight({{"path", {{0, 0, 0}, {0, 0, 10}, {6, 0, 16}}}, {"waypoint_spacing", 2.0}});
  auto scene = expand(d);
  const json* wps = find(scene, "waypoints");
  ASSERT_NE(wps, nullptr);
  EXPECT_EQ((*wps)["components"][0]["type"], "rotation_waypoint_manager");
  // The path is built again from the same description and serves as the measure for the positions
  // and directions in the scene.
  pellimor::level_path path(level_description::parse(d, "t").path);
  const auto& kids = (*wps)["children"];
  // One waypoint per started spacing, plus the one at 0. A path 18.5 long would give ceil(9.25) +
  // 1 = 11: ten at 0, 2 and so on up to 18, and one at 18.5.
  ASSERT_EQ(kids.size(), static_cast<std::size_t>(std::ceil(path.length() / 2.0f)) + 1);
  for (std::size_t i = 0; i < kids.size(); ++i) {
    // The last step is cut short at the path's end, so the final gap can be smaller than the
    // spacing.
    const float s = std::min(path.length(), 2.0f * static_cast<float>(i));
    EXPECT_LT(glm::length(v3(kids[i]["position"]) - path.point_at(s)), 1e-3f);
    EXPECT_GT(glm::dot(q4(kids[i]["rotation"]) * vec3(0, 0, 1), path.tangent_at(s)), 0.999f);
  }
  // The last one at the very end of the path, where the way out is.
  EXPECT_LT(glm::length(v3(kids.back()["position"]) - path.point_at(path.length())), 1e-3f);
  const json* entry = find(scene, "camera_start");
  ASSERT_NE(entry, nullptr);
  EXPECT_LT(glm::length(v3((*entry)["position"]) - path.point_at(1.0f)), 1e-3f);
}

// The radius factor is the interpolated width times the chamber's own factor. The chamber's
// plateau is centred on its place and the ramps lie outside its length: here it is flat from 8 to
// 12, and the ramp after it ends at 14.
TEST(level_expansion, chambers_widen_the_wall_and_ease_back) {
  auto d = level_description::parse(straight({{"chambers", {{{"at", 10}, {"length", 4}, {"width", 1.8}, {"ramp", 2}}}},
                                              {"widths", {{0, 1.0}, {20, 0.5}}}}),
                                     "t");
  // Half way along, the widths give 0.75, so the factor is 1.8 x 0.75 = 1.35.
  EXPECT_NEAR(level_expansion::radius_factor(d, 10), 1.8f * 0.75f, 1e-4f);
  EXPECT_NEAR(level_expansion::radius_factor(d, 12), 1.8f * 0.7f, 1e-4f) << "the plateau spans the length";
  EXPECT_NEAR(level_expansion::radius_factor(d, 15), 0.625f, 1e-4f) << "past the ramp only the widths count";
  // Dividing by the width at 13, 0.675, leaves the chamber's share alone. Half way down the ramp
  // it must lie strictly between 1 and 1.8; the shape of the easing is left open.
  const float mid = level_expansion::radius_factor(d, 13) / 0.675f;
  EXPECT_GT(mid, 1.0f);
  EXPECT_LT(mid, 1.8f);
}

// One trigger can bring more than its own volume: the one look lesson must also bring the move
// panels, and hints brings its trigger and its panels.
TEST(level_expansion, triggers_span_the_tube_on_the_trigger_layer_and_bring_their_panels) {
  auto scene = expand(straight({{"triggers",
                                 {{{"type", "tutorial"}, {"lesson", "look"}, {"at", 2}},
                                  {{"type", "hints"}, {"at", 3}},
                                  {{"type", "transition"}, {"at", 14}, {"length", 4}},
                                  {{"type", "door"}, {"at", 11}},
                                  {{"type", "end"}, {"at", 19}}}}}));
  const json* t = find(scene, "tutorial_look_0");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ((*t)["layer"], 10);
  // The collider is the last component here too, after those that do the trigger's work.
  const auto& box = (*t)["components"].back();
  EXPECT_EQ(box["type"], "box_collider");
  EXPECT_TRUE(box["m_is_trigger"].get<bool>());
  EXPECT_GT(box["m_size"][0].get<float>(), 4.0f);
  for (const char* n : {"tutorials", "tutorial_move_kb_ui", "tutorial_move_gp_ui", "hints", "hint_trigger", "hint_scan",
                        "hint_cut", "hint_laser", "hint_flush", "level_end_0"})
    EXPECT_NE(find(scene, n), nullptr) << n;
  const json* borders = find(scene, "transition_borders_trigger_0");
  ASSERT_NE(borders, nullptr);
  // The place given is where the volume begins, while the object stands at its middle: 14 + 4 / 2
  // = 16.
  EXPECT_NEAR(v3((*borders)["position"]).z, 16.0f, 1e-3f) << "the volume covers from 14 to 18";
  // This panel belongs to the second step of level 1 and must not come along with a plain hints
  // trigger.
  EXPECT_EQ(find(scene, "hint_1_2"), nullptr);
  // The door's volume: a kinematic body, so that the endoscope's own trigger-free body sets it off.
  const json* door = find(scene, "door_trigger_0");
  ASSERT_NE(door, nullptr);
  EXPECT_EQ((*door)["layer"], 10);
  EXPECT_NEAR(v3((*door)["position"]).z, 11.0f, 1e-3f);
  // A set compares the types whatever their order, and the equality also refuses an additional
  // type.
  std::set<std::string> types;
  for (auto& c : (*door)["components"]) types.insert(c["type"]);
  EXPECT_EQ(types, (std::set<std::string>{"rigid_body", "door_trigger", "box_collider"}));
}

// Each row lays one change over the good straight tube, so the refusal can only come from that
// change. The tube is 20 long, which puts a thing at 30 or a start at 40 off the path.
TEST(level_expansion, bad_descriptions_name_what_is_wrong) {
  struct row {
    json change;
    // A part of the message, not the whole: the wording may change as long as the member or the
    // offending value is still named.
    const char* must_name;
  };
  // The kind with a NUL inside is built with its length, 6, since a plain literal would end at the
  // NUL. The message must show it written out as a backslash and a 0, so that the text after it is
  // not lost.
  const row rows[] = {
      {{{"path", {{0, 0, 0}}}}, "path"},
      {{{"path", {{0, 0, 0}, {0, 0, 0}}}}, "path"},
      {{{"thingz", json::array()}}, "thingz"},
      {{{"things", {{{"kind", "unicorn"}, {"at", 3}}}}}, "things[0]"},
      {{{"things", {{{"kind", "polyp"}, {"at", 30}}}}}, "things[0]"},
      {{{"things", {{{"kind", "polyp"}}}}}, "things[0].at"},
      {{{"triggers", {{{"type", "tutorial"}, {"lesson", "jump"}, {"at", 2}}}}}, "triggers[0].lesson"},
      {{{"triggers", {{{"type", "teleport"}, {"at", 2}}}}}, "triggers[0].type"},
      {{{"triggers", {{{"type", "hints"}, {"at", 2}}, {{"type", "hint_sequence"}, {"at", 3}}}}}, "triggers"},
      {{{"chambers", {{{"at", 5}, {"width", -1}}}}}, "chambers[0]"},
      {{{"start", 40}}, "start"},
      // Members of the wrong type once escaped as uncaught JSON type errors.
      {{{"wall", {{"colors", {{"far", 1, 0.5, 0.5}}}}}}, "wall.colors"},
      {{{"wall", {{"segments", "many"}}}}, "segments"},
      {{{"wall", {{"material", 3}}}}, "wall.material"},
      // Lengths that are not finite once reached integer casts; a mistyped far point (48.5 written
      // as 4815) made a load of minutes.
      {{{"path", {{0, 0, 0}, {0, 0, 1e30}}}}, "path"},
      {{{"path", {{0, 0, 0}, {0, 0, 4815}}}}, "path"},
      {{{"widths", {{0, 1e300}}}}, "widths"},
      {{{"things", {{{"kind", "polyp"}, {"at", 3}, {"scale", 1e300}}}}}, "things[0].scale"},
      {{{"waypoint_spacing", 1e300}}, "waypoint_spacing"},
      // A refused template path once named neither the file nor the member; a NUL cut the line.
      {{{"things", {{{"kind", "polyp"}, {"at", 3}, {"template", "/etc/passwd"}}}}}, "things[0].template: resource path"},
      {{{"things", {{{"kind", "polyp"}, {"at", 3}, {"template", "gameobjects/../../x"}}}}}, "things[0].template"},
      {{{"things", {{{"kind", std::string("coin\0x", 6)}, {"at", 3}}}}}, "coin\\0x"},
      {{{"start_look", 30}}, "start_look"},
      {{{"start_look", {0, 95}}}, "start_look"},
      // A kind is named whole, and the template says what it is.
      {{{"things", {{{"kind", "ring_box"}, {"at", 3}, {"template", "gameobjects/things/ring"}}}}},
       "things[0].kind: \"ring_box\" is not a kind"},
      {{{"things", {{{"kind", "coin"}, {"at", 3}, {"template", "gameobjects/things/ring"}}}}}, "is a ring, not a coin"},
      {{{"things", {{{"kind", "door"}, {"at", 3}, {"template", "gameobjects/things/door_trigger"}}}}},
       "door_trigger.json: the template says no kind"},
  };
  for (const auto& r : rows) {
    try {
      expand(straight(r.change));
      ADD_FAILURE() << "accepted " << r.change.dump();
    } catch (const engine::data_error& e) {
      EXPECT_NE(std::string(e.what()).find(r.must_name), std::string::npos) << e.what();
      // The file must be named as well, since a member alone does not tell which description to
      // mend.
      EXPECT_NE(std::string(e.what()).find("test.json"), std::string::npos) << e.what();
    }
  }
}

TEST(level_expansion, the_entry_looks_as_told_and_a_pouch_bulges_the_wall_on_its_side) {
  // Looking along the path, turned 30 degrees right and 10 down.
  const json scene = expand(straight({{"start", 2}, {"start_look", {30, -10}}}));
  const json* entry = find(scene, "camera_start");
  ASSERT_NE(entry, nullptr);
  const engine::vec3 f = test::q4((*entry)["rotation"]) * engine::vec3(0, 0, 1);
  // The two angles are recovered from the forward vector: sideways from x against z, where right
  // is positive, and up or down from y, where down is negative. The second needs a vector of
  // length 1, which rotating a unit axis gives.
  EXPECT_NEAR(std::atan2(f.x, f.z) * engine::math::rad2deg, 30.0f, 0.1f);
  EXPECT_NEAR(std::asin(f.y) * engine::math::rad2deg, -10.0f, 0.1f);

  // A pouch on the right-hand wall (90 degrees) halfway along: the wall there stands out.
  const json d = straight({{"wall", {{"segments", 32}, {"noise", 0.0}, {"rings_per_unit", 2},
                                     {"folds", {{"depth", 0.0}, {"ridges", 0},
                                                {"pouches", {{{"at", 10}, {"angle", 90}, {"length", 4}, {"depth", 0.5}}}}}}}}});
  const json tube = level_expansion::colon_tube(pellimor::level_description::parse(d, "test.json"),
                                                pellimor::level_path({{0, 0, 0}, {0, 0, 20}}));
  auto m = engine::mesh_generator::build(tube, "test.json");
  // Both start at 0, so if no vertex passed the filters below, the two checks at the end would
  // fail instead of passing unnoticed.
  float right = 0.0f, left = 0.0f;
  for (const auto& v : m->vertices()) {
    // With two rings per unit the rings are 0.5 apart, so a band of 0.6 around the pouch's middle
    // holds at least one of them.
    if (std::fabs(v.z - 10.0f) > 0.3f) continue;
    if (std::fabs(v.y) < 0.3f && v.x > 0) right = std::max(right, v.x);
    if (std::fabs(v.y) < 0.3f && v.x < 0) left = std::max(left, -v.x);
  }
  // The depth is a share of the radius: 2 x (1 + 0.5) = 3.
  EXPECT_NEAR(right, 3.0f, 0.1f) << "half the radius again on the right";
  EXPECT_NEAR(left, 2.0f, 0.05f) << "the left wall as it was";
}

// --level-start places the endoscope along the path, kept to the path; what is not a finite
// number is refused rather than clamped (nan once passed the clamp).
TEST(level_expansion, the_start_option_is_a_finite_distance_kept_to_the_path) {
  // The options are kept here and set again after the loop; otherwise the last row's value would
  // reach each later test that expands a level in the same run.
  const auto before = engine::current_launch();
  struct row {
    const char* value;
    float z;  // where the camera starts; nan: refused
  };
  // Nan marks the rows that must be refused. It equals nothing, not even itself, so the checks
  // below ask isnan instead of comparing.
  const float refused = std::nanf("");
  // 1e9 is finite and merely too far, so it is clamped to the end at 20, and -3 to 0. 1e50 is
  // beyond what a float can hold and counts as not finite. 5x is refused because of the text left
  // after the number.
  const row rows[] = {{"5", 5.0f},        {"-3", 0.0f},          {"1e9", 20.0f},     {"nan", refused},
                      {"-nan", refused},  {"inf", refused},      {"-infinity", refused}, {"1e50", refused},
                      {"5x", refused},    {"", refused}};
  for (const auto& r : rows) {
    // Each row starts from a fresh copy of the saved options, so only --level-start differs from
    // row to row.
    auto launch = before;
    launch.extra["--level-start"] = r.value;
    engine::set_current_launch(launch);
    try {
      const json scene = expand(straight());
      // Getting here means the value was accepted, which is right only for rows with a real
      // distance.
      EXPECT_FALSE(std::isnan(r.z)) << "accepted \"" << r.value << "\"";
      EXPECT_NEAR(v3((*find(scene, "camera_start"))["position"]).z, r.z, 1e-3f) << r.value;
    } catch (const engine::data_error& e) {
      EXPECT_TRUE(std::isnan(r.z)) << e.what();
      EXPECT_NE(std::string(e.what()).find("--level-start"), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find("test.json"), std::string::npos) << e.what();
    }
  }
  engine::set_current_launch(before);
}

// An absolute path and one that climbs out with .. must both be refused, with a message naming the
// scene file and the description member.
TEST(level_expansion, a_description_is_named_by_a_path_inside_the_assets) {
  for (const char* path : {"/etc/hostname", "levels/../../x"}) {
    try {
      level_expansion::generate({{"generator", "level"}, {"description", path}}, "test.json");
      ADD_FAILURE() << "accepted " << path;
    } catch (const engine::data_error& e) {
      EXPECT_NE(std::string(e.what()).find("test.json"), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find("description"), std::string::npos) << e.what();
    }
  }
}

// ---- The patients' scenes ----

std::multiset<std::string> kinds(const json& scene) {
  // A multiset keeps how many there are of each kind, so the tests below can ask for exactly one
  // ring as well as for at least one polyp.
  std::multiset<std::string> out;
  for (auto& o : scene["objects"])
    if (o.contains("template") && o["template"].get<std::string>().rfind("gameobjects/things/", 0) == 0) {
      // The name carries the kind ("<kind>_<n>"); a thing may have a template of its own.
      const std::string name = o["name"];
      // Cut at the last underscore, not the first, since kinds contain underscores themselves:
      // safety_pin_0 gives safety_pin, and tubby_gib_0 is kept apart from tubby_0.
      out.insert(name.substr(0, name.rfind('_')));
    }
  return out;
}

// Looks at the scene's top-level objects only; a component on a child is not found. That matters
// where a test expects false.
bool has_component(const json& scene, const std::string& type) {
  for (auto& o : scene["objects"])
    for (auto& c : o.value("components", json::array()))
      if (c["type"] == type) return true;
  return false;
}

// What each patient's three steps share: the level's music, the patient's own wall, and only
// what lives in that patient.
struct patient {
  int level;
  const char* music;
  // The full resource path, compared as it stands, whereas music is a bare name that gets sounds/
  // put before it.
  const char* wall;
  // The kinds that may occur, not those that must: a step can leave some out, but a kind that is
  // not listed fails.
  std::set<std::string> kinds;
};

// Run once per patient in the list below; a new patient needs an entry there and no new test.
class patient_steps : public ::testing::TestWithParam<patient> {};

TEST_P(patient_steps, each_step_is_its_own_colon_with_the_patients_music_wall_and_things) {
  const patient& p = GetParam();
  std::set<std::string> paths;
  for (int step = 1; step <= 3; ++step) {
    const std::string n = "level_" + std::to_string(p.level) + "_" + std::to_string(step) + "_scene";
    auto scene = level_scene(n);
    const json* colon = find(scene, "colon");
    ASSERT_NE(colon, nullptr) << n;
    // The points are compared as text. Equal layouts fall together in the set, so three entries at
    // the end mean three different paths.
    paths.insert((*colon)["components"][0]["m_mesh"]["points"].dump());
    EXPECT_EQ((*colon)["components"][0]["m_material"], p.wall) << n;
    const auto& wps = (*find(scene, "waypoints"))["children"];
    // Worked back from the waypoints, taking a spacing of 2.5: 33 of them give 32 x 2.5 = 80. As
    // the last gap may be shorter, the path itself can be up to 2.5 less. Steps with another
    // spacing would need another factor here.
    const float length = 2.5f * static_cast<float>(wps.size() - 1);
    EXPECT_GE(length, 40.0f) << n;
    EXPECT_LE(length, 122.5f) << n;
    EXPECT_EQ((*find(scene, "level_music"))["components"][0]["m_clip"], std::string("sounds/") + p.music) << n;
    EXPECT_TRUE(has_component(scene, "music_trigger")) << n;
    EXPECT_TRUE(has_component(scene, "sound_trigger")) << n;
    EXPECT_TRUE(has_component(scene, "starting_blood")) << n;
    EXPECT_TRUE(has_component(scene, "light")) << n;
    EXPECT_TRUE(has_component(scene, "transition_ui_trigger")) << n;
    for (const auto& k : kinds(scene)) EXPECT_TRUE(p.kinds.count(k)) << n << ": " << k << " does not live in this patient";
  }
  EXPECT_EQ(paths.size(), 3u) << "no two steps share a layout";
}

// The function at the end names the runs level_1 to level_4 instead of by index. The names must
// stay unique, so one level cannot be listed twice.
INSTANTIATE_TEST_SUITE_P(
    patients, patient_steps,
    ::testing::Values(patient{1, "music_level_1", "materials/colon_wall",
                              {"polyp", "chewing_gum", "boiled_sweet", "dentures", "coin", "safety_pin", "thumb_tack", "ring"}},
                      patient{2, "music_level_2", "materials/colon_wall_pica",
                              {"steel_nail", "barbed_wire", "shaving", "battery", "hook", "razor", "safety_pin", "coin",
                               "thumb_tack", "peanut", "boiled_sweet", "ring", "shotgun_shell"}},
                      patient{3, "music_level_3", "materials/colon_wall_fisherman",
                              {"fish", "fish_bone", "hook", "worm", "worm_waste", "tick", "louse", "polyp", "scallop",
                               "pearl"}},
                      patient{4, "music_level_4", "materials/colon_wall_tubby",
                              {"fatberg", "sweetcorn", "peanut", "chewing_gum", "egg_sack", "louse", "tick", "polyp",
                               "tubby", "tubby_gib"}}),
    [](const auto& param_info) { return "level_" + std::to_string(param_info.param.level); });

// The three steps end differently: the first two carry a transition trigger, while the third must
// have neither that nor an exit trigger, or the endoscope could leave without the ring.
TEST(level_1, the_first_step_teaches_the_second_hints_and_the_third_ends_with_the_ring) {
  auto first = level_scene("level_1_1_scene");
  for (const char* n : {"tutorial_move_0", "tutorial_look_0", "tutorial_switch_0", "tutorial_use_0", "hint_trigger",
                        "hint_scan", "hint_cut", "hint_laser", "hint_flush"})
    EXPECT_NE(find(first, n), nullptr) << n;
  EXPECT_TRUE(has_component(first, "level_transition_trigger"));
  EXPECT_GE(kinds(first).count("polyp"), 1u);

  auto second = level_scene("level_1_2_scene");
  EXPECT_NE(find(second, "hint_1_2_trigger"), nullptr);
  EXPECT_NE(find(second, "hint_1_2"), nullptr);
  EXPECT_FALSE(has_component(second, "hint_manager")) << "its hint panel is not the manager's";
  EXPECT_TRUE(has_component(second, "level_transition_trigger"));

  auto third = level_scene("level_1_3_scene");
  // Exactly one, as the level's end hangs on this object; a second ring would make it unclear
  // which one counts.
  EXPECT_EQ(kinds(third).count("ring"), 1u);
  EXPECT_FALSE(has_component(third, "level_transition_trigger")) << "flushing the ring ends it";
  EXPECT_FALSE(has_component(third, "level_exit_trigger"));
}

// The patient's list allows ring and shell in all three steps. This test narrows it down: one ring
// in the second step, one shell in the third and no shell before that.
TEST(level_2, the_ring_lies_before_the_second_steps_exit_and_the_shell_at_the_third_steps_blind_end) {
  auto second = level_scene("level_2_2_scene");
  EXPECT_EQ(kinds(second).count("ring"), 1u);
  EXPECT_TRUE(has_component(second, "level_transition_trigger"));
  auto third = level_scene("level_2_3_scene");
  EXPECT_EQ(kinds(third).count("shotgun_shell"), 1u);
  EXPECT_FALSE(has_component(third, "level_transition_trigger")) << "flushing the shell ends it";
  for (const char* n : {"level_2_1_scene", "level_2_2_scene"})
    EXPECT_EQ(kinds(level_scene(n)).count("shotgun_shell"), 0u) << n;
}

TEST(level_3, fish_swim_in_every_step_and_the_third_ends_in_the_scallop_that_opens_onto_its_pearl) {
  for (const char* n : {"level_3_1_scene", "level_3_2_scene", "level_3_3_scene"}) {
    auto scene = level_scene(n);
    EXPECT_GE(kinds(scene).count("fish"), 1u) << n;
    // The expected count depends on the step: 1 in the third, 0 in the other two.
    EXPECT_EQ(kinds(scene).count("scallop"), std::string(n) == "level_3_3_scene" ? 1u : 0u) << n;
  }
  auto third = level_scene("level_3_3_scene");
  EXPECT_FALSE(has_component(third, "level_transition_trigger")) << "flushing the pearl ends it";
  const json* volume = find(third, "scallop_trigger_0");
  ASSERT_NE(volume, nullptr);
  // The component is searched for by type, because its place among the volume's components is not
  // fixed. The pointer leads into the loaded scene, so the scene must stay unchanged while it is
  // used.
  const json* opener = nullptr;
  for (const auto& c : (*volume)["components"])
    if (c["type"] == "scallop_trigger") opener = &c;
  ASSERT_NE(opener, nullptr);
  // The paths run from a top-level object down to its child, separated by slashes. They contain
  // the generated number, so they hold only while this scallop and this pearl are the first of
  // their kind.
  EXPECT_EQ((*opener)["m_scallop_tr"], "/scallop_0/scallop_lid");
  EXPECT_EQ((*opener)["m_target_tr"], "/scallop_0/scallop_lid_open");
  EXPECT_EQ((*opener)["m_scallop_top"], "/pearl_0");
  ASSERT_NE(find(third, "pearl_0"), nullptr);
  // The pearl starts shut inside the shell.
  const vec3 pearl = v3((*find(third, "pearl_0"))["position"]), shell = v3((*find(third, "scallop_0"))["position"]);
  // The limit grows with the shell: at a scale of 2 the pearl may lie up to 0.8 from the shell's
  // origin.
  EXPECT_LT(glm::length(pearl - shell), 0.4f * (*find(third, "scallop_0"))["scale"].get<float>());
}

TEST(level_4, egg_sacks_lie_in_every_step_and_the_third_ends_with_the_creature_and_its_gib) {
  for (const char* n : {"level_4_1_scene", "level_4_2_scene"}) {
    auto scene = level_scene(n);
    EXPECT_GE(kinds(scene).count("egg_sack"), 1u) << n;
    EXPECT_TRUE(has_component(scene, "level_transition_trigger")) << n;
    EXPECT_EQ(kinds(scene).count("tubby"), 0u) << n;
  }
  auto third = level_scene("level_4_3_scene");
  EXPECT_EQ(kinds(third).count("tubby"), 1u);
  EXPECT_EQ(kinds(third).count("tubby_gib"), 1u);
  EXPECT_FALSE(has_component(third, "level_transition_trigger")) << "flushing the creature's gib ends it";
  // The creature bursts into the gib lying in the same step.
  const json* creature = find(third, "tubby_0");
  ASSERT_NE(creature, nullptr);
  // The name of the gib is in the creature's template and not in the scene object, so the template
  // is loaded and searched for the tubby_end component.
  auto tmpl = json::parse(*engine::resources::load_text((*creature)["template"].get<std::string>()));
  std::string gib;
  for (auto& c : tmpl["components"])
    if (c["type"] == "tubby_end") gib = c.value("m_tubby_gib", "");
  // This must come before the substr below, which throws on an empty string. The name stays empty
  // if the component or its member is absent.
  ASSERT_FALSE(gib.empty());
  // The template gives a path with a leading slash, while find takes the bare name, so the first
  // character is dropped.
  EXPECT_NE(find(third, gib.substr(1)), nullptr) << gib;
}

TEST(level_5, the_first_step_is_the_funny_mans_and_its_door_opens_before_the_endoscope_reaches_it) {
  auto scene = level_scene("level_5_1_scene");
  const json* colon = find(scene, "colon");
  ASSERT_NE(colon, nullptr);
  EXPECT_EQ((*colon)["components"][0]["m_material"], "materials/colon_wall_funny");
  EXPECT_EQ((*find(scene, "level_music"))["components"][0]["m_clip"], "sounds/music_level_5");
  const std::set<std::string> lives{"finger", "ear", "eye", "toof", "tusk", "fang", "door"};
  for (const auto& k : kinds(scene)) EXPECT_TRUE(lives.count(k)) << k << " does not live in the funny man";
  // The door is left out of this list because it is counted just below, where exactly one is
  // wanted and not at least one.
  for (const char* k : {"finger", "ear", "eye", "toof", "tusk", "fang"}) EXPECT_GE(kinds(scene).count(k), 1u) << k;
  ASSERT_EQ(kinds(scene).count("door"), 1u);
  const json* door = find(scene, "door_0");
  const json* trigger = find(scene, "door_trigger_0");
  const json* exit = find(scene, "level_end_0");
  // All three are dereferenced below, so the test stops here if one is absent.
  ASSERT_TRUE(door && trigger && exit);
  // The scene holds positions but no distances along the path, so the path is built from the
  // step's description to measure them.
  pellimor::level_path path(level_description::parse(json::parse(*engine::resources::load_text("levels/level_5_1")), "t").path);
  // Finds how far along the path an object lies by trying a point every 0.1 and keeping the
  // nearest. This works for things on the wall as well as on the axis, to within about a tenth; of
  // two equally near points the earlier one wins.
  auto along = [&](const json& o) {
    float best = 0.0f, nearest = 1e9f;
    for (float s = 0.0f; s <= path.length(); s += 0.1f)
      if (const float d = glm::length(path.point_at(s) - v3(o["position"])); d < nearest) nearest = d, best = s;
    return best;
  };
  // With the trigger at 11, for example, the door would have to lie beyond 12.5, which leaves it
  // room to open before the endoscope arrives.
  EXPECT_LT(along(*trigger) + 1.5f, along(*door)) << "the door swings open in front of the endoscope, not on it";
  EXPECT_LT(along(*door), along(*exit)) << "the way out lies past the door";
}

}  // namespace
