/*
 * Builds the small world that the creature's tests run in, and stands in for the cutter. The
 * constructor loads the catalogues, after which floor() and creature() add objects through the
 * engine's own JSON loader and cut() applies one frame of damage. The names given to the creature
 * and its gib are fixed, so a level is meant for one creature.
 */
#include "tubby_fixture.hpp"

#include <stdexcept>

#include "boss/tubby_end.hpp"
#include "platform/core/time.hpp"
#include "platform/io/resources.hpp"
#include "platform/scene/scene_loader.hpp"
#include "platform/scene/scene_object.hpp"

namespace test {

using nlohmann::json;

tubby_level::tubby_level(bool rendering, int width, int height)
    : world({.frame_time = c_step, .rendering = rendering, .width = width, .height = height}) {
  world.load_scene_json({{"objects", json::array({
                              {{"name", "catalogues"},
                               {"components", json::array({{{"type", "gameplay_gameobjects"}},
                                                           {{"type", "gameplay_physics_materials"}},
                                                           {{"type", "particle_fx"}},
                                                           {{"type", "sound_clips"}}})}},
                          })}});
}

engine::scene_object& tubby_level::make_json(const json& object) { return engine::instantiate_json(object, "tubby test"); }

engine::scene_object& tubby_level::make(const std::string& tpl, const engine::vec3& pos, const engine::quat& rot) {
  const auto* t = engine::resources::load_template("gameobjects/" + tpl);
  // A missing template ends the test with its name, before the null pointer would be dereferenced
  // below.
  if (!t) throw std::runtime_error("no template " + tpl);
  return engine::instantiate(*t, pos, rot);
}

engine::scene_object& tubby_level::floor() {
  return make_json({{"name", "floor"},
                    {"layer", 3},
                    {"position", {0, -0.5, 0}},
                    {"components", json::array({{{"type", "box_collider"}, {"m_size", {40, 1, 40}}}})}});
}

pellimor::tubby_end& tubby_level::creature(const engine::vec3& pos, const engine::vec3& face) {
  // With pos at the origin and face (0, 0, -1) the gib starts at (0, 0.1, -1.6). The face must
  // have unit length for 1.6 to be the real distance.
  const engine::vec3 gib_at = pos + face * 1.6f + engine::vec3(0, 0.1f, 0);
  // The gib is made before the creature, so that the path given to m_tubby_gib below already names
  // an existing object.
  make_json({{"name", "tubby_gib_0"}, {"template", "gameobjects/things/tubby_gib"}, {"position", {gib_at.x, gib_at.y, gib_at.z}}});
  const engine::quat q = engine::math::look_rotation(face);
  auto& o = make_json({{"name", "tubby_0"},
                       {"template", "gameobjects/things/tubby"},
                       {"position", {pos.x, pos.y, pos.z}},
                       {"rotation", {q.x, q.y, q.z, q.w}},
                       {"components", json::array({{{"type", "tubby_end"}, {"m_tubby_gib", "/tubby_gib_0"}}})}});
  auto* t = o.get_component<pellimor::tubby_end>();
  if (!t) throw std::runtime_error("the tubby template has no tubby_end");
  return *t;
}

bool tubby_level::cut(pellimor::thing& th) {
  // Takes the frame's length off the hit points, so one call per frame of 0.02 s drains one point
  // in 50 calls.
  th.m_hp -= engine::time::delta();
  th.on_damaged();
  // The hurt is signalled before this check, so the call that bursts the creature counts as a hurt
  // too. Exactly zero hit points is already drained.
  if (th.m_hp > 0.0f) return false;
  th.gib_and_explode(th.rendered_centre());
  return true;
}

}  // namespace test
