#include "autoplay/autopilot_boss.hpp"

#include <string_view>

#include "boss/funny_5_3.hpp"
#include "frame/help_lib.hpp"
#include "frame/physics_layers.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/physics.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/scene/transform.hpp"

namespace pellimor {

using engine::vec3;

namespace {

engine::transform* part(engine::transform& t, std::string_view name) {
  for (auto* c : t.children()) {
    if (c->game_object().name() == name) return c;
    if (auto* found = part(*c, name)) return found;
  }
  return nullptr;
}

// A burst eye is gone from its socket (put far out of sight).
bool in_socket(const engine::transform* eye) { return eye && eye->local_position().y < 100.0f; }

}  // namespace

bool autopilot_boss::fought(const autopilot_eyes::seen& s) {
  return s.kind == thing_type::funny && dynamic_cast<const funny_5_3*>(s.t) != nullptr;
}

vec3 autopilot_boss::aim_point(const thing& t) {
  auto& root = t.transform();
  engine::transform* left = part(root, "left_eye_jnt");
  engine::transform* right = part(root, "right_eye_jnt");
  const vec3 facing = root.forward();
  // Just in front of an eye, so that the ray meets the monster right there.
  if (in_socket(left)) return left->position() + facing * 0.3f;
  if (in_socket(right)) return right->position() + facing * 0.3f;
  // The face: the grin, well below both eyes.
  if (engine::transform* jaw = part(root, "jaw")) return jaw->position() + facing * 1.0f + vec3(0, -0.35f, 0);
  return root.position() + facing * 1.5f;
}

bool autopilot_boss::beyond_the_wall(const autopilot_eyes::seen& s, const vec3& centre) {
  const vec3 d = s.position - centre;
  const float len = glm::length(d);
  if (len < 0.5f) return false;
  engine::raycast_hit hit;
  if (!engine::physics::raycast(centre, d / len, len, physics_layers::aim_mask(), hit) || !hit.collider) return false;
  // Well short of it, and the colon itself: a fold in front of a thing on the wall is not enough.
  if (hit.distance > len - 0.4f) return false;
  const thing* wall = hit.collider->game_object().get_component_in_parent<thing>();
  return wall && wall->m_thing_type == thing_type::colon;
}

}  // namespace pellimor
