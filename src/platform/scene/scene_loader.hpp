#pragma once
// Builds scene objects from JSON: scene files under "scenes/" and object templates.
//
// An object: {"name", "active", "layer", "tag", "position", "rotation" (Euler degrees),
//             "scale", "template" (a template's resource path), "components": [{"type", ...}],
//             "children": [...]}. Keys starting with "_" are comments.
// A template instance merges its own keys over the template's: components by type (in
// order), children by name; anything else is added.
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/math.hpp"
#include "platform/io/object_template_fwd.hpp"

namespace engine {

class scene;
class scene_object;
class transform;

nlohmann::json expand_template_instance(const nlohmann::json& object, const std::string& file, int depth = 0);

// Creates a copy of a template; its objects are awoken before this returns.
scene_object& instantiate(const object_template& t, transform* parent = nullptr);
scene_object& instantiate(const object_template& t, const vec3& position, const quat& rotation,
                          transform* parent = nullptr);
// Builds objects described in JSON (one object) under a parent, awoken before it returns.
scene_object& instantiate_json(const nlohmann::json& object, const std::string& file,
                               transform* parent = nullptr);

// Fills a scene from a scene document {"objects": [...]}. References are resolved once every
// object exists, then the objects are awoken.
void build_scene(scene& s, const nlohmann::json& doc, const std::string& file);

// Scene documents may be produced by a generator instead of being written out; a generator
// turns a compact description into a full document.
using scene_generator = nlohmann::json (*)(const nlohmann::json& description, const std::string& file);
void register_scene_generator(const std::string& name, scene_generator g);

}  // namespace engine
