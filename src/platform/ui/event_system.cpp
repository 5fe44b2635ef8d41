/*
 * Turns mouse and touch input into calls on interface components. At the start of a frame it lays
 * out the drawn canvases, drops remembered elements that are gone, and then runs each pointer
 * through process. That method finds the topmost element by raycast, updates hover, and handles
 * press, drag and release in that order, keeping its progress in the pointer's entry in
 * m_pointers. The entries hold raw object pointers, so forget_dead must run before they are used
 * again in a new frame.
 */
#include "platform/ui/event_system.hpp"

#include <algorithm>

#include "platform/app/engine_loop.hpp"
#include "platform/input/input.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/drag_handler.hpp"
#include "platform/ui/glyph_atlas.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/pointer_click_handler.hpp"
#include "platform/ui/pointer_down_handler.hpp"
#include "platform/ui/pointer_enter_handler.hpp"
#include "platform/ui/pointer_exit_handler.hpp"
#include "platform/ui/pointer_up_handler.hpp"
#include "platform/ui/rect_transform.hpp"

namespace engine::ui {
namespace {

// The nearest object at or above `from` with an enabled handler of type H.
template <class H> scene_object* handler_of(scene_object* from) {
  // Handler interfaces do not derive from component, so a dynamic_cast across the object's
  // components finds them.
  for (engine::transform* t = from ? &from->transform() : nullptr; t; t = t->parent()) {
    for (auto& c : t->game_object().components())
      if (dynamic_cast<H*>(c.get()) && c->is_active_and_enabled() && !c->is_destroyed()) return &t->game_object();
  }
  return nullptr;
}

// Fills in the position and movement as the receiver's canvas target sees them. Both ends of the
// movement are mapped, so a target of half the window's size reports half the delta.
void fill_world(pointer_event_data& e, scene_object& receiver) {
  canvas* c = canvas::root_of(receiver);
  if (!c) {
    e.world_position = e.position;
    e.world_delta = e.delta;
    return;
  }
  e.world_position = c->window_to_target(e.position);
  e.world_delta = e.world_position - c->window_to_target(e.position - e.delta);
}

// Calls fn on every enabled handler of type H on the object; false when there was none.
template <class H, class F> bool execute(scene_object* o, pointer_event_data& e, F fn) {
  if (!o) return false;
  // Handlers are collected before the first call, so a callback that adds a component does not
  // disturb the loop over the component list.
  std::vector<H*> handlers;
  for (auto& c : o->components())
    if (auto* h = dynamic_cast<H*>(c.get()); h && c->is_active_and_enabled() && !c->is_destroyed())
      handlers.push_back(h);
  if (handlers.empty()) return false;
  fill_world(e, *o);
  for (auto* h : handlers) fn(*h);
  return true;
}

std::vector<scene_object*> chain(scene_object* o) {
  std::vector<scene_object*> out;
  for (engine::transform* t = o ? &o->transform() : nullptr; t; t = t->parent()) out.push_back(&t->game_object());
  return out;
}

event_system* current_system() {
  auto* loop = engine_loop::current();
  return loop ? loop->find_subsystem<event_system>() : nullptr;
}

}  // namespace

std::vector<raycast_hit> event_system::raycast_all(vec2 window_point) {
  std::vector<raycast_hit> hits;
  for (canvas* c : canvas::topmost_first()) {
    int w = 0, h = 0;
    c->target_size(w, h);
    vec2 p = c->window_to_target(window_point);
    // The layout visits objects in drawing order, so the list is read backwards to put the topmost
    // hit first. Laying out again also brings the transforms up to date for the test below.
    std::vector<graphic*> in_order;
    c->layout(w, h, [&](scene_object& o, const mat4&, const canvas_visit& state) {
      if (!state.blocks_raycasts) return;
      for (auto* g : o.get_components<graphic>())
        if (g->enabled() && g->m_raycast_target) in_order.push_back(g);
    });
    for (auto it = in_order.rbegin(); it != in_order.rend(); ++it) {
      rect_transform& rt = (*it)->rect();
      if (rt.rect().contains(rt.canvas_to_local(p))) hits.push_back({*it, c, p});
    }
  }
  return hits;
}

scene_object* event_system::hovered(int id) {
  auto* es = current_system();
  if (!es) return nullptr;
  auto it = es->m_pointers.find(id);
  return it == es->m_pointers.end() ? nullptr : it->second.hover;
}

scene_object* event_system::pressed(int id) {
  auto* es = current_system();
  if (!es) return nullptr;
  auto it = es->m_pointers.find(id);
  return it == es->m_pointers.end() || !it->second.down ? nullptr : it->second.press;
}

void event_system::shutdown() { m_pointers.clear(); }

void event_system::end_frame() { forget_dead(); }

// Starts from the drawn root canvases, so elements of a canvas that is no longer drawn are
// forgotten too.
void event_system::collect_alive() {
  // Stored elements are checked against this set each frame: an element destroyed since the
  // last frame is forgotten instead of being called.
  m_alive.clear();
  std::vector<scene_object*> stack;
  for (auto* c : canvas::topmost_first()) {
    // Objects above a canvas are included because the search for a handler climbs past the canvas
    // and may have stored one of them.
    for (engine::transform* t = c->transform().parent(); t; t = t->parent()) m_alive.insert(&t->game_object());
    stack.push_back(&c->game_object());
  }
  while (!stack.empty()) {
    scene_object* o = stack.back();
    stack.pop_back();
    if (!m_alive.insert(o).second) continue;
    for (auto* child : o->transform().children()) stack.push_back(&child->game_object());
  }
}

void event_system::forget_dead() {
  collect_alive();
  // Membership is tested by address before is_destroyed is called, since the object behind a
  // stored pointer may no longer exist.
  auto check = [&](scene_object*& o) {
    if (o && (!m_alive.count(o) || o->is_destroyed())) o = nullptr;
  };
  for (auto& [id, p] : m_pointers) {
    check(p.hover);
    check(p.press);
    check(p.raw_press);
    check(p.drag);
  }
}

void event_system::begin_frame() {
  glyph_atlas::instance().begin_frame();
  // Lay every canvas out so that transforms are right before anything runs.
  for (canvas* c : canvas::topmost_first()) {
    int w = 0, h = 0;
    c->target_size(w, h);
    c->layout(w, h);
  }
  forget_dead();

  if (input::mouse_present()) {
    auto& p = m_pointers[pointer_event_data::mouse_id];
    process(pointer_event_data::mouse_id, p, input::mouse_position(), input::get_mouse_button_down(0),
            input::get_mouse_button_up(0), false);
  }
  // Finger ids reported in this frame; entries without a match are removed below.
  std::vector<int> seen;
  for (const auto& t : input::touches()) {
    seen.push_back(t.finger_id);
    bool began = t.phase == input::touch_phase::began;
    bool ended = t.phase == input::touch_phase::ended || t.phase == input::touch_phase::canceled;
    process(t.finger_id, m_pointers[t.finger_id], t.position, began, ended, true);
  }
  // Fingers that vanished without an end (a reset of the input) are let go.
  for (auto it = m_pointers.begin(); it != m_pointers.end();) {
    int id = it->first;
    if (id != pointer_event_data::mouse_id && std::find(seen.begin(), seen.end(), id) == seen.end()) {
      // Runs the release path at the last known position, so the held element still gets its
      // pointer up and a running drag its end before the entry goes.
      if (it->second.down) process(id, it->second, it->second.last, false, true, true);
      it = m_pointers.erase(it);
    } else {
      ++it;
    }
  }
}

void event_system::set_hover(pointer& p, scene_object* over) {
  if (p.hover == over) return;
  // Ancestors shared by both chains get no event. Moving from B to C, both children of A, exits B
  // and enters C while A stays hovered. Both loops run from the inside outwards and stop at the
  // first shared object.
  auto old_chain = chain(p.hover), new_chain = chain(over);
  auto shared = [](const std::vector<scene_object*>& a, scene_object* o) {
    return std::find(a.begin(), a.end(), o) != a.end();
  };
  for (auto* o : old_chain) {
    if (shared(new_chain, o)) break;
    execute<pointer_exit_handler>(o, p.data, [&](pointer_exit_handler& h) { h.on_pointer_exit(p.data); });
  }
  p.hover = over;
  p.data.pointer_current_raycast = over;
  for (auto* o : new_chain) {
    if (shared(old_chain, o)) break;
    execute<pointer_enter_handler>(o, p.data, [&](pointer_enter_handler& h) { h.on_pointer_enter(p.data); });
  }
}

void event_system::process(int id, pointer& p, vec2 position, bool pressed, bool released, bool finger) {
  pointer_event_data& e = p.data;
  e.pointer_id = id;
  // The first sighting has no earlier position, so it reports no movement instead of a jump from
  // the origin.
  e.delta = p.known ? position - p.last : vec2(0.0f);
  e.position = position;
  p.known = true;
  auto hits = raycast_all(position);
  scene_object* over = hits.empty() ? nullptr : &hits.front().target->game_object();
  e.pointer_current_raycast = over;

  // A finger is over an element only while it touches the screen.
  if (!finger || pressed || p.down) set_hover(p, over);

  if (pressed) {
    p.down = true;
    p.dragging = false;
    e.press_position = position;
    // A press starts a new gesture, so what the last one left in the event data is reset before a
    // handler sees it. The threshold flag must be set ahead of on_initialize_potential_drag, which
    // may clear it.
    e.eligible_for_click = true;
    e.use_drag_threshold = true;
    e.dragging = false;
    e.delta = vec2(0.0f);
    p.raw_press = over;
    scene_object* down = handler_of<pointer_down_handler>(over);
    if (down) execute<pointer_down_handler>(down, e, [&](pointer_down_handler& h) { h.on_pointer_down(e); });
    // Without a pointer down handler the press goes to the nearest click handler, so an element
    // that handles just clicks can still be clicked.
    p.press = down ? down : handler_of<pointer_click_handler>(over);
    e.pointer_press = p.press;
    p.drag = handler_of<drag_handler>(over);
    execute<drag_handler>(p.drag, e, [&](drag_handler& h) { h.on_initialize_potential_drag(e); });
  }

  if (p.down && p.drag && e.delta != vec2(0.0f)) {
    // Measured in a straight line from the press, not along the path: 6 pixels and then 5 more the
    // same way make 11 and start the drag, while 6 out and 6 back do not. The frame that starts a
    // drag also delivers its first on_drag.
    if (!p.dragging && (!e.use_drag_threshold || glm::length(position - e.press_position) >= drag_threshold)) {
      p.dragging = e.dragging = true;
      execute<drag_handler>(p.drag, e, [&](drag_handler& h) { h.on_begin_drag(e); });
    }
    if (p.dragging) {
      // A drag taken by another element than the press ends the press.
      if (p.press && p.press != p.drag) {
        execute<pointer_up_handler>(p.press, e, [&](pointer_up_handler& h) { h.on_pointer_up(e); });
        e.eligible_for_click = false;
        p.press = nullptr;
        e.pointer_press = nullptr;
      }
      execute<drag_handler>(p.drag, e, [&](drag_handler& h) { h.on_drag(e); });
    }
  }

  // The order is pointer up, click, end of drag. A click needs the handler now under the pointer
  // to be the object that took the press. An element that handles both press and drag stays
  // eligible, so it can receive a click after being dragged.
  if (released && p.down) {
    execute<pointer_up_handler>(p.press, e, [&](pointer_up_handler& h) { h.on_pointer_up(e); });
    scene_object* click = handler_of<pointer_click_handler>(over);
    if (p.press && p.press == click && e.eligible_for_click)
      execute<pointer_click_handler>(click, e, [&](pointer_click_handler& h) { h.on_pointer_click(e); });
    if (p.drag && p.dragging) execute<drag_handler>(p.drag, e, [&](drag_handler& h) { h.on_end_drag(e); });
    p.down = p.dragging = e.dragging = false;
    p.press = p.raw_press = p.drag = nullptr;
    e.pointer_press = nullptr;
    // A lifted finger is over nothing, so its element gets the exit now.
    if (finger) set_hover(p, nullptr);
  }
  // Stored last, because the next call derives its movement from it.
  p.last = position;
}

namespace {
const subsystem_registration<event_system> registered(20);
}

}  // namespace engine::ui
