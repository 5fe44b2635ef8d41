/*
 * Runs a wall decal through a small timed state machine that recolours its own material copy. The
 * first start reads the material and the distance weight, blackens the decal and switches the
 * object off; once it is activated again, fixed_update counts one shared timer through the delay,
 * the hold and the fade steps. The same step also moves the decal with the colon.
 */
#include "colon/splat.hpp"

#include <algorithm>

#include "colon/colon.hpp"
#include "platform/core/random.hpp"
#include "platform/core/time.hpp"
#include "platform/render/material.hpp"
#include "platform/render/renderer.hpp"
#include "platform/render/shader.hpp"
#include "platform/scene/scene_object.hpp"

namespace pellimor {
namespace {
int color_prop() {
  static const int id = engine::shader::property_to_id("_Color");
  return id;
}
}  // namespace

void splat::awake() {
  m_tr = &transform();
  m_start_position = m_tr->position();
}

void splat::start() {
  auto* r = game_object().get_component_in_children<engine::renderer>(true);
  m_material_copy = r ? r->material() : nullptr;
  const engine::color c = m_material_copy ? m_material_copy->get_color(color_prop()) : engine::color(0, 0, 0, 1);
  // A weight of 0.4 keeps 60% of the red, green and blue and gives a delay of 0.2 s. The weight is
  // read just this once, so later changes have no effect.
  const float k = 1.0f - m_distance_weight;
  m_start_col = engine::color(c.r * k, c.g * k, c.b * k, c.a);
  set_colour(engine::color(0, 0, 0, 1));
  m_t = 1.0f;
  m_timer = m_distance_weight * 0.5f;
  // Wait, hidden, until the thing it belongs to is blown up.
  game_object().set_active(false);
}

void splat::fixed_update() {
  // The displacement is computed from the stored start position, not the current one, so it cannot
  // add up from step to step.
  if (colon* c = colon::s_instance) m_tr->set_local_position(c->displaced_position(m_start_position));

  m_timer -= engine::time::delta();
  if (m_state == c_state_waiting) {
    if (m_timer < 0.0f) {
      set_colour(m_start_col);
      m_timer = engine::random::range(3.0f, 9.0f);
      m_state = c_state_fading;
    }
  } else if (m_timer < 0.0f) {
    m_timer = 1.0f;
    // The clamp makes the last step land on exactly 0, which the equality test below needs in
    // order to switch the object off.
    m_t = std::max(m_t - c_fade_step, 0.0f);
    // Alpha moves towards 1 while the colour goes to black: with a start alpha of 0.5, the first
    // step (m_t 0.95) gives 0.525.
    set_colour(engine::color(m_start_col.r * m_t, m_start_col.g * m_t, m_start_col.b * m_t,
                             1.0f + m_t * (m_start_col.a - 1.0f)));
    if (m_t == 0.0f) game_object().set_active(false);
  }
}

void splat::set_colour(const engine::color& c) {
  if (m_material_copy) m_material_copy->set_color(color_prop(), c);
}

void splat::on_destroy() {
  // The material copy belongs to the renderer and goes with it.
  m_material_copy = nullptr;
}

}  // namespace pellimor
