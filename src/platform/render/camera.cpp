/*
 * Keeps the list of enabled cameras and converts points between world space and a camera's
 * picture. The conversions rest on view_matrix() and projection_matrix(), which are worked out on
 * each call from the transform, the fields and the size of the target texture or window. No matrix
 * is stored, so a moved camera or a resized target counts at once.
 */
#include "platform/render/camera.hpp"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/display/display.hpp"
#include "platform/render/graphics.hpp"
#include "platform/render/render_fields.hpp"
#include "platform/render/render_texture.hpp"
#include "platform/scene/registry.hpp"
#include "platform/scene/scene_object.hpp"

namespace engine {
namespace {
std::vector<camera*>& live_cameras() {
  static std::vector<camera*> r;
  return r;
}
}  // namespace

const std::vector<camera*>& camera::all_cameras() { return live_cameras(); }

camera* camera::main() {
  for (auto* c : live_cameras())
    if (c->game_object().tag() == "MainCamera") return c;
  return live_cameras().empty() ? nullptr : live_cameras().front();
}

void camera::on_enable() {
  auto& r = live_cameras();
  // The search keeps a camera from being listed twice when it is enabled while still in the list.
  if (std::find(r.begin(), r.end(), this) == r.end()) r.push_back(this);
}

void camera::on_disable() { std::erase(live_cameras(), this); }

// Erasing here too leaves no dangling pointer when no on_disable came first; erasing an absent
// camera does nothing.
camera::~camera() { std::erase(live_cameras(), this); }

int camera::pixel_width() const { return m_target_texture ? m_target_texture->width() : graphics::window_width(); }
int camera::pixel_height() const { return m_target_texture ? m_target_texture->height() : graphics::window_height(); }

float camera::aspect() const {
  int h = pixel_height();
  return h > 0 ? static_cast<float>(pixel_width()) / static_cast<float>(h) : 1.0f;
}

mat4 camera::view_matrix() const {
  const auto& t = transform();
  // The object's scale is left out, so scaling a camera does not distort its view.
  mat4 world = glm::translate(mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
  return glm::inverse(world);
}

mat4 camera::projection_matrix() const {
  const float a = aspect();
  // The size is half the picture's height in world units: size 5 at aspect 1.6 spans 16 by 10.
  if (m_orthographic)
    return glm::orthoLH(-m_orthographic_size * a, m_orthographic_size * a, -m_orthographic_size, m_orthographic_size,
                        m_near, m_far);
  return glm::perspectiveLH(m_field_of_view * math::deg2rad, a, m_near, m_far);
}

void camera::screen_point_to_ray(vec2 pixel, vec3& origin, vec3& direction) const {
  const float w = static_cast<float>(pixel_width()), h = static_cast<float>(pixel_height());
  const vec2 ndc(pixel.x / w * 2.0f - 1.0f, pixel.y / h * 2.0f - 1.0f);
  const mat4 inv = glm::inverse(projection_matrix() * view_matrix());
  // The pixel is unprojected at both ends of the depth range, and dividing by w undoes the
  // perspective. The ray starts on the near plane, not at the camera's position.
  vec4 n = inv * vec4(ndc, -1.0f, 1.0f), f = inv * vec4(ndc, 1.0f, 1.0f);
  vec3 pn = vec3(n) / n.w, pf = vec3(f) / f.w;
  origin = pn;
  direction = math::normalized(pf - pn);
}

vec3 camera::world_to_screen_point(const vec3& p) const {
  const vec4 v = view_matrix() * vec4(p, 1.0f);
  const vec4 c = projection_matrix() * v;
  const float w = std::abs(c.w) > 1e-12f ? c.w : 1e-12f;
  const vec2 ndc = vec2(c) / w;
  // Depth comes from view space, so it is a distance along the view and negative behind the
  // camera. Callers must check it, as x and y still come out as numbers there.
  return vec3((ndc.x * 0.5f + 0.5f) * static_cast<float>(pixel_width()), (ndc.y * 0.5f + 0.5f) * static_cast<float>(pixel_height()),
              v.z);
}

vec3 camera::viewport_point_to_world(const vec3& viewport) const {
  // Viewport x and y in 0..1 from the bottom left; z is the distance along the view.
  const vec2 ndc(viewport.x * 2.0f - 1.0f, viewport.y * 2.0f - 1.0f);
  const mat4 inv_proj = glm::inverse(projection_matrix());
  vec4 v = inv_proj * vec4(ndc, 0.0f, 1.0f);
  vec3 dir = vec3(v) / v.w;
  // In perspective the point slides along its line from the eye until its depth matches: with
  // dir.z 0.2 and a wanted depth of 10, dir is scaled by 50. Orthographic x and y do not change
  // with depth.
  vec3 view_point = m_orthographic ? vec3(dir.x, dir.y, viewport.z) : dir * (viewport.z / dir.z);
  return vec3(glm::inverse(view_matrix()) * vec4(view_point, 1.0f));
}

namespace {
const registration<camera> k_camera("camera", [](auto& f) {
  f.field("m_field_of_view", &camera::m_field_of_view);
  f.field("m_near", &camera::m_near);
  f.field("m_far", &camera::m_far);
  f.field("m_clear_flags", &camera::m_clear_flags);
  f.field("m_background", &camera::m_background);
  f.custom("m_culling_mask", [](camera& c, const json& j, const load_context& ctx) {
    c.m_culling_mask = read_layer_mask(j, ctx);
  });
  f.field("m_depth", &camera::m_depth);
  f.field("m_orthographic", &camera::m_orthographic);
  f.field("m_orthographic_size", &camera::m_orthographic_size);
  f.field("m_target_texture", &camera::m_target_texture);
});
}  // namespace

}  // namespace engine
