#pragma once
// Other modules draw into a camera's target after its scene was drawn (the UI toolkit draws
// its screen-space canvases this way), without the renderer knowing about them.
#include <functional>

#include "platform/render/layer_coverage.hpp"

namespace engine {

class camera;
class render_texture;

// Called with the camera's framebuffer bound and its viewport set, after its scene was drawn
// and before its image effects. GL state on entry: depth test, culling and blending off; the
// renderer sets its own state again afterwards. The overlay adds to `drawn` every part of the
// target it drew on (in target pixels), so that the window composition can skip the rest.
using camera_overlay = std::function<void(camera& cam, int target_width, int target_height, layer_coverage& drawn)>;
// Whether drawing the overlay again would change the camera's picture. A camera that has no
// renderer of its own to draw keeps its last picture while every overlay says no; an overlay
// given without this check always counts as changed. An overlay that changed may also say
// where: it adds the part of the target its new drawing differs from its last in to `area`;
// one that leaves `area` alone changed all of it.
using camera_overlay_check = std::function<bool(camera& cam, int target_width, int target_height, pixel_rect& area)>;
void add_camera_overlay(camera_overlay overlay, camera_overlay_check changed = {});
void run_camera_overlays(camera& cam, int target_width, int target_height, layer_coverage& drawn);
// Whether the camera's picture changed, and where (all of it unless every overlay that
// changed said where; an empty area when nothing changed).
bool camera_overlays_changed(camera& cam, int target_width, int target_height, pixel_rect& area);

// Called after every camera (and after the screen_blit components), with the window's
// framebuffer bound: the canvases that compose the frame onto the screen draw here.
using screen_overlay = std::function<void(int window_width, int window_height)>;
// Whether drawing the overlay again would change the window (as for camera overlays); asked
// once a frame after the cameras drew.
using screen_overlay_check = std::function<bool(int window_width, int window_height)>;
void add_screen_overlay(screen_overlay overlay, screen_overlay_check changed = {});
void run_screen_overlays(int window_width, int window_height);
bool screen_overlays_changed(int window_width, int window_height);

// A module whose bottom layer of the window is nothing but render targets stretched over all of
// it can hand that composition to the renderer, which then draws it as one opaque pass (the
// first layer opaque, the others premultiplied over it) instead of blending each over a
// cleared window, and leaves those layers out of its own overlay drawing. Asked once a frame,
// before any camera draws; at most four layers.
struct window_composition {
  static constexpr int max_layers = 4;
  render_texture* layers[max_layers] = {};
  int count = 0;
};
using window_composer = std::function<bool(int window_width, int window_height, window_composition& out)>;
void set_window_composer(window_composer composer);
bool query_window_composition(int window_width, int window_height, window_composition& out);

}  // namespace engine
