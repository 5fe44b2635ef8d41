/*
 * Builds the world the boss tests run in: the catalogues, a straight row of waypoints along z and
 * a camera. Tests then add markers, spies and triggers, and call the chase or the fight setup,
 * which lays out the named places first and creates the monster from its template last. Spies
 * write to static logs shared by all stages, so a stage empties them both when it is built and
 * when it goes.
 */
#include "boss_fixture.hpp"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "boss/funny_5_2.hpp"
#include "boss/funny_5_3.hpp"
#include "frame/help_lib.hpp"
#include "frame/physics_layers.hpp"
#include "platform/core/time.hpp"
#include "platform/scene/scene_loader.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/scene/transform.hpp"

namespace test {

using engine::vec3;
using nlohmann::json;

// The two logs grow together, so the same index in both gives the name and the time of one
// showing.
void spy_instancer::show() {
  s_log.push_back(game_object().name());
  s_times.push_back(engine::time::now());
}

boss_stage::boss_stage() : world({.frame_time = c_step}) {
  spy_instancer::s_log.clear();
  spy_instancer::s_times.clear();
  json waypoints = json::array();
  // Seventeen waypoints 2.5 apart run from z = 0 to z = 40, past the farthest place used below,
  // position_13 at 36.
  for (int i = 0; i <= 16; ++i)
    waypoints.push_back({{"name", "wp_" + std::to_string(i)}, {"position", {0, 0, 2.5 * i}},
                         {"components", json::array({{{"type", "rotation_waypoint"}}})}});
  // The camera's body is kinematic and without gravity, so it stays where it is put instead of
  // falling.
  world.load_scene_json(
      {{"objects",
        json::array({{{"name", "catalogues"},
                      {"components", json::array({{{"type", "gameplay_gameobjects"}},
                                                  {{"type", "gameplay_physics_materials"}},
                                                  {{"type", "particle_fx"}},
                                                  {{"type", "sound_clips"}}})}},
                     {{"name", "waypoints"},
                      {"components", json::array({{{"type", "rotation_waypoint_manager"}}})},
                      {"children", waypoints}},
                     {{"name", "3d_camera"},
                      {"layer", pellimor::physics_layers::camera()},
                      {"components", json::array({{{"type", "camera"}},
                                                  {{"type", "rigid_body"}, {"m_is_kinematic", true}, {"m_use_gravity", false}},
                                                  {{"type", "sphere_collider"}, {"m_radius", 0.2}},
                                                  {{"type", "gameplay_camera"}}})}}})}});
  // The lookup has to follow the load, as the camera does not exist before it.
  camera = engine::world::instance().find("/3d_camera");
}

boss_stage::~boss_stage() {
  spy_instancer::s_log.clear();
  spy_instancer::s_times.clear();
}

engine::scene_object& boss_stage::marker(const std::string& name, const vec3& at) {
  auto& o = world.create(name);
  o.transform().set_position(at);
  return o;
}

engine::scene_object& boss_stage::spy(const std::string& name, const vec3& at) {
  auto& o = marker(name, at);
  o.add_component<spy_instancer>();
  return o;
}

// The box is one unit deep, so a trigger at z = 11 reaches from 10.5 to 11.5. The name drops the
// fraction of z: triggers of one type at 11.0 and 11.5 would both end in _11.
engine::scene_object& boss_stage::trigger(const std::string& type, float z, int value) {
  return engine::instantiate_json({{"name", type + "_" + std::to_string(static_cast<int>(z))},
                                   {"position", {0, 0, z}},
                                   {"components", json::array({{{"type", "box_collider"}, {"m_size", {4, 4, 1}}},
                                                               {{"type", type}, {"m_value", value}}})}},
                                  "boss test");
}

namespace {

// Overrides replace whole top-level keys of the instance description, so a given position or
// rotation takes the place of the default rather than merging with it.
engine::scene_object& monster(const std::string& tpl, const vec3& at, const json& overrides = json::object()) {
  json o = {{"name", "funny"}, {"template", tpl}, {"position", {at.x, at.y, at.z}}, {"rotation", {0, 180, 0}}};
  for (auto it = overrides.begin(); it != overrides.end(); ++it) o[it.key()] = it.value();
  return engine::instantiate_json(o, "boss test");
}

}  // namespace

pellimor::funny_5_2& boss_stage::chase() {
  marker("position_0", vec3(0, 0, 5));
  // Places 1 to 5 stand one unit apart at z = 7 to 11; places 6 to 9 stand two apart at 14, 16, 18
  // and 20, the last level with the monster's start.
  for (int i = 1; i <= 5; ++i) marker("position_" + std::to_string(i), vec3(0, 0, 6.0f + static_cast<float>(i)));
  for (int i = 6; i <= 9; ++i) marker("position_" + std::to_string(i), vec3(0, 0, 14.0f + 2.0f * static_cast<float>(i - 6)));
  // Spies stand in under the bite effects' names, so a test can read from the logs which were
  // shown, in what order and when.
  for (const char* n : {"blood_bite_0", "fang_bite_0", "blood_bite_1", "fang_bite_1", "fang_bite_2"}) spy(n, vec3(0, -1.5f, 4));
  auto* f = monster("gameobjects/boss/funny_5_2", vec3(0, 0, 20)).get_component<pellimor::funny_5_2>();
  if (!f) throw std::runtime_error("the chase template has no funny_5_2");
  return *f;
}

pellimor::funny_5_3& boss_stage::fight() {
  // Places 1 to 12 run from z = 8 to 30 in steps of two, all beyond the monster's start at 6.
  for (int i = 1; i <= 12; ++i) marker("position_" + std::to_string(i), vec3(0, 0, 6.0f + 2.0f * static_cast<float>(i)));
  marker("position_13", vec3(0, 0, 36));
  // These carry the real worm_instancer at z = 31 to 35, not a spy, so they leave nothing in the
  // spy logs.
  for (int i = 0; i < 5; ++i)
    engine::instantiate_json({{"name", "death_worm_instancer_" + std::to_string(i)},
                                        {"position", {0, -1.5, 31 + i}},
                                        {"components", json::array({{{"type", "worm_instancer"}, {"m_prefab", "gameobjects/things/worm"}}})}},
                             "boss test");
  auto& gib = marker("end_gib", vec3(0, -1.5, 34));
  // It starts inactive, so finding it active later shows that something switched it on.
  gib.set_active(false);
  // The gib is handed over by its path, so it must stay a root object with exactly this name.
  auto* f = monster("gameobjects/boss/funny_5_3", vec3(0, 0, 6),
                    {{"components", json::array({{{"type", "funny_5_3"}, {"m_end_gib", "/end_gib"}}})}})
                .get_component<pellimor::funny_5_3>();
  if (!f) throw std::runtime_error("the fight template has no funny_5_3");
  return *f;
}

}  // namespace test
