#pragma once
// Reading expanded level scenes in the level tests: vectors and rotations from JSON, a straight
// test tube, expansion of a description, objects by name and the shipped steps' scenes.
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "levels/level_description.hpp"
#include "levels/level_expansion.hpp"
#include "platform/core/math.hpp"
#include "platform/io/resources.hpp"

namespace test {

using nlohmann::json;

inline engine::vec3 v3(const json& j) { return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>()}; }
inline engine::quat q4(const json& j) {
  return {j[3].get<float>(), j[0].get<float>(), j[1].get<float>(), j[2].get<float>()};
}

// A straight smooth tube of radius 2 along +z, 20 units long, with the given fields added.
inline json straight(json extra = json::object()) {
  json d = {{"path", {{0, 0, 0}, {0, 0, 20}}},
            {"radius", 2.0},
            {"wall", {{"segments", 32}, {"noise", 0.0}, {"rings_per_unit", 2}}}};
  for (auto it = extra.begin(); it != extra.end(); ++it) d[it.key()] = it.value();
  return d;
}

inline json expand(const json& d) {
  return pellimor::level_expansion::expand(pellimor::level_description::parse(d, "test.json"), "test.json");
}

inline const json* find(const json& scene, const std::string& name) {
  for (auto& o : scene["objects"])
    if (o["name"] == name) return &o;
  return nullptr;
}

// A shipped step's scene, expanded as the loader does.
inline json level_scene(const std::string& name) {
  auto doc = json::parse(*engine::resources::load_text("scenes/" + name));
  EXPECT_EQ(doc["generator"], "level");
  return pellimor::level_expansion::generate(doc, "scenes/" + name + ".json");
}

}  // namespace test
