/*
 * Keeps the drawing callbacks that other modules register and runs them for the renderer in the
 * order they were added. Each overlay is stored with an optional check that tells whether drawing
 * it again would change anything, and the two query functions merge those answers into one for the
 * camera or the window. A single composer can also be set; setting another replaces it.
 */
#include "platform/render/render_hooks.hpp"

#include <vector>

namespace engine {
namespace {
struct checked_overlay {
  camera_overlay draw;
  camera_overlay_check changed;
};
// A static inside the function is built on first use, so a module may register during static
// initialisation, whatever the order.
std::vector<checked_overlay>& camera_overlays() {
  static std::vector<checked_overlay> v;
  return v;
}
struct checked_screen_overlay {
  screen_overlay draw;
  screen_overlay_check changed;
};
std::vector<checked_screen_overlay>& screen_overlays() {
  static std::vector<checked_screen_overlay> v;
  return v;
}
window_composer& composer() {
  static window_composer c;
  return c;
}
}  // namespace

void set_window_composer(window_composer c) { composer() = std::move(c); }

bool query_window_composition(int window_width, int window_height, window_composition& out) {
  out = {};
  // No composer, a refusal and an acceptance with zero layers all count as no composition.
  return composer() && composer()(window_width, window_height, out) && out.count > 0;
}

void add_camera_overlay(camera_overlay overlay, camera_overlay_check changed) {
  camera_overlays().push_back({std::move(overlay), std::move(changed)});
}

void run_camera_overlays(camera& cam, int target_width, int target_height, layer_coverage& drawn) {
  for (auto& o : camera_overlays()) o.draw(cam, target_width, target_height, drawn);
}

bool camera_overlays_changed(camera& cam, int target_width, int target_height, pixel_rect& area) {
  const pixel_rect all{0, 0, target_width, target_height};
  bool changed = false, anywhere = false;
  area = {};
  // Every check runs, so each can prepare what it would draw.
  for (auto& o : camera_overlays()) {
    pixel_rect part{};
    const bool said_where = o.changed != nullptr;
    const bool c = !o.changed || o.changed(cam, target_width, target_height, part);
    if (!c) continue;
    changed = true;
    // One changed overlay that can't say where is enough to make the area the whole target,
    // whatever parts the others reported.
    if (!said_where || part.empty()) {
      anywhere = true;
      continue;
    }
    area = area.united(part);
  }
  if (anywhere) area = all;
  return changed;
}

void add_screen_overlay(screen_overlay overlay, screen_overlay_check changed) {
  screen_overlays().push_back({std::move(overlay), std::move(changed)});
}

void run_screen_overlays(int window_width, int window_height) {
  for (auto& o : screen_overlays()) o.draw(window_width, window_height);
}

bool screen_overlays_changed(int window_width, int window_height) {
  bool changed = false;
  // The check stands left of the || so that it runs even once a change is known; swapped, later
  // checks would be skipped.
  for (auto& o : screen_overlays()) changed = (!o.changed || o.changed(window_width, window_height)) || changed;
  return changed;
}

}  // namespace engine
