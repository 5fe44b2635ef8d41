// The endoscope against the wall: what the wall does not take of a push goes along it (no
// friction holds it), and with forward held the push goes the free way along the lumen, the
// view turning with it, until the player looks for himself.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/app/headless_world.hpp"
#include "platform/input/input.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/scene/world.hpp"
#include "settings/game_options.hpp"
#include "view/gameplay_camera.hpp"

namespace {

using engine::vec3;
using pellimor::gameplay_camera;
namespace ctl = engine::input::control;
using engine::input::key;

class glide_driver : public engine::component {
 public:
  gameplay_camera* m_cam = nullptr;
  void update() override { m_cam->on_update(); }
  void fixed_update() override { m_cam->on_fixed_update(); }
};

nlohmann::json wall(const std::string& name, vec3 position, float yaw, vec3 size) {
  return {{"name", name},
          {"layer", 3},
          {"position", {position.x, position.y, position.z}},
          {"rotation", {0, yaw, 0}},
          {"components", {{{"type", "box_collider"}, {"m_size", {size.x, size.y, size.z}}}}}};
}

struct glide_test : ::testing::Test {
  engine::headless_world w{{.frame_time = 0.02}};
  gameplay_camera* cam = nullptr;

  // The endoscope at the origin looking along +z, the given walls, and rotation waypoints on
  // the given path (none: no lumen to steer by).
  void build(const std::vector<nlohmann::json>& walls, const std::vector<vec3>& path) {
    pellimor::game_options::s_look_sensitivity = 10;
    nlohmann::json objects = nlohmann::json::array();
    for (const auto& wl : walls) objects.push_back(wl);
    nlohmann::json wps = nlohmann::json::array();
    for (std::size_t i = 0; i < path.size(); ++i) {
      const vec3 next = i + 1 < path.size() ? path[i + 1] - path[i] : path[i] - path[i - 1];
      const float yaw = std::atan2(next.x, next.z) * engine::math::rad2deg;
      wps.push_back({{"name", "wp_" + std::to_string(i)},
                     {"position", {path[i].x, path[i].y, path[i].z}},
                     {"rotation", {0, yaw, 0}},
                     {"components", {{{"type", "rotation_waypoint"}}}}});
    }
    objects.push_back({{"name", "waypoints"}, {"children", wps}});
    objects.push_back({{"name", "waypoint_manager"}, {"components", {{{"type", "rotation_waypoint_manager"}}}}});
    objects.push_back({{"name", "cam"},
                       {"layer", 8},
                       {"components",
                        {{{"type", "camera"}},
                         {{"type", "rigid_body"}, {"m_use_gravity", false}, {"m_freeze_rotation", true}, {"m_drag", 5}},
                         {{"type", "sphere_collider"}, {"m_radius", 0.3}},
                         {{"type", "gameplay_camera"}, {"b_useMobile", false}}}}});
    w.load_scene_json({{"objects", objects}});
    cam = gameplay_camera::get();
    ASSERT_NE(cam, nullptr);
    engine::world::instance().find("/cam")->add_component<glide_driver>()->m_cam = cam;
  }
  vec3 position() const { return cam->m_rigidbody->position(); }
  void TearDown() override { ctl::reset(); }
};

TEST_F(glide_test, a_push_at_a_slant_slides_along_the_wall_and_never_through_it) {
  // A wall 1 unit ahead at 45 degrees, no lumen: W slides off to the right along it.
  build({wall("wall", {0, 0, 1.3f}, -45.0f, {20, 4, 0.2f})}, {});
  ctl::key_event(key::w, true);
  w.step_seconds(4.0);
  const vec3 p = position();
  // Along the wall at about cos 45 of the speed; a body held by friction would have stopped.
  EXPECT_GT(p.x, 0.7f);
  // The wall is the plane z - x = 1.3; the body's centre stays about its radius off it.
  const float off = (p.z - p.x - 1.3f) / std::sqrt(2.0f);
  EXPECT_LT(off, -0.25f) << "inside the wall at " << p.x << ", " << p.z;
}

TEST_F(glide_test, forward_into_a_bend_goes_the_free_way_and_the_view_turns_with_it) {
  // The way runs 2 units along +z, then turns right along +x; a wall closes it straight ahead.
  build({wall("end", {0, 0, 2.9f}, 0.0f, {6, 4, 0.2f})}, {{0, 0, -2}, {0, 0, 0}, {0, 0, 2}, {2, 0, 2}, {4, 0, 2}, {6, 0, 2}});
  ctl::key_event(key::w, true);
  w.step_seconds(10.0);
  EXPECT_GT(position().x, 3.0f) << "it went round the bend";
  EXPECT_LT(position().z, 2.9f - 0.25f);
  const vec3 f = cam->transform().forward();
  EXPECT_GT(f.x, 0.85f) << "the view turned towards the way on";
}

TEST_F(glide_test, the_players_own_look_stops_the_view_turning) {
  build({wall("end", {0, 0, 2.9f}, 0.0f, {6, 4, 0.2f})}, {{0, 0, -2}, {0, 0, 0}, {0, 0, 2}, {2, 0, 2}, {4, 0, 2}, {6, 0, 2}});
  ctl::key_event(key::w, true);
  for (int i = 0; i < 300; ++i) {
    // A tiny look every frame, a player with a finger on the look area.
    w.loop().set_input_feed([](std::uint64_t) { ctl::mouse_move(engine::vec2(0.0f), engine::vec2(0.01f, 0.0f)); });
    w.step();
  }
  EXPECT_LT(cam->m_rotation.x, 5.0f) << "the view stayed where the player held it";
  EXPECT_GT(position().x, 1.0f) << "the body still slid the free way";
}

TEST_F(glide_test, a_shake_rocks_the_view_and_dies_away_to_where_it_was) {
  build({}, {});
  w.step(2);
  const vec3 before = cam->transform().forward();
  // While the game waits (nothing sets the look each frame) and while it plays.
  for (bool playing : {false, true}) {
    auto* driver = engine::world::instance().find("/cam")->get_component<glide_driver>();
    driver->set_enabled(playing);
    cam->shake(7.0f, 1.0f);
    float widest = 0.0f;
    for (int i = 0; i < 10; ++i) {
      w.step();
      widest = std::max(widest, std::acos(std::min(1.0f, glm::dot(cam->transform().forward(), before))) * engine::math::rad2deg);
    }
    EXPECT_GT(widest, 1.5f) << "the view shook";
    EXPECT_LT(widest, 7.0f * 1.5f);
    w.step_seconds(1.2);
    EXPECT_LT(glm::length(cam->transform().forward() - before), 1e-4f) << "back where it was, playing " << playing;
  }
}

TEST_F(glide_test, a_hold_turns_the_view_onto_what_it_shows_comes_up_to_it_and_gives_the_controls_back) {
  build({}, {});
  auto& target = w.create("remains");
  target.transform().set_position(vec3(5, 0, 5));
  w.step();
  ctl::key_event(key::s, true);  // the player backs away all the while
  cam->hold_on(&target.transform(), 9.0f, 2.0f);
  w.step_seconds(8.5);
  const vec3 to = target.transform().position() - cam->transform().position();
  EXPECT_GT(glm::dot(cam->transform().forward(), glm::normalize(to)), 0.99f) << "it looks at what it holds on";
  EXPECT_LT(glm::length(to), 2.3f) << "and came up to it";
  EXPECT_GT(glm::length(to), 1.7f);
  w.step_seconds(1.0);
  EXPECT_FALSE(cam->holding());
  const vec3 before = cam->m_rigidbody->position();
  w.step_seconds(1.0);
  EXPECT_LT(glm::dot(cam->m_rigidbody->position() - before, cam->transform().forward()), -0.3f) << "the player has it again";
}

}  // namespace
