/*
 * Gives the monsters their shared walking, turning and name lookup. Position and rotation are read
 * from and written to the rigid body if there is one, otherwise the transform, so both sides
 * agree. The walking helpers advance one fixed step per call and are repeated until they return
 * true. m_anim is fetched in awake() and may be null, which the clip helpers allow for.
 */
#include "boss/funny_base.hpp"

#include <algorithm>

#include "colon/instancer_base.hpp"
#include "frame/help_lib.hpp"
#include "platform/anim/animation.hpp"
#include "platform/core/time.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/scene/transform.hpp"
#include "platform/scene/world.hpp"
#include "view/gameplay_camera.hpp"
#include "view/view_lib.hpp"

namespace pellimor {

using engine::quat;
using engine::vec3;

namespace {

// Searches depth first and leaves out t itself; with duplicate names the first one met wins.
engine::transform* find_descendant(engine::transform& t, std::string_view name) {
  for (auto* c : t.children()) {
    if (c->game_object().name() == name) return c;
    if (auto* found = find_descendant(*c, name)) return found;
  }
  return nullptr;
}

}  // namespace

void funny_base::awake() {
  thing::awake();
  m_anim = get_component<engine::animation>();
}

vec3 funny_base::body_position() const { return m_rigidbody ? m_rigidbody->position() : transform().position(); }

quat funny_base::body_rotation() const { return m_rigidbody ? m_rigidbody->rotation() : transform().rotation(); }

void funny_base::move_body(const vec3& p) {
  // A kinematic move shoves the endoscope out of the way instead of passing through it.
  if (m_rigidbody)
    m_rigidbody->move_position(p);
  else
    transform().set_position(p);
}

void funny_base::turn_body(const quat& q) {
  if (m_rigidbody)
    m_rigidbody->move_rotation(q);
  else
    transform().set_rotation(q);
}

bool funny_base::move_towards_position(const vec3& target, float speed) {
  const vec3 p = body_position();
  // Measured before the move, so arrival is reported on the step after the body comes within
  // range. At speed 4 and a 0.02 s step it covers up to 0.08 units per call.
  const bool arrived = glm::length(target - p) < c_arrive_distance;
  move_body(engine::math::move_towards(p, target, speed * engine::time::fixed_delta()));
  return arrived;
}

// Removes a point on reaching it. With three points, the first two arrivals return false and the
// third returns true, as does every later call on the emptied list.
bool funny_base::move_through_position_list(std::vector<vec3>& position_list, float speed) {
  if (position_list.empty()) return true;
  if (!move_towards_position(position_list.front(), speed)) return false;
  position_list.erase(position_list.begin());
  return position_list.empty();
}

void funny_base::rotate_to_match_reverse_wp_direction(float speed) {
  const vec3 p = body_position();
  engine::transform* w1 = view_lib::find_nearest_waypoint(p);
  if (!w1) return;
  engine::transform* w2 = view_lib::find_second_nearest_waypoint(p, w1);
  if (!w2) w2 = w1;
  const quat q1 = engine::math::look_rotation(-w1->forward());
  const quat q2 = engine::math::look_rotation(-w2->forward());
  const float spacing = glm::length(w1->position() - w2->position());
  // Weights the nearest waypoint by closeness: 1 unit away with a spacing of 4 gives k = 0.75. The
  // min keeps k from going negative, and a zero spacing, as with a single waypoint, gives 1
  // instead of dividing by zero.
  const float k = spacing > 1e-6f ? 1.0f - std::min(glm::length(w1->position() - p) / spacing, 1.0f) : 1.0f;
  const quat target = engine::math::lerp(q2, q1, k);
  turn_body(engine::math::lerp(body_rotation(), target, engine::time::fixed_delta() * speed));
}

void funny_base::rotate_to_look_at_player(float speed) {
  gameplay_camera* cam = gameplay_camera::get();
  if (!cam) return;
  const quat target = engine::math::look_rotation(cam->transform().position() - body_position());
  turn_body(engine::math::lerp(body_rotation(), target, engine::time::delta() * speed));
}

engine::scene_object* funny_base::find_go(std::string_view go_name) const {
  if (auto* o = engine::world::instance().find(go_name)) return o;
  while (!go_name.empty() && go_name.front() == '/') go_name.remove_prefix(1);
  engine::transform* t = find_descendant(transform(), go_name);
  return t ? &t->game_object() : nullptr;
}

// Falls back to the monster's own position; callers that must tell a missing point apart check
// find_go first.
vec3 funny_base::find_pos(std::string_view go_name) const {
  engine::scene_object* o = find_go(go_name);
  return o ? o->transform().position() : body_position();
}

instancer_base* funny_base::find_inst(std::string_view go_name) const {
  engine::scene_object* o = find_go(go_name);
  return o ? o->get_component<instancer_base>() : nullptr;
}

bool funny_base::is_playing(const std::string& clip) const { return m_anim && m_anim->is_playing(clip); }

void funny_base::cross_fade_unless_playing(const std::string& clip, float fade) {
  if (m_anim && !m_anim->is_playing(clip)) m_anim->cross_fade(clip, fade);
}

}  // namespace pellimor
