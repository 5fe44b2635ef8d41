/*
 * Lays out interface trees and decides the order in which canvases are drawn and hit. Each canvas
 * enters a shared registry when constructed; drawn_on and topmost_first pick the drawn root
 * canvases from it and sort them. layout sizes the root in canvas units, then visit walks down the
 * children, handing each one its parent's matrix, rectangle and group state and calling the
 * visitor on parents before their children.
 */
#include "platform/ui/canvas.hpp"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/display/display.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/render_texture.hpp"
#include "platform/scene/scene.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/canvas_scaler.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/rect_transform.hpp"

namespace engine::ui {
namespace {

// Holds plain pointers without owning them: the constructor adds a canvas and the destructor
// removes it, so an entry lives exactly as long as its canvas.
std::vector<canvas*>& registry() {
  static std::vector<canvas*> r;
  return r;
}

// Position in the hierarchy: scene load order, then sibling indices from the root down.
std::vector<int> hierarchy_key(const scene_object& o) {
  // Collected from the object upwards and then reversed, so the scene comes first. The second
  // child of the first root in the first scene gets {0, 0, 1}. A parent's key is a prefix of its
  // child's and therefore sorts before it.
  std::vector<int> key;
  for (const engine::transform* t = &o.transform(); t; t = t->parent()) key.push_back(t->sibling_index());
  // Stays this large for an object whose scene is not in the loaded list, such as the persistent
  // one, which puts it after the loaded scenes.
  int scene_index = 1 << 20;
  auto scenes = world::instance().loaded_scenes();
  for (std::size_t i = 0; i < scenes.size(); ++i)
    if (scenes[i] == o.owner_scene()) scene_index = static_cast<int>(i);
  key.push_back(scene_index);
  std::reverse(key.begin(), key.end());
  return key;
}

// A camera counts only while the renderer lists it as enabled; a camera that was disabled or
// destroyed since it was set is never touched.
bool camera_alive(const camera* cam) {
  // The pointer is only compared with the list, never followed, so it may be stale. Call this
  // before reading anything through a stored camera.
  const auto& all = camera::all_cameras();
  return cam && std::find(all.begin(), all.end(), cam) != all.end();
}

void sort_for_drawing(std::vector<canvas*>& list) {
  // Keys are built once per canvas, because each one walks the hierarchy and a sort compares them
  // many times.
  std::vector<std::pair<std::vector<int>, canvas*>> keyed;
  for (auto* c : list) keyed.emplace_back(hierarchy_key(c->game_object()), c);
  std::stable_sort(keyed.begin(), keyed.end(), [](auto& a, auto& b) {
    if (a.second->m_sort_order != b.second->m_sort_order) return a.second->m_sort_order < b.second->m_sort_order;
    return a.first < b.first;
  });
  for (std::size_t i = 0; i < list.size(); ++i) list[i] = keyed[i].second;
}

}  // namespace

canvas::canvas() { registry().push_back(this); }

canvas::~canvas() {
  auto& r = registry();
  r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

void canvas::awake() { rect(); }

rect_transform& canvas::rect() {
  if (!m_rect) {
    m_rect = game_object().get_component<rect_transform>();
    if (!m_rect) m_rect = game_object().add_component<rect_transform>();
  }
  return *m_rect;
}

camera* canvas::target_camera() const {
  // A camera left set in overlay mode is ignored, and camera mode without a camera also gives
  // nullptr, which callers take as the window.
  return m_render_mode == render_mode::screen_space_camera ? m_render_camera : nullptr;
}

bool canvas::is_root() const {
  // Starts at the parent, so the canvas does not find itself. A canvas above counts even when it
  // is disabled.
  for (auto* t = transform().parent(); t; t = t->parent())
    if (t->game_object().get_component<canvas>()) return false;
  return true;
}

bool canvas::is_drawn() const {
  if (is_destroyed() || !is_active_and_enabled()) return false;
  camera* cam = target_camera();
  // Having no camera means drawing on the window. A camera that is set but no longer listed hides
  // the canvas; it does not turn into an overlay.
  return !cam || camera_alive(cam);
}

void canvas::target_size(int& w, int& h) const {
  camera* cam = target_camera();
  if (camera_alive(cam) && cam->m_target_texture) {
    w = cam->m_target_texture->width();
    h = cam->m_target_texture->height();
  } else {
    w = display::screen_width();
    h = display::screen_height();
  }
}

vec2 canvas::window_to_target(vec2 p) const {
  int w = 0, h = 0;
  target_size(w, h);
  // At least 1, so a window reporting zero size does not divide by zero. With a window 1000 wide
  // and a target 500 wide, x = 800 maps to 400.
  float ww = static_cast<float>(std::max(1, display::screen_width()));
  float wh = static_cast<float>(std::max(1, display::screen_height()));
  return vec2(p.x / ww * static_cast<float>(w), p.y / wh * static_cast<float>(h));
}

canvas* canvas::root_of(const scene_object& o) {
  canvas* found = nullptr;
  // Does not stop at the first match: later finds are further up and overwrite earlier ones, so
  // the outermost remains.
  for (const engine::transform* t = &o.transform(); t; t = t->parent())
    if (auto* c = t->game_object().get_component<canvas>()) found = c;
  return found;
}

std::vector<canvas*> canvas::drawn_on(const camera* cam) {
  std::vector<canvas*> out;
  for (auto* c : registry())
    if (c->is_root() && c->is_drawn() && c->target_camera() == cam) out.push_back(c);
  sort_for_drawing(out);
  return out;
}

std::vector<canvas*> canvas::topmost_first() {
  // Overlays are drawn last, over every camera; cameras of greater depth over lesser ones.
  std::vector<canvas*> out;
  auto overlays = drawn_on(nullptr);
  // drawn_on returns drawing order, so it is walked backwards to put the last drawn first.
  out.insert(out.end(), overlays.rbegin(), overlays.rend());
  std::vector<camera*> cams;
  // Gathers each live camera once, however many canvases share it; otherwise its canvases would be
  // listed repeatedly below.
  for (auto* c : registry())
    if (c->is_root() && c->is_drawn() && camera_alive(c->target_camera()) &&
        std::find(cams.begin(), cams.end(), c->target_camera()) == cams.end())
      cams.push_back(c->target_camera());
  std::stable_sort(cams.begin(), cams.end(), [](camera* a, camera* b) { return a->m_depth > b->m_depth; });
  for (auto* cam : cams) {
    auto list = drawn_on(cam);
    out.insert(out.end(), list.rbegin(), list.rend());
  }
  return out;
}

void canvas::laid_out_size(int& w, int& h) const {
  if (m_laid_out_width > 0 && m_laid_out_height > 0) {
    w = m_laid_out_width;
    h = m_laid_out_height;
  } else {
    target_size(w, h);
  }
}

void canvas::layout(int w, int h, const visitor& fn) {
  // Keeps the sizes positive, which also marks the canvas as laid out for laid_out_size.
  w = std::max(w, 1);
  h = std::max(h, 1);
  m_laid_out_width = w;
  m_laid_out_height = h;
  auto* scaler = game_object().get_component<canvas_scaler>();
  m_scale = scaler && scaler->enabled() ? scaler->scale_for(w, h) : 1.0f;
  if (m_scale <= 0.0f) m_scale = 1.0f;
  float fw = static_cast<float>(w), fh = static_cast<float>(h);
  // A 1600x1200 target with a scale of 2 gives 800x600 units. The origin is the centre, so the
  // rectangle starts at (-400, -300).
  vec2 size(fw / m_scale, fh / m_scale);
  ui_rect root{-size * 0.5f, size};
  rect_transform& rt = rect();
  rt.set_root(root);
  // The canvas's transform maps canvas units onto target pixels, so the world positions of its
  // elements are target pixels.
  if (!transform().parent()) {
    transform().set_local_position(vec3(fw * 0.5f, fh * 0.5f, 0.0f));
    transform().set_local_rotation(math::identity);
    transform().set_local_scale(vec3(m_scale, m_scale, 1.0f));
  }
  // Scales first, then moves the centre: in the 1600x1200 example, (-400, -300) becomes (0, 0),
  // the target's corner.
  mat4 m = glm::translate(mat4(1.0f), vec3(fw * 0.5f, fh * 0.5f, 0.0f)) * glm::scale(mat4(1.0f), vec3(m_scale, m_scale, 1.0f));
  rt.set_to_canvas(m);
  canvas_visit state;
  // Ignoring parent groups is not looked at here, since the state starts fresh and has nothing
  // above it to drop.
  for (auto* g : game_object().get_components<canvas_group>()) {
    if (!g->enabled()) continue;
    state.alpha *= g->m_alpha;
    state.interactable = state.interactable && g->m_interactable;
    state.blocks_raycasts = state.blocks_raycasts && g->m_blocks_raycasts;
  }
  if (fn) fn(game_object(), m, state);
  for (auto* child : transform().children()) visit(child->game_object(), m, root, state, fn);
}

// The state is passed by value, so a group affects its own subtree and not its siblings. Nested
// alphas multiply: 0.5 inside 0.5 gives 0.25.
void canvas::visit(scene_object& o, const mat4& parent, const ui_rect& parent_rect, canvas_visit state,
                   const visitor& fn) {
  // Returning here skips the whole subtree, which gets neither a new layout nor a visitor call.
  if (!o.active_self() || o.is_destroyed()) return;
  if (auto* nested = o.get_component<canvas>(); nested && !nested->enabled()) return;
  ui_rect own;
  auto* rt = o.get_component<rect_transform>();
  if (rt) {
    if (rt->layout(parent_rect))
      for (auto* g : o.get_components<graphic>()) g->on_rect_changed();
    own = rt->rect();
  } else {
    // A plain object passes its parent's rectangle on, seen from its own position and scale.
    vec3 lp = o.transform().local_position(), ls = o.transform().local_scale();
    // A zero scale is taken as 1 to avoid dividing by zero. For a parent rectangle at (-100, -50)
    // sized 200x100, an object at (20, 0) with scale 2 passes on (-60, -25) sized 100x50.
    vec2 s(ls.x != 0.0f ? ls.x : 1.0f, ls.y != 0.0f ? ls.y : 1.0f);
    own = {(parent_rect.min - vec2(lp)) / s, parent_rect.size / s};
  }
  mat4 m = parent * o.transform().local_matrix();
  if (rt) rt->set_to_canvas(m);
  for (auto* g : o.get_components<canvas_group>()) {
    if (!g->enabled()) continue;
    // Drops everything gathered so far, including the effect of groups listed earlier on this same
    // object.
    if (g->m_ignore_parent_groups) state = canvas_visit{};
    state.alpha *= g->m_alpha;
    state.interactable = state.interactable && g->m_interactable;
    state.blocks_raycasts = state.blocks_raycasts && g->m_blocks_raycasts;
  }
  if (fn) fn(o, m, state);
  for (auto* child : o.transform().children()) visit(child->game_object(), m, own, state, fn);
}

}  // namespace engine::ui
