/*
 * Builds a small level from JSON and gives tests the means to act on it. The constructor clears
 * the fire flags, installs the input feed, loads the scene, adds a disabled level controller and
 * the driver, and runs one frame. After that, tests mostly set state that the next frame picks up:
 * take_up stores the id the driver looks up, fire sets a static flag and tap arms a phase the
 * input feed works through. Aiming and moving act directly on the camera, found by its path in the
 * scene, and new objects are synced into physics as soon as they are made.
 */
#include "instruments_fixture.hpp"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "colon/colon.hpp"
#include "flow/level_controller.hpp"
#include "instruments/instrument.hpp"
#include "platform/input/input.hpp"
#include "platform/io/resources.hpp"
#include "platform/physics/physics.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/scene/scene_loader.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/scene/world.hpp"
#include "things/thing.hpp"
#include "view/touch_fire_state.hpp"
#include "view/view_lib.hpp"

namespace test {

using nlohmann::json;

namespace {
// Runs the instrument in hand after every other update of the frame.
class instrument_driver : public engine::component {
 public:
  // Filled in straight after the component is added and before the world steps again, because
  // update() follows it without a check.
  instrument_level* m_level = nullptr;
  void update() override {
    // The id is looked up afresh on each update, so a test may change m_driven between frames. An
    // id that finds no instrument simply skips the use update.
    if (auto* i = pellimor::instrument::find(m_level->m_driven)) i->instrument_state_update();
  }
};

// The tube runs from z = -10 to 10 around a camera at the origin. Its radius of 1.5 is repeated in
// floor(), so the two must change together. Four rings per unit put the rings 0.25 apart, which
// limits how finely wall_colour_near can tell places apart.
json colon_object() {
  return {{"name", "colon"},
          {"layer", 3},
          {"components",
           json::array({{{"type", "mesh_renderer"},
                         {"m_mesh", {{"generator", "tube"},
                                     {"points", {{0, 0, -10}, {0, 0, 10}}},
                                     {"smooth", false},
                                     {"radius", 1.5},
                                     {"segments", 24},
                                     {"rings_per_unit", 4},
                                     {"caps", true},
                                     {"color", {0.8, 0.4, 0.4}}}}},
                        {{"type", "rigid_body"}, {"m_is_kinematic", true}, {"m_use_gravity", false}},
                        {{"type", "mesh_collider"}},
                        {{"type", "colon"}, {"m_kind", "colon"},
                         {"m_elastic_curve", {{0, 1, 0, -6}, {0.22, -0.32}, {0.45, 0.14}, {0.68, -0.05}, {1, 0, 0, 0}}}}})}};
}

// The name and the place at the root matter, since the aiming and moving helpers find this object
// as "/3d_camera". The instruments are its children, so they turn and travel with it, and the
// kinematic body keeps forces and gravity from moving it.
json camera_object() {
  json children = json::array({{{"name", "hit_target"}, {"template", "gameobjects/instruments/hit_target"}}});
  for (const char* n : {"scanner", "grabber", "cutter", "laser", "flusher"})
    children.push_back({{"name", n}, {"template", std::string("gameobjects/instruments/") + n}});
  return {{"name", "3d_camera"},
          {"layer", 8},
          {"components", json::array({{{"type", "camera"}},
                                      {{"type", "rigid_body"},
                                       {"m_is_kinematic", true},
                                       {"m_use_gravity", false},
                                       {"m_freeze_rotation", true}},
                                      {{"type", "gameplay_camera"}, {"b_useMobile", false}}})},
          {"children", children}};
}
}  // namespace

instrument_level::instrument_level(double frame_time) : world({.frame_time = frame_time}) {
  // These flags are statics and outlive any one level, so they are cleared before the scene is
  // loaded and its first frame can read them.
  pellimor::touch_fire_state::s_is_pressed = false;
  pellimor::view_lib::s_fire_button_held = false;
  json objects = json::array({
      {{"name", "persistent_data"}, {"components", json::array({{{"type", "persistent_data"}}})}},
      {{"name", "language_strings"}, {"components", json::array({{{"type", "language_strings"}}})}},
      {{"name", "catalogues"},
       {"components", json::array({{{"type", "sound_clips"}},
                                   {{"type", "particle_fx"}},
                                   {{"type", "gameplay_gameobjects"}},
                                   {{"type", "gameplay_physics_materials"}}})}},
      {{"name", "2d_camera"}, {"components", json::array({{{"type", "camera"}, {"m_culling_mask", {5}}}})}},
      {{"name", "servo_sound"}, {"template", "gameobjects/hud/servo_sound"}},
      {{"name", "crosshair"}, {"template", "gameobjects/hud/crosshair"}},
      {{"name", "scan_progress"}, {"template", "gameobjects/instruments/scan_progress"}},
      colon_object(),
      {{"name", "waypoints"},
       {"components", json::array({{{"type", "rotation_waypoint_manager"}}})},
       {"children", json::array({{{"name", "wp_0"}, {"components", json::array({{{"type", "rotation_waypoint"}}})}},
                                 {{"name", "wp_1"},
                                  {"position", {0, 0, 5}},
                                  {"components", json::array({{{"type", "rotation_waypoint"}}})}}})}},
      camera_object(),
  });
  // The feed runs as a small state machine, one phase per call: 1 presses the button and moves to
  // 2, 2 releases it and returns to 0, and 0 does nothing. A tap thus spans two frames, and
  // calling tap() again before the release would overwrite the phase. The lambda captures this, so
  // the level must stay at its address.
  world.loop().set_input_feed([this](std::uint64_t) {
    if (m_tap_phase == 1) {
      engine::input::control::mouse_button(0, true);
      m_tap_phase = 2;
    } else if (m_tap_phase == 2) {
      engine::input::control::mouse_button(0, false);
      m_tap_phase = 0;
    }
  });
  world.load_scene_json({{"objects", objects}}, "instruments_test_level");
  auto& controller = world.create("level_controller");
  lc = controller.add_component<pellimor::level_controller>();
  lc->set_enabled(false);
  auto& driver = world.create("instrument_driver");
  driver.add_component<instrument_driver>()->m_level = this;
  // The colon exists only once the scene has loaded, so the pointer is taken here. The step that
  // follows gives the whole level one frame before a test touches it.
  wall = pellimor::colon::s_instance;
  world.step();
}

instrument_level::~instrument_level() {
  // A test may end with fire still held. Without this the static flag would carry over into
  // whatever runs next in the same process.
  pellimor::touch_fire_state::s_is_pressed = false;
  pellimor::view_lib::s_fire_button_held = false;
}

void instrument_level::take_up(int instrument_id) {
  auto* i = pellimor::instrument::find(instrument_id);
  // A failed ASSERT leaves only this function. The calling test carries on with the failure
  // recorded and m_driven unchanged.
  ASSERT_NE(i, nullptr);
  i->switch_instrument_in(true);
  // At the default 0.02 s this is 18 frames, while the 0.333 s leg needs 17, so one frame is to
  // spare.
  world.step_seconds(0.36);
  // Set only after the wait, so the driver does not run this instrument's use update while it
  // slides in.
  m_driven = instrument_id;
}

// The direction may have any length except zero, which cannot be normalised. aim_at has the same
// limit: the point must not coincide with the camera.
void instrument_level::aim_along(const engine::vec3& direction) {
  auto* cam = engine::world::instance().find("/3d_camera");
  cam->transform().set_rotation(engine::math::look_rotation(glm::normalize(direction)));
}

void instrument_level::aim_at(const engine::vec3& point) {
  auto* cam = engine::world::instance().find("/3d_camera");
  aim_along(point - cam->transform().position());
}

// The transform and the rigid body are both set and then synced, so rendering and physics agree on
// the place before the next frame. The rotation is kept, so call aim_at after a move, as it
// measures from the new position.
void instrument_level::move_camera(const engine::vec3& position) {
  auto* cam = engine::world::instance().find("/3d_camera");
  cam->transform().set_position(position);
  if (auto* rb = cam->get_component<engine::rigid_body>()) rb->set_position(position);
  engine::physics::sync_transforms();
}

// The flag stays as set until the next call, so fire(true) holds the button over any number of
// frames.
void instrument_level::fire(bool down) { pellimor::touch_fire_state::s_is_pressed = down; }

void instrument_level::tap() { m_tap_phase = 1; }

pellimor::thing& instrument_level::make(const std::string& tpl, const engine::vec3& pos, const engine::quat& rot) {
  // The path is relative to gameobjects/, and the template must exist and carry a thing on its
  // root, because both results are dereferenced directly.
  const auto* t = engine::resources::load_template("gameobjects/" + tpl);
  auto& o = engine::instantiate(*t, pos, rot);
  // Syncing here lets rays and overlap queries find the new colliders before the next physics
  // step.
  engine::physics::sync_transforms();
  return *o.get_component<pellimor::thing>();
}

engine::scene_object& instrument_level::make_json(const json& object) {
  auto& o = engine::instantiate_json(object, "instruments_test");
  engine::physics::sync_transforms();
  return o;
}

engine::vec3 instrument_level::floor(float x, float z) { return {x, -std::sqrt(1.5f * 1.5f - x * x), z}; }

// Searches all vertices for the closest one and reads the colour at the same index, so the two
// arrays must run in parallel. Points are compared with the vertices as stored, which works with
// world points because the colon is placed without an offset or rotation. On a tie the first
// vertex wins.
engine::color instrument_level::wall_colour_near(const engine::vec3& p) const {
  float best = std::numeric_limits<float>::max();
  std::size_t at = 0;
  for (std::size_t i = 0; i < wall->m_input_vertices.size(); ++i) {
    const float d = glm::distance(wall->m_input_vertices[i], p);
    if (d < best) {
      best = d;
      at = i;
    }
  }
  return wall->m_output_colours[at];
}

}  // namespace test
