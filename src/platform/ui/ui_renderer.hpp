#pragma once
// Draws canvases with the interface's own small shader: textured, coloured triangles in
// target pixels, blended over what is there (premultiplied alpha, so a target drawn on a
// transparent background composes correctly later). It hangs itself into the renderer's
// overlay hooks: camera canvases after their camera's scene, overlays after every camera.
#include "platform/ui/ui_mesh.hpp"

namespace engine {
class camera;
class texture;
}  // namespace engine

namespace engine::ui {

class canvas;
class ui_mesh;

class ui_renderer {
 public:
  // The canvases of a camera (nullptr: the overlays), on the bound framebuffer and viewport.
  static void draw_canvases(const camera* cam, int target_width, int target_height);
  static void draw_canvas(canvas& c, int target_width, int target_height);
  // Builds a canvas's triangles without drawing (needs no GL).
  static void build(canvas& c, int target_width, int target_height, ui_mesh& out);

  static texture* white_texture();
  // How a texture's colours are read: render targets carry premultiplied colour.
  static ui_texture_mode mode_of(const texture* t);
};

}  // namespace engine::ui
