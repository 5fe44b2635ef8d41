#pragma once
// What one camera draws this frame: renderers add their meshes here, culled against the
// camera's frustum, and the render service sorts and draws them.
#include <limits>
#include <vector>

#include "platform/core/math.hpp"
#include "platform/render/bounds.hpp"

namespace engine {

class camera;
class material;
class mesh;
class renderer;

// The camera's pose and frustum, as renderers need it to face their billboards.
struct camera_view {
  engine::camera* cam = nullptr;
  vec3 position{0.0f};
  vec3 forward{0, 0, 1};
  vec3 up{0, 1, 0};
  vec3 right{1, 0, 0};
  mat4 view{1.0f};
  mat4 projection{1.0f};
  mat4 view_projection{1.0f};
  vec4 planes[6];  // inward-facing: dot(plane.xyz, p) + plane.w >= 0 inside
  // Beyond this distance a draw cannot change the picture (the fog's end, when the camera
  // clears to the fog's colour).
  float reach = std::numeric_limits<float>::infinity();

  void set(engine::camera& c, const mat4& view_matrix, const mat4& projection_matrix);
  // Whether a sphere lies at least partly in the frustum and within reach.
  bool sees(const vec3& centre, float radius) const;
  // A camera's reach as the render service sets it, for the active render settings.
  static float reach_of(const engine::camera& c);
};

struct draw_item {
  mesh* geometry;
  material* mat;
  mat4 model;
  vec3 centre;     // world bounds, for culling, light choice and sorting
  float radius;
  float depth;     // distance along the view, for sorting
  int index_count;  // -1 for all
  renderer* owner;
  int first_index;
};

class render_list {
 public:
  void begin(const camera_view& view);
  // Adds a draw unless its world bounds are outside the view.
  void add(mesh& m, const mat4& model, material* mat, const bounds& world_bounds, renderer* owner,
           int index_count = -1, int first_index = 0);
  // Opaque queues first (grouped by shader and material), then transparent back to front.
  void sort();
  const std::vector<draw_item>& items() const { return m_items; }
  const camera_view& view() const { return *m_view; }

 private:
  const camera_view* m_view = nullptr;
  std::vector<draw_item> m_items;
};

}  // namespace engine
