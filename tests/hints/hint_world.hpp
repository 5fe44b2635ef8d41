#pragma once
// A headless scene with the level's 2D camera, language tables and the hint and tutorial
// panels placed from their templates, and a probe on the camera layer to walk into triggers.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/app/headless_world.hpp"
#include "platform/scene/scene_object.hpp"

namespace hints_test {

nlohmann::json base_objects();
nlohmann::json placed(const std::string& name, const std::string& file);
// A trigger volume at a point along z with the given components (a box 4 x 4 x 1).
nlohmann::json volume(const std::string& name, float z, nlohmann::json components);
// Moves the probe (the stand-in for the endoscope) to a point on the z axis.
void probe_to(float z);
engine::scene_object& object(const std::string& path);

}  // namespace hints_test
