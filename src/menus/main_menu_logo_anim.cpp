/*
 * Advances a clock on each fixed step and turns it into a uniform scale on the object, so the
 * pulse repeats without a stored direction.
 */
#include "menus/main_menu_logo_anim.hpp"

#include "platform/core/math.hpp"
#include "platform/core/time.hpp"
#include "platform/scene/registry.hpp"
#include "platform/scene/scene_object.hpp"

namespace pellimor {
namespace {

const engine::registration<main_menu_logo_anim> k_logo_anim("main_menu_logo_anim");

}  // namespace

float main_menu_logo_anim::scale_at(float time) {
  const float p = engine::math::ping_pong(time, 1.0f);
  // The cubic is flat at both ends, so the scale eases into each turn. At time 0.5 both p and s
  // are 0.5, which gives a scale of 1.0.
  const float s = p * p * (3.0f - 2.0f * p);
  return c_min_scale + (c_max_scale - c_min_scale) * s;
}

void main_menu_logo_anim::start() {
  m_time = 0.0f;
  transform().set_local_scale(engine::vec3(scale_at(m_time)));
}

void main_menu_logo_anim::fixed_update() {
  m_time += engine::time::fixed_delta() * c_speed;
  transform().set_local_scale(engine::vec3(scale_at(m_time)));
}

}  // namespace pellimor
