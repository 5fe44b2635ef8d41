#pragma once
// The root of an interface: draws its subtree onto the window (overlay) or into what a camera
// renders (screen space camera), in hierarchy order; canvases of one target are drawn in
// order of their sort order. A canvas in camera mode without a camera draws as an overlay.
// A canvas below another one is part of it; disabling it hides its subtree.
#include <functional>
#include <vector>

#include "platform/scene/component.hpp"
#include "platform/ui/ui_rect.hpp"

namespace engine {
class camera;
class scene_object;
}  // namespace engine

namespace engine::ui {

class rect_transform;

enum class render_mode { screen_space_overlay, screen_space_camera };

struct canvas_visit {
  float alpha = 1.0f;
  bool interactable = true;
  bool blocks_raycasts = true;
};

class canvas : public component {
 public:
  render_mode m_render_mode = render_mode::screen_space_overlay;
  camera* m_render_camera = nullptr;
  int m_sort_order = 0;

  canvas();
  ~canvas() override;

  void set_render_camera(camera* c) { m_render_camera = c; }
  // The camera this canvas draws with, or nullptr for the window.
  camera* target_camera() const;
  bool is_root() const;
  // Whether it draws this frame: enabled, active, and its camera (if any) too.
  bool is_drawn() const;
  // The size in pixels of the target it draws into.
  void target_size(int& width, int& height) const;
  // A window pixel (origin bottom left) as a point on the target: a target shown stretched
  // over the whole window maps proportionally.
  vec2 window_to_target(vec2 window_point) const;
  // Canvas units per target pixel after the last layout.
  float scale_factor() const { return m_scale; }
  // The target size of the layout under way, or of the last one: a canvas over the window is
  // laid out in the window's pixels for its pointers and in the drawn picture's for drawing,
  // which differ where the picture has more (or fewer) pixels than the window, as in a browser.
  void laid_out_size(int& width, int& height) const;
  rect_transform& rect();

  // Lays the tree out for a target of this size and calls fn for every active object in
  // hierarchy order with its matrix to target pixels and the groups' state over it.
  using visitor = std::function<void(scene_object&, const mat4&, const canvas_visit&)>;
  void layout(int target_width, int target_height, const visitor& fn = {});

  void awake() override;

  // The outermost canvas at or above an object.
  static canvas* root_of(const scene_object& o);
  // Root canvases drawn onto a camera's target (nullptr: the window), in drawing order.
  static std::vector<canvas*> drawn_on(const camera* cam);
  // Every root canvas that is drawn, the topmost (last drawn) first.
  static std::vector<canvas*> topmost_first();

 private:
  void visit(scene_object& o, const mat4& parent, const ui_rect& parent_rect, canvas_visit state,
             const visitor& fn);
  rect_transform* m_rect = nullptr;
  float m_scale = 1.0f;
  int m_laid_out_width = 0, m_laid_out_height = 0;
};

}  // namespace engine::ui
