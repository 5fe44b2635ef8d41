// The window-size and render-target helpers of the shared library.
#include <algorithm>
#include <cmath>

#include "frame/help_lib.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/graphics.hpp"
#include "platform/render/render_texture.hpp"
#include "platform/ui/raw_image.hpp"
#include "settings/camera_render_target.hpp"
#include "settings/game_options.hpp"
#include "settings/help_lib_settings.hpp"

namespace pellimor {
namespace {

// Builds the new target, points the camera and image at it, hands ownership to the
// camera_render_target on the camera's object, and only then disposes of the old one. The width
// comes from the window size in game_options, so those fields must be current before a call. A
// 1920x1080 window at height 480 gives 853.33, hence 853. The floor of 1 covers a width that comes
// out as 0.
void resize(engine::camera* cam, engine::ui::raw_image* raw_image, int height) {
  if (!cam) return;
  engine::render_texture* old = cam->m_target_texture;
  const int width = std::max(
      1, help_lib::compute_new_resolution_width_and_maintain_aspect_ratio(game_options::s_window_width,
                                                                          game_options::s_window_height, height));
  std::unique_ptr<engine::render_texture> fresh =
      old ? help_lib::create_new_render_texture_from_old(*old, width, height)
          : std::make_unique<engine::render_texture>(width, height, true, engine::filter_mode::point);
  // Camera and image switch over before anything is freed, so neither is left pointing at a
  // destroyed target.
  cam->m_target_texture = fresh.get();
  if (raw_image) raw_image->set_texture(fresh.get());
  auto* holder = cam->game_object().get_component<camera_render_target>();
  if (!holder) holder = cam->game_object().add_component<camera_render_target>();
  // The target this camera owned so far goes with the move; an authored one was never owned.
  std::unique_ptr<engine::render_texture> previous = std::move(holder->m_texture);
  holder->m_texture = std::move(fresh);
  // If the holder owned the old target, it is freed here. Otherwise destroy_old_render_texture
  // decides, which spares authored targets.
  if (previous.get() == old) previous.reset();
  else if (old) help_lib::destroy_old_render_texture(old);
}

}  // namespace

std::vector<engine::display::resolution> help_lib::get_supported_resolutions() {
  return get_supported_resolutions(engine::display::supported_resolutions());
}

// Compares each entry with those already kept, so the platform's order is preserved. The scan is
// quadratic, which suits short lists.
std::vector<engine::display::resolution> help_lib::get_supported_resolutions(
    const std::vector<engine::display::resolution>& platform_list) {
  std::vector<engine::display::resolution> out;
  for (const auto& r : platform_list) {
    // Refresh rates do not make a size different.
    bool seen = std::any_of(out.begin(), out.end(),
                            [&](const auto& o) { return o.width == r.width && o.height == r.height; });
    if (!seen) out.push_back(r);
  }
  return out;
}

std::int32_t help_lib::compute_new_resolution_width_and_maintain_aspect_ratio(int old_width, int old_height,
                                                                              int new_height) {
  const float w = static_cast<float>(old_width) / static_cast<float>(old_height) * static_cast<float>(new_height);
  // A zero old_height divides to infinity or NaN, and converting either to an integer is
  // undefined. The 0 returned instead is raised to 1 by resize.
  if (!std::isfinite(w)) return 0;
  // The default rounding mode rounds halves to the even neighbour.
  return static_cast<std::int32_t>(std::nearbyint(w));
}

std::unique_ptr<engine::render_texture> help_lib::create_new_render_texture_from_old(
    const engine::render_texture& old, int width, int height) {
  auto rt = std::make_unique<engine::render_texture>(width, height, old.has_depth(), engine::filter_mode::point);
  // Clamping makes samples past the edge repeat the border instead of wrapping round to the
  // opposite side.
  rt->set_wrap(engine::wrap_mode::clamp);
  rt->set_filter(engine::filter_mode::point);
  return rt;
}

// Decides by name alone, whoever owns the target.
bool help_lib::render_texture_is_original(const engine::render_texture& rt) {
  return rt.name() == c_3d_rt_name || rt.name() == c_2d_rt_name;
}

void help_lib::destroy_old_render_texture(engine::render_texture* rt) {
  if (!rt || render_texture_is_original(*rt)) return;
  // Looks for the holder that owns rt, since deleting the object must go through its unique_ptr.
  for (auto* holder : engine::world::instance().find_objects_of_type<camera_render_target>(true)) {
    if (holder->m_texture.get() != rt) continue;
    // Cameras on the holder's object let go of the target before it is freed; other users of the
    // pointer must be redirected by the caller.
    for (auto* cam : holder->game_object().get_components<engine::camera>())
      if (cam->m_target_texture == rt) cam->m_target_texture = nullptr;
    holder->m_texture.reset();
    return;
  }
  // Not one of ours: free its GPU objects only; its owner keeps the memory.
  rt->destroy();
}

void help_lib::resize_3d_render_texture(engine::camera* cam_3d, engine::ui::raw_image* raw_image_3d) {
  resize(cam_3d, raw_image_3d, c_3d_render_height);
}

// Same steps as for the 3D camera but with 576 lines: a 1920x1080 window gives a width of 1024.
void help_lib::resize_2d_render_texture(engine::camera* cam_2d, engine::ui::raw_image* raw_image_2d) {
  resize(cam_2d, raw_image_2d, c_2d_render_height);
}

bool help_lib::capture_screenshot() { return engine::graphics::save_window_png(create_screenshot_path()); }

}  // namespace pellimor
