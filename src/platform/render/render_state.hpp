#pragma once
// How a material's draws are blended, culled and depth tested, and when they are drawn.
namespace engine {

enum class blend_mode { opaque, alpha, additive };
enum class cull_mode { back, front, off };

struct render_state {
  static constexpr int queue_opaque = 2000;
  static constexpr int queue_transparent = 3000;

  blend_mode blend = blend_mode::opaque;
  cull_mode cull = cull_mode::back;
  bool depth_write = true;
  bool depth_test = true;
  // Lower first; from queue_transparent on, draws are sorted back to front.
  int queue = queue_opaque;
};

}  // namespace engine
