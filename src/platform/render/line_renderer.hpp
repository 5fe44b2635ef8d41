#pragma once
// A line through two or more points, drawn as a flat strip that always faces the camera
// (the laser beam). Width at a point = its start-to-end width times the width multiplier;
// a multiplier of 0 hides the line.
//
// Scene: {"type": "line_renderer", "m_positions": [[0, 0, 0], [0, 0, 5]],
//         "m_use_world_space": true, "m_width_multiplier": 1, "m_start_width": 1,
//         "m_end_width": 1, "m_start_color": [1, 0, 0, 1], "m_end_color": [1, 0.5, 0, 1],
//         "m_material": "materials/laser_beam"}   (default material: "line", alpha blended)
#include <memory>
#include <vector>

#include "platform/core/math.hpp"
#include "platform/render/renderer.hpp"

namespace engine {

class mesh;

class line_renderer : public renderer {
 public:
  std::vector<vec3> m_positions{vec3(0.0f), vec3(0, 0, 1)};
  bool m_use_world_space = true;
  float m_width_multiplier = 1.0f;
  float m_start_width = 1.0f;
  float m_end_width = 1.0f;
  color m_start_color{1, 1, 1, 1};
  color m_end_color{1, 1, 1, 1};

  line_renderer();
  ~line_renderer() override;

  int position_count() const { return static_cast<int>(m_positions.size()); }
  void set_position_count(int n);
  void set_position(int index, const vec3& p);
  vec3 get_position(int index) const;
  void set_positions(const std::vector<vec3>& points);
  float width_multiplier() const { return m_width_multiplier; }
  void set_width_multiplier(float w) { m_width_multiplier = w; }
  void set_color(const color& c) {
    m_start_color = c;
    m_end_color = c;
  }

  engine::bounds bounds() const override;
  void collect(render_list& list, const camera_view& view) override;

 private:
  vec3 world_point(std::size_t i) const;
  std::unique_ptr<engine::mesh> m_strip;
};

}  // namespace engine
