/*
 * Gives behaviours access to their object and forwards enabling, routines and delayed calls to the
 * world. Delayed calls are themselves small routines owned by the component. m_object must be set
 * before these methods are used, as they follow it unchecked.
 */
#include "platform/scene/component.hpp"

#include "platform/scene/scene_object.hpp"
#include "platform/scene/world.hpp"

namespace engine {

engine::transform& component::transform() const { return m_object->transform(); }
const std::string& component::name() const { return m_object->name(); }

void component::set_enabled(bool value) { world::instance().set_enabled(*this, value); }

bool component::is_active_and_enabled() const {
  return m_enabled && !m_destroy_pending && m_object->active_in_hierarchy();
}

void component::on_render_image(render_texture&, render_texture&) {}

routine_id component::start_routine(routine r) {
  // The returned id is empty and the routine is dropped, not kept for later. The component's own
  // enabled flag is not consulted.
  if (!m_object->active_in_hierarchy() || m_destroy_pending) return {};
  return world::instance().routines().start(this, std::move(r));
}

void component::stop_routine(routine_id id) { world::instance().routines().stop(id); }
void component::stop_all_routines() { world::instance().routines().stop_owner(this); }
bool component::is_routine_running(routine_id id) const { return world::instance().routines().is_running(id); }

namespace {
// The function is taken by value so that it lives in the coroutine frame across the wait; a
// reference could outlive its target.
routine delayed_call(std::function<void()> fn, float delay) {
  co_await wait_seconds{delay};
  fn();
}
routine repeated_call(std::function<void()> fn, float delay, float interval) {
  co_await wait_seconds{delay};
  for (;;) {
    fn();
    // An interval of zero or less means one call per frame.
    if (interval <= 0.0f)
      co_await next_frame{};
    else
      co_await wait_seconds{interval};
  }
}
}  // namespace

void component::invoke(std::function<void()> fn, float delay) {
  if (!m_object->active_in_hierarchy()) return;
  // The final true marks the routine as a delayed call, the same mark cancel_invoke() passes to
  // stop_owner.
  world::instance().routines().start(this, delayed_call(std::move(fn), delay), true);
}

void component::invoke_repeating(std::function<void()> fn, float delay, float interval) {
  if (!m_object->active_in_hierarchy()) return;
  world::instance().routines().start(this, repeated_call(std::move(fn), delay, interval), true);
}

void component::cancel_invoke() { world::instance().routines().stop_owner(this, true); }
bool component::is_invoking() const { return world::instance().routines().owner_has_invokes(this); }

}  // namespace engine
