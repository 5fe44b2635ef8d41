// The window composed in one opaque pass (the 3D picture dithered on its own pixel grid, the
// interface premultiplied over it) shows what the two stretched pictures blended over a
// cleared window show; a bottom canvas that is not just full-window pictures is drawn as
// before. Target heights are chosen so that no window pixel centre falls on a texel edge.
#include <cstdlib>
#include <set>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/app/headless_world.hpp"
#include "platform/render/graphics.hpp"
#include "platform/render/render_device.hpp"
#include "platform/render/render_texture.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/rect_transform.hpp"

using json = nlohmann::json;

namespace {

json stretched(const std::string& name, const std::string& target) {
  return {{"name", name},
          {"layer", 5},
          {"components",
           {{{"type", "rect_transform"}, {"m_anchor_min", {0, 0}}, {"m_anchor_max", {1, 1}}, {"m_size_delta", {0, 0}}},
            {{"type", "raw_image"}, {"m_texture", target}, {"m_raycast_target", false}}}}};
}

// A lit sphere before a grey between two dither levels, a half-transparent panel and a text
// over it, and the bottom canvas showing both pictures over the whole window.
json scene(const json& picture_3d) {
  return {{"objects",
           {{{"name", "sun"}, {"components", {{{"type", "light"}, {"m_type", "directional"}, {"m_intensity", 0.8}}}}},
            {{"name", "ball"},
             {"position", {0.3, 0.1, 3}},
             {"components", {{{"type", "mesh_renderer"}, {"m_mesh", {{"generator", "sphere"}, {"radius", 1.2}}}, {"m_material", {{"shader", "vertex_lit"}, {"_Color", {0.9, 0.6, 0.5, 1}}}}}}}},
            {{"name", "3d_camera"},
             {"components",
              {{{"type", "camera"}, {"m_background", {0.51, 0.3, 0.2, 1}}, {"m_culling_mask", {0}},
                {"m_target_texture", {{"name", "composition_3d"}, {"height", 100}}}},
               {{"type", "image_effect"}}}}},
            {{"name", "2d_camera"},
             {"layer", 5},
             {"components",
              {{{"type", "camera"}, {"m_clear_flags", "solid_color"}, {"m_background", {0, 0, 0, 0}}, {"m_culling_mask", {5}},
                {"m_depth", 1}, {"m_orthographic", true},
                {"m_target_texture", {{"name", "composition_2d"}, {"height", 90}, {"depth", false}}}}}}},
            {{"name", "hud"},
             {"layer", 5},
             {"components", {{{"type", "canvas"}, {"m_render_mode", "screen_space_camera"}, {"m_render_camera", "/2d_camera"}}}},
             {"children",
              {{{"name", "panel"},
                {"layer", 5},
                {"components",
                 {{{"type", "rect_transform"}, {"m_anchored_position", {-40, 10}}, {"m_size_delta", {120, 50}}},
                  {{"type", "image"}, {"m_color", {0.1, 0.2, 0.9, 0.5}}}}}},
               {{"name", "caption"},
                {"layer", 5},
                {"components",
                 {{{"type", "rect_transform"}, {"m_anchored_position", {20, -20}}, {"m_size_delta", {160, 40}}},
                  {{"type", "text"}, {"m_text", "暂停 Pause"}, {"m_font_size", 20}}}}}}}},
            {{"name", "render_canvas"},
             {"layer", 5},
             {"components", {{{"type", "canvas"}, {"m_render_mode", "screen_space_overlay"}}}},
             {"children", {picture_3d, stretched("2d_raw_image", "composition_2d")}}}}}};
}

struct frame {
  std::vector<std::uint8_t> px;
  bool composed;
};

frame draw(engine::headless_world& w, bool composition) {
  auto* device = engine::render_device::current();
  device->set_composition_enabled(composition);
  w.step();
  device->set_composition_enabled(true);
  return {engine::graphics::capture_window(), device->last_frame_composed()};
}

int largest_difference(const frame& a, const frame& b) {
  int worst = 0;
  for (std::size_t i = 0; i < a.px.size(); ++i)
    if (i % 4 != 3) worst = std::max(worst, std::abs(a.px[i] - b.px[i]));
  return worst;
}

TEST(window_composition, one_opaque_pass_shows_what_the_pictures_blended_over_the_window_show) {
  engine::headless_world w({.frame_time = 0.02, .rendering = true, .width = 320, .height = 180});
  ASSERT_TRUE(engine::graphics::available()) << "no GL context";
  w.load_scene_json(scene(stretched("3d_raw_image", "composition_3d")));
  const frame blended = draw(w, false), composed = draw(w, true);
  EXPECT_FALSE(blended.composed);
  EXPECT_TRUE(composed.composed);
  ASSERT_EQ(blended.px.size(), composed.px.size());
  ASSERT_FALSE(blended.px.empty());
  // Floating-point blending against 8-bit blending: at most a level of rounding.
  EXPECT_LE(largest_difference(blended, composed), 2);
  // The dither shows: the flat background takes more than one value.
  std::set<int> reds;
  for (int x = 0; x < 8; ++x) reds.insert(composed.px[static_cast<std::size_t>(x) * 4]);
  EXPECT_GE(reds.size(), 2u);
}

// The interface is read only in the parts of the window it drew on; when it moves, the parts
// follow, so nothing of it is lost or left behind.
TEST(window_composition, reads_the_interface_only_where_it_drew_and_follows_it_when_it_moves) {
  engine::headless_world w({.frame_time = 0.02, .rendering = true, .width = 320, .height = 180});
  ASSERT_TRUE(engine::graphics::available()) << "no GL context";
  w.load_scene_json(scene(stretched("3d_raw_image", "composition_3d")));
  auto* panel = engine::find_object("hud/panel");
  ASSERT_NE(panel, nullptr);
  auto* place = panel->get_component<engine::ui::rect_transform>();
  ASSERT_NE(place, nullptr);
  const engine::render_texture* interface = engine::render_texture::named("composition_2d");
  for (const engine::vec2 at : {engine::vec2(-40, 10), engine::vec2(100, -60), engine::vec2(-120, 60)}) {
    place->set_anchored_position(at);
    const frame blended = draw(w, false), composed = draw(w, true);
    EXPECT_TRUE(composed.composed);
    EXPECT_LE(largest_difference(blended, composed), 2) << "panel at " << at.x << ", " << at.y;
    ASSERT_NE(interface, nullptr);
    const engine::layer_coverage* area = interface->drawn_area();
    ASSERT_NE(area, nullptr);
    EXPECT_TRUE(area->any());
    EXPECT_FALSE(area->full());
  }
}

// A fade over the whole interface (the last thing it draws, one colour over all of it) is laid
// over the window by the composition itself: the interface's picture stays as it was while the
// fade runs, and the window shows what blending the fade into the interface shows.
TEST(window_composition, lays_a_fade_over_the_window_and_keeps_the_interface_while_it_runs) {
  engine::headless_world w({.frame_time = 0.02, .rendering = true, .width = 320, .height = 180});
  ASSERT_TRUE(engine::graphics::available()) << "no GL context";
  json s = scene(stretched("3d_raw_image", "composition_3d"));
  json veil = stretched("veil", "");
  veil["components"][1] = {{"type", "image"}, {"m_color", {0, 0, 0, 0.25}}, {"m_raycast_target", false}};
  for (auto& o : s["objects"])
    if (o["name"] == "hud") o["children"].push_back(veil);
  w.load_scene_json(s);
  auto* fade = engine::find_object("hud/veil");
  ASSERT_NE(fade, nullptr);
  auto* image = fade->get_component<engine::ui::graphic>();
  ASSERT_NE(image, nullptr);
  auto* device = engine::render_device::current();
  // Until the text's glyphs are in the atlas.
  for (int i = 0; i < 3; ++i) draw(w, true);
  for (const float alpha : {0.25f, 0.6f, 1.0f}) {
    image->set_alpha(alpha);
    const std::uint64_t kept = device->pictures_kept();
    const frame composed = draw(w, true);
    EXPECT_TRUE(composed.composed);
    EXPECT_EQ(device->pictures_kept(), kept + 1) << "the interface was drawn again for a fade at " << alpha;
    const frame blended = draw(w, false);
    EXPECT_LE(largest_difference(blended, composed), 2) << "fade at " << alpha;
    // Blended over the window, the fade was in the interface's picture: composed again, it is not.
    draw(w, true);
    if (alpha == 1.0f) {
      int brightest = 0;
      for (std::size_t i = 0; i < composed.px.size(); ++i)
        if (i % 4 != 3) brightest = std::max<int>(brightest, composed.px[i]);
      EXPECT_EQ(brightest, 0) << "a fade to black shows something";
    }
  }
}

TEST(window_composition, a_bottom_canvas_that_does_not_cover_the_window_is_drawn_as_before) {
  engine::headless_world w({.frame_time = 0.02, .rendering = true, .width = 320, .height = 180});
  ASSERT_TRUE(engine::graphics::available()) << "no GL context";
  json inset = stretched("3d_raw_image", "composition_3d");
  inset["components"][0]["m_anchor_max"] = {0.5, 1};
  w.load_scene_json(scene(inset));
  const frame f = draw(w, true);
  EXPECT_FALSE(f.composed);
  // The right half has no 3D picture under the interface: the cleared window shows.
  const std::size_t right = (static_cast<std::size_t>(5) * 320 + 300) * 4;
  EXPECT_EQ(f.px[right], 0);
  EXPECT_GT(f.px[(static_cast<std::size_t>(5) * 320 + 20) * 4], 60);
}

}  // namespace
