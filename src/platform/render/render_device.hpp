#pragma once
// The render service: makes the GL ES 3.0 context on the window, and every frame draws the
// enabled cameras in order of depth (scene, camera overlays, image effects), then the
// screen_blit components and the screen overlays, writes the screenshot of the run when due,
// and presents the frame.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/app/subsystem.hpp"
#include "platform/render/layer_coverage.hpp"
#include "platform/render/render_list.hpp"
#include "platform/render/render_state.hpp"

struct SDL_Window;

namespace engine {

class camera;
class component;
class material;
class render_texture;
class screen_blit;
class shader;
class texture;
struct window_composition;

class render_device : public subsystem {
 public:
  bool start(const launch_options& options) override;
  void render() override;
  void shutdown() override;
  bool needs_rendering() const override { return true; }

  // The running service, or nullptr.
  static render_device* current();

  int window_width() const { return m_window_width; }
  int window_height() const { return m_window_height; }
  std::uint64_t frames_rendered() const { return m_frames; }
  // A screenshot was asked for and not written (yet).
  bool screenshot_pending() const { return !m_screenshot.empty() && !m_screenshot_done; }

  // Whether the last frame was composed in one pass (see render_hooks' window_composition);
  // tests turn the composition off to compare it with the layers blended one by one.
  bool last_frame_composed() const { return m_last_composed; }
  // Camera pictures kept from an earlier frame instead of being drawn again, since start.
  std::uint64_t pictures_kept() const { return m_pictures_kept; }
  // Camera pictures of which only the part that changed was drawn again, since start.
  std::uint64_t pictures_redrawn_in_part() const { return m_pictures_redrawn_in_part; }
  // Frames that would have shown just what the window shows, so nothing was drawn or
  // presented, since start.
  std::uint64_t frames_unchanged() const { return m_frames_unchanged; }
  // Whether the last frame was presented, and so waited for the display's refresh if vertical
  // sync is on (a minimised window or an unchanged frame presents nothing).
  bool last_frame_presented() const { return m_presented; }
  void set_composition_enabled(bool on) { m_composition_enabled = on; }
  // Tests and benchmarks turn the keeping of unchanged pictures off to draw every one anew.
  void set_picture_keeping_enabled(bool on) { m_keeping_enabled = on; }

  // Used by engine::graphics.
  void blit(texture& src, render_texture* dst, material* mat);
  std::vector<std::uint8_t> capture_window(int& width, int& height);
  // Binds a target (nullptr: the window) and sets the viewport to all of it.
  void bind_target(render_texture* target);
  // Forget the GL state cache after others drew.
  void invalidate_state();

 private:
  void render_camera(camera& cam);
  bool folds_into_composition(const render_texture* target) const;
  bool holds_picture(const camera& cam, const render_texture& target) const;
  bool keeps_picture(camera& cam, render_texture& target);
  bool screenshot_due() const;
  void remember_picture(camera& cam, render_texture& target);
  void compose(const window_composition& comp);
  void draw_compose_rects(int layers, bool veiled, const std::vector<float>& rects);
  void draw_list(render_list& list);
  void set_state(const render_state& s);
  void neutral_state();
  void set_lights(shader& s, const draw_item& item);
  void update_window_size();
  void maybe_screenshot();
  void limit_frames_in_flight();

  void* m_context = nullptr;
  SDL_Window* m_window = nullptr;
  int m_window_width = 0;
  int m_window_height = 0;
  std::uint64_t m_frames = 0;
  std::uint32_t m_fullscreen_vao = 0;
  material* m_blit_material = nullptr;
  material* m_compose_material = nullptr;
  // The window's rectangles (clip space, two triangles each) taking the base layer alone and
  // those taking every layer, and the stream buffer they are drawn from.
  std::vector<float> m_base_rects, m_layered_rects;
  std::uint32_t m_compose_vao = 0, m_compose_vbo = 0;
  bool m_window_has_depth = true;
  bool m_composition_enabled = true;
  bool m_keeping_enabled = true;
  bool m_last_composed = false;
  // This frame: the composition's first layer, and the dither folded into composing it.
  render_texture* m_fold_target = nullptr;
  material* m_folded_dither = nullptr;

  std::string m_screenshot;
  long long m_screenshot_frame = -1;
  bool m_screenshot_at_quit = false;
  bool m_screenshot_done = false;

  camera_view m_view;
  render_list m_list;
  std::vector<camera*> m_cameras;
  std::vector<component*> m_effects;
  std::vector<screen_blit*> m_blits;

  // What each camera drew into its target last, to know when drawing it again would change
  // nothing.
  struct picture {
    const render_texture* target = nullptr;
    std::uint32_t version = 0;
    int width = 0, height = 0;
    int clear = -1;
    float background[4] = {};
    std::uint32_t mask = 0;
  };
  std::vector<std::pair<const camera*, picture>> m_pictures;
  // The part of the picture the camera being drawn redraws (empty: all of it).
  pixel_rect m_redraw_area;
  std::uint64_t m_pictures_kept = 0;
  std::uint64_t m_pictures_redrawn_in_part = 0;
  bool m_drew = false;  // a camera drew this frame

  // What the window shows: a composition of these layers at these versions.
  struct composition_record {
    int size[2] = {0, 0};
    int count = 0;
    const render_texture* layers[4] = {};
    std::uint32_t versions[4] = {};
    const material* dither = nullptr;
    float veil[4] = {};
    bool operator==(const composition_record&) const = default;
  };
  composition_record m_shown;
  std::uint64_t m_frames_unchanged = 0;
  // Fences of the frames presented and perhaps still being drawn, oldest first.
  static constexpr std::size_t c_frames_in_flight = 1;
  std::vector<void*> m_frame_fences;
  bool m_presented = false;

  struct state_cache {
    bool valid = false;
    render_state state;
    std::uint32_t program = 0;
  } m_cache;
};

}  // namespace engine
