/*
 * Builds the little worlds that the thing tests run in. The constructor loads the shared
 * catalogues first, and each helper then adds one object, so a test holds only what it asks for.
 * Scenery goes through make_json and templates through make, with make_thing on top to fetch the
 * thing. The template helpers throw when something is missing, so callers get a reference and need
 * no null check.
 */
#include "things_fixture.hpp"

#include <stdexcept>

#include "flow/level_controller.hpp"
#include "platform/io/resources.hpp"
#include "platform/scene/scene_loader.hpp"
#include "platform/scene/scene_object.hpp"
#include "things/thing.hpp"

namespace test {

using nlohmann::json;

// Each frame lasts c_step, which the tests rely on when they turn step counts into seconds.
things_level::things_level(bool rendering) : world({.frame_time = c_step, .rendering = rendering}) {
  world.load_scene_json({{"objects", json::array({
                              {{"name", "catalogues"},
                               {"components", json::array({{{"type", "gameplay_gameobjects"}},
                                                           {{"type", "gameplay_physics_materials"}},
                                                           {{"type", "particle_fx"}},
                                                           {{"type", "sound_clips"}}})}},
                          })}});
}

engine::scene_object& things_level::camera() {
  return make_json({{"name", "3d_camera"}, {"components", json::array({{{"type", "camera"}}})}});
}

// A box one unit high centred at -0.5, so its top face lies at y 0.
engine::scene_object& things_level::floor() {
  return make_json({{"name", "floor"},
                    {"layer", 3},
                    {"position", {0, -0.5, 0}},
                    {"components", json::array({{{"type", "box_collider"}, {"m_size", {40, 1, 40}}}})}});
}

// A straight tube along z from -10 to 10. With radius 1.5 its lowest point is near y -1.5, so
// things placed at -1.45 sit on the wall. The body is kinematic and without gravity, so steps do
// not make it fall.
engine::scene_object& things_level::colon_tube() {
  return make_json(
      {{"name", "colon"},
       {"components",
        json::array({{{"type", "rigid_body"}, {"m_is_kinematic", true}, {"m_use_gravity", false}},
                     {{"type", "mesh_renderer"},
                      {"m_mesh", {{"generator", "tube"},
                                  {"points", {{0, 0, -10}, {0, 0, 10}}},
                                  {"smooth", false},
                                  {"radius", 1.5},
                                  {"segments", 16},
                                  {"rings_per_unit", 2},
                                  {"color", {0.8, 0.4, 0.4}}}}},
                     {{"type", "mesh_collider"}},
                     {{"type", "colon"}, {"m_kind", "colon"}}})}});
}

engine::scene_object& things_level::level_controller() {
  auto& o = make_json({{"name", "level_controller"}});
  auto* lc = o.add_component<pellimor::level_controller>();
  // Switched off before any step, yet things can still register their ailments with it.
  lc->set_enabled(false);
  return o;
}

engine::scene_object& things_level::make(const std::string& tpl, const engine::vec3& pos, const engine::quat& rot) {
  // Names are relative to "gameobjects/": "things/coin" loads "gameobjects/things/coin".
  const auto* t = engine::resources::load_template("gameobjects/" + tpl);
  if (!t) throw std::runtime_error("no template " + tpl);
  return engine::instantiate(*t, pos, rot);
}

pellimor::thing& things_level::make_thing(const std::string& tpl, const engine::vec3& pos, const engine::quat& rot) {
  // Looks for the base type, so grabbables, polyps and other kinds of thing are all found.
  auto* th = make(tpl, pos, rot).get_component<pellimor::thing>();
  if (!th) throw std::runtime_error(tpl + " has no thing");
  return *th;
}

engine::scene_object& things_level::make_json(const json& object) {
  return engine::instantiate_json(object, "things test");
}

}  // namespace test
