#pragma once
// Other modules draw into a camera's target after its scene was drawn (the UI toolkit draws
// its screen-space canvases this way), without the renderer knowing about them.
#include <functional>

namespace engine {

class camera;

// Called with the camera's framebuffer bound and its viewport set, after its scene was drawn
// and before its image effects. GL state on entry: depth test, culling and blending off; the
// renderer sets its own state again afterwards.
using camera_overlay = std::function<void(camera& cam, int target_width, int target_height)>;
void add_camera_overlay(camera_overlay overlay);
void run_camera_overlays(camera& cam, int target_width, int target_height);

// Called after every camera (and after the screen_blit components), with the window's
// framebuffer bound: the canvases that compose the frame onto the screen draw here.
using screen_overlay = std::function<void(int window_width, int window_height)>;
void add_screen_overlay(screen_overlay overlay);
void run_screen_overlays(int window_width, int window_height);

}  // namespace engine
