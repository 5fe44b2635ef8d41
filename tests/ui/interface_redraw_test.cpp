// The interface camera keeps its picture while nothing on its canvases changed, and draws it
// again in the frame after a text, a colour, a texture or the layout changed; what the window
// shows is always what drawing every frame anew shows.
#include <functional>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/app/headless_world.hpp"
#include "platform/render/graphics.hpp"
#include "platform/render/render_device.hpp"
#include "platform/render/texture.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/raw_image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"

using json = nlohmann::json;

namespace {

// Everything goes on layer 5, the one layer in the camera's culling mask; a widget on another
// layer would be missing from the picture.
json child(const std::string& name, const json& rect, const json& widget) {
  return {{"name", name}, {"layer", 5}, {"components", {rect, widget}}};
}

// The interface reaches the window in two stages: 2d_camera draws the hud into the texture
// redraw_2d, and render_canvas stretches that texture over the window. The first stage is the one
// that can be skipped when nothing changed. The raw image "picture" has no texture here because
// SetUp assigns one.
json scene() {
  const json full = {{"type", "rect_transform"}, {"m_anchor_min", {0, 0}}, {"m_anchor_max", {1, 1}}, {"m_size_delta", {0, 0}}};
  return {{"objects",
           {{{"name", "2d_camera"},
             {"layer", 5},
             {"components",
              {{{"type", "camera"}, {"m_clear_flags", "solid_color"}, {"m_background", {0, 0, 0, 0}}, {"m_culling_mask", {5}},
                {"m_depth", 1}, {"m_orthographic", true},
                {"m_target_texture", {{"name", "redraw_2d"}, {"height", 90}, {"depth", false}}}}}}},
            {{"name", "hud"},
             {"layer", 5},
             {"components", {{{"type", "canvas"}, {"m_render_mode", "screen_space_camera"}, {"m_render_camera", "/2d_camera"}}}},
             {"children",
              {child("panel", {{"type", "rect_transform"}, {"m_anchored_position", {-40, 10}}, {"m_size_delta", {120, 50}}},
                     {{"type", "image"}, {"m_color", {0.1, 0.2, 0.9, 0.5}}}),
               child("caption", {{"type", "rect_transform"}, {"m_anchored_position", {20, -20}}, {"m_size_delta", {160, 40}}},
                     {{"type", "text"}, {"m_text", "暂停"}, {"m_font_size", 20}}),
               child("picture", {{"type", "rect_transform"}, {"m_anchored_position", {50, 20}}, {"m_size_delta", {24, 24}}},
                     {{"type", "raw_image"}})}}},
            {{"name", "render_canvas"},
             {"layer", 5},
             {"components", {{{"type", "canvas"}, {"m_render_mode", "screen_space_overlay"}}}},
             {"children", {{{"name", "2d_raw_image"}, {"layer", 5}, {"components", {full, {{"type", "raw_image"}, {"m_texture", "redraw_2d"}, {"m_raycast_target", false}}}}}}}}}}};
}

class interface_redraw : public ::testing::Test {
 protected:
  engine::headless_world w{{.frame_time = 0.02, .rendering = true, .width = 320, .height = 180}};
  // The raw image is given this texture's address, so the fixture has to hold it for as long as
  // frames are drawn. Keeping it here also lets a test change its pixels without touching the
  // widget.
  engine::texture swatch{2, 2};

  void SetUp() override {
    ASSERT_TRUE(engine::graphics::available()) << "no GL context";
    w.load_scene_json(scene());
    get<engine::ui::raw_image>("/hud/picture")->m_texture = &swatch;
    // Gets the first drawing of the new scene out of the way, since the first test expects the
    // very next frame to be kept.
    w.step(2);
  }
  // Gives nullptr for a path that finds no object. The tests use the result directly, so their
  // paths have to match the names in scene().
  template <class T> T* get(const std::string& path) {
    auto* o = engine::world::instance().find(path);
    return o ? o->get_component<T>() : nullptr;
  }
  engine::render_device& device() { return *engine::render_device::current(); }

  // One frame as kept pictures show it, and the same frame drawn anew.
  struct frame {
    // True when the device's count of kept pictures rose during the frame; the scene has a single
    // camera, so the rise stands for the interface's picture.
    bool kept;
    std::vector<std::uint8_t> shown, fresh;
  };
  // Each call runs two world frames: one as usual, then one with keeping switched off as the
  // reference. Nothing in the scene moves by itself, so the two should look alike. Switching
  // keeping back on before the second capture does no harm to the comparison, as no frame is drawn
  // in between.
  frame step() {
    const auto kept_before = device().pictures_kept();
    w.step();
    frame f{device().pictures_kept() > kept_before, engine::graphics::capture_window(), {}};
    device().set_picture_keeping_enabled(false);
    w.step();
    device().set_picture_keeping_enabled(true);
    f.fresh = engine::graphics::capture_window();
    return f;
  }
};

TEST_F(interface_redraw, an_unchanged_interface_is_kept_and_shows_what_drawing_it_anew_shows) {
  const frame f = step();
  EXPECT_TRUE(f.kept);
  ASSERT_FALSE(f.shown.empty());
  EXPECT_EQ(f.shown, f.fresh);
  const frame again = step();
  EXPECT_TRUE(again.kept) << "the fresh drawing in between changed nothing either";
}

// The changes pile up in one world, so their order matters: "fade" lowers the alpha of the colour
// set just before it, and the caption is hidden last, after its text was changed. "texture pixels"
// alters the swatch and no component, so the change has to be noticed through the texture.
TEST_F(interface_redraw, every_kind_of_change_is_drawn_in_the_next_frame) {
  const std::vector<std::pair<std::string, std::function<void()>>> changes = {
      {"text", [&] { get<engine::ui::text>("/hud/caption")->set_text("继续"); }},
      {"colour", [&] { get<engine::ui::image>("/hud/panel")->m_color = engine::color(0.9f, 0.1f, 0.1f, 0.8f); }},
      {"fade", [&] { get<engine::ui::image>("/hud/panel")->m_color.a = 0.1f; }},
      {"layout", [&] { get<engine::ui::rect_transform>("/hud/panel")->m_anchored_position = engine::vec2(-20, 30); }},
      {"texture pixels", [&] { swatch.set_pixel(0, 0, 255, 255, 0, 255); }},
      {"hidden", [&] { engine::world::instance().find("/hud/caption")->set_active(false); }},
  };
  for (const auto& [what, change] : changes) {
    SCOPED_TRACE(what);
    // Taken before the change, so that a stale picture can't pass: shown must differ from this and
    // also equal the fresh drawing.
    const std::vector<std::uint8_t> before = engine::graphics::capture_window();
    change();
    const frame f = step();
    EXPECT_FALSE(f.kept);
    EXPECT_NE(f.shown, before);
    EXPECT_EQ(f.shown, f.fresh);
    EXPECT_TRUE(step().kept) << "and kept again once it stands still";
  }
}

}  // namespace
