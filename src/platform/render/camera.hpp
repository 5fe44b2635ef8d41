#pragma once
// A camera draws the renderers on the layers of its culling mask into its target texture
// (or the window when it has none), in order of depth. Perspective in the left-handed
// convention: x right, y up, looking along +z of its transform.
//
// Scene fields: m_field_of_view, m_near, m_far, m_clear_flags ("solid_color", "depth_only",
// "nothing"), m_background, m_culling_mask (bits by layer, or a list of layer numbers),
// m_depth, m_orthographic, m_orthographic_size, m_target_texture ({"name": "3d_low",
// "width": 853, "height": 480} makes or finds a named target; without "width" it follows the
// window's aspect ratio; a bare name finds one made before).
#include <cstdint>
#include <vector>

#include "platform/core/math.hpp"
#include "platform/scene/component.hpp"

namespace engine {

class render_texture;

enum class camera_clear { solid_color, depth_only, nothing };

class camera : public component {
 public:
  float m_field_of_view = 60.0f;  // vertical, degrees
  float m_near = 0.1f;
  float m_far = 1000.0f;
  camera_clear m_clear_flags = camera_clear::solid_color;
  color m_background{0, 0, 0, 1};
  std::uint32_t m_culling_mask = 0xffffffffu;
  float m_depth = 0.0f;
  bool m_orthographic = false;
  float m_orthographic_size = 5.0f;
  render_texture* m_target_texture = nullptr;
  // While set, a camera with a target keeps the picture it drew last instead of drawing (the
  // game's view under the pause menu); a target that was made anew is drawn once regardless.
  bool m_hold_picture = false;

  float aspect() const;
  int pixel_width() const;
  int pixel_height() const;
  mat4 view_matrix() const;
  mat4 projection_matrix() const;
  // A ray through a point of the target in pixels (origin bottom left).
  void screen_point_to_ray(vec2 pixel, vec3& origin, vec3& direction) const;
  vec3 world_to_screen_point(const vec3& p) const;  // pixels and depth
  vec3 viewport_point_to_world(const vec3& viewport) const;

  void on_enable() override;
  void on_disable() override;
  ~camera() override;

  // Enabled cameras in the order they were enabled.
  static const std::vector<camera*>& all_cameras();
  // The enabled camera tagged "MainCamera", or else the first enabled one.
  static camera* main();
};

}  // namespace engine
