// Pictures drawn through the real GL path (Mesa's llvmpipe off-screen) and read back.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>

#include "platform/render/dither.hpp"
#include "platform/io/resources.hpp"
#include "platform/render/gpu.hpp"
#include "platform/render/image_effect.hpp"
#include "platform/render/light.hpp"
#include "platform/render/line_renderer.hpp"
#include "platform/render/procedural_texture.hpp"
#include "platform/render/screen_blit.hpp"
#include "platform/render/texture.hpp"
#include "render/render_support.hpp"

namespace {
using namespace render_test;
using engine::color;
using engine::vec3;

// A triangle with red, green and blue corners; each sampled pixel shows the mix of the corner
// colours by its barycentric weights, and pixels outside stay the clear colour.
TEST_F(drawing, triangle_shows_its_vertex_colours) {
  engine::render_texture target(64, 64);
  make_camera(&target);
  auto& o = w.create("triangle");
  auto* mr = o.add_component<engine::mesh_renderer>();
  auto m = std::make_shared<engine::mesh>();
  // Clockwise seen from the camera: top, bottom right, bottom left.
  const vec3 top(0, 4, 5), br(4, -4, 5), bl(-4, -4, 5);
  m->set_vertices({top, br, bl});
  m->set_colors({color(1, 0, 0), color(0, 0, 1), color(0, 1, 0)});
  m->set_triangles({0, 1, 2});
  m->recalculate_bounds();
  mr->set_shared_mesh(m);
  mr->m_material = unlit();
  w.step(1);

  struct sample {
    int x, y;
  };
  for (sample s : {sample{32, 52}, sample{12, 8}, sample{52, 8}, sample{32, 25}, sample{40, 30}, sample{3, 60}, sample{60, 40}}) {
    // The pixel centre on the z = 5 plane (90 degree view, square target).
    const float px = (static_cast<float>(s.x) + 0.5f) / 32.0f - 1.0f, py = (static_cast<float>(s.y) + 0.5f) / 32.0f - 1.0f;
    const engine::vec2 p(px * 5.0f, py * 5.0f);
    auto cross2 = [](engine::vec2 a, engine::vec2 b) { return a.x * b.y - a.y * b.x; };
    const engine::vec2 a(top), b(br), c(bl);
    const float area = cross2(b - a, c - a);
    const float wa = cross2(b - p, c - p) / area, wb = cross2(c - p, a - p) / area, wc = 1.0f - wa - wb;
    rgba expected{0, 0, 0, 255};
    if (wa >= 0 && wb >= 0 && wc >= 0)
      expected = {static_cast<int>(std::lround(wa * 255)), static_cast<int>(std::lround(wc * 255)),
                  static_cast<int>(std::lround(wb * 255)), 255};
    const rgba got = pixel(target, s.x, s.y);
    EXPECT_TRUE(near_rgb(got, expected, 8)) << "pixel " << s.x << "," << s.y << ": " << str(got) << " expected " << str(expected);
  }
}

// A 4 x 2 target with a red left half and a blue right half, shown over a 320 x 180 window:
// every window pixel is one texel exactly (no blending), and the edge falls at x = 160.
TEST_F(drawing, render_texture_is_upscaled_with_point_filtering) {
  engine::render_texture target(4, 2);
  EXPECT_EQ(target.width(), 4);
  EXPECT_EQ(target.height(), 2);
  EXPECT_EQ(target.filter(), engine::filter_mode::point);
  auto same = engine::render_texture::like(target);
  EXPECT_EQ(same->width(), 4);
  EXPECT_EQ(same->height(), 2);
  EXPECT_EQ(same->has_depth(), target.has_depth());

  auto& cam = make_camera(&target, color(1, 0, 0));
  cam.m_orthographic = true;
  cam.m_orthographic_size = 1.0f;  // 4 x 2 world units across the target
  make_quad(1.0f, 0.0f, 5.0f, 2.0f, color(0, 0, 1));
  w.create("screen").add_component<engine::screen_blit>()->m_texture = &target;
  w.step(1);

  int ww = 0, wh = 0;
  auto px = engine::graphics::capture_window(&ww, &wh);
  ASSERT_EQ(ww, 320);
  ASSERT_EQ(wh, 180);
  for (int y : {0, 90, 179})
    for (int x = 0; x < ww; ++x) {
      const std::size_t i = (static_cast<std::size_t>(y) * 320 + static_cast<std::size_t>(x)) * 4;
      const rgba got{px[i], px[i + 1], px[i + 2], px[i + 3]};
      const rgba expected = x < 160 ? rgba{255, 0, 0, 255} : rgba{0, 0, 255, 255};
      ASSERT_TRUE(near_rgb(got, expected, 0)) << "window pixel " << x << "," << y << ": " << str(got);
    }
}

// A generated texture keeps no CPU copy once uploaded, and a target none until read back; the
// texture makes its pixels again when the context is renewed, so the picture stays the same.
TEST_F(drawing, textures_that_can_be_made_again_live_on_the_gpu_only) {
  engine::render_texture target(4, 2);
  EXPECT_FALSE(target.holds_pixels());
  auto* checker = engine::procedural_texture::get(
      {{"generator", "checker"}, {"size", 2}, {"cells", 2}, {"from", {1, 0, 0, 1}}, {"to", {0, 0, 1, 1}}}, "test");
  ASSERT_TRUE(checker->holds_pixels());
  engine::material mat("unlit");
  mat.set_texture("_MainTex", checker);
  auto& cam = make_camera(&target);
  cam.m_orthographic = true;
  cam.m_orthographic_size = 1.0f;
  make_quad(0.0f, 0.0f, 5.0f, 2.0f, color(1, 1, 1), &mat);
  w.step(1);
  EXPECT_FALSE(checker->holds_pixels());
  EXPECT_FALSE(target.holds_pixels());
  const rgba left = pixel(target, 1, 0), right = pixel(target, 2, 0);
  EXPECT_TRUE(target.holds_pixels());
  EXPECT_FALSE(near_rgb(left, right, 10)) << str(left) << " " << str(right);

  engine::gpu::context_destroyed();
  engine::gpu::context_created();
  w.step(1);
  EXPECT_EQ(pixel(target, 1, 0), left);
  EXPECT_EQ(pixel(target, 2, 0), right);
  EXPECT_EQ(checker->pixels().size(), 2u * 2u * 4u);  // asked for, they come back

  // A sprite from a file is decoded only when it is drawn or read.
  auto* sprite = engine::texture::load("sprites/tutorial/kb_use_sprite");
  EXPECT_FALSE(sprite->holds_pixels());
  ASSERT_GT(sprite->width() * sprite->height(), 0);
  const auto& px = sprite->pixels();
  ASSERT_EQ(px.size(), static_cast<std::size_t>(sprite->width() * sprite->height() * 4));
  EXPECT_NE(std::count(px.begin(), px.end(), std::uint8_t{0}), static_cast<std::ptrdiff_t>(px.size()));
}

// A second camera drawing a small quad into the same target: depth-only keeps the first
// camera's clear colour around it, a solid clear replaces it.
TEST_F(drawing, depth_only_camera_keeps_the_colour_below) {
  struct row {
    engine::camera_clear flags;
    rgba corner;
  };
  engine::render_texture target(32, 32);
  auto& first = make_camera(&target, color(0, 1, 0), "first");
  first.m_culling_mask = 0;  // draws nothing, only clears
  auto& second = make_camera(&target, color(0, 0, 1), "second");
  second.m_depth = 1.0f;
  make_quad(0, 0, 5, 1, color(1, 1, 1));
  for (row r : {row{engine::camera_clear::depth_only, {0, 255, 0, 255}}, row{engine::camera_clear::solid_color, {0, 0, 255, 255}},
                row{engine::camera_clear::nothing, {0, 255, 0, 255}}}) {
    second.m_clear_flags = r.flags;
    w.step(1);
    EXPECT_TRUE(near_rgb(pixel(target, 1, 1), r.corner, 0)) << str(pixel(target, 1, 1));
    EXPECT_TRUE(near_rgb(pixel(target, 16, 16), {255, 255, 255, 255}, 0)) << str(pixel(target, 16, 16));
  }
}

TEST_F(drawing, culling_mask_selects_layers) {
  struct row {
    int layer;
    std::uint32_t mask;
    bool visible;
  };
  engine::render_texture target(16, 16);
  auto& cam = make_camera(&target);
  auto& quad = make_quad(0, 0, 5, 4, color(1, 1, 1));
  for (row r : {row{3, 1u << 3, true}, row{3, ~(1u << 3), false}, row{0, 0xffffffffu, true}, row{5, 0u, false},
                row{31, 1u << 31, true}}) {
    quad.game_object().set_layer(r.layer);
    cam.m_culling_mask = r.mask;
    w.step(1);
    const rgba expected = r.visible ? rgba{255, 255, 255, 255} : rgba{0, 0, 0, 255};
    EXPECT_TRUE(near_rgb(pixel(target, 8, 8), expected, 0)) << "layer " << r.layer << " mask " << r.mask;
  }
}

// The dither rounds each channel to 32 levels with the 4x4 Bayer threshold of its pixel.
TEST_F(drawing, dither_follows_the_bayer_pattern) {
  static const int bayer[16] = {0, 8, 2, 10, 12, 4, 14, 6, 3, 11, 1, 9, 15, 7, 13, 5};
  engine::render_texture src(16, 16), dst(16, 16);
  auto& cam = make_camera(&src);
  for (float grey : {0.5f, 0.3f, 0.7f}) {
    cam.m_background = color(grey, grey, grey);
    w.step(1);
    const int c8 = pixel(src, 0, 0)[0];
    engine::dither::apply(src, dst);
    int raised = 0;
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) {
        const float threshold = (static_cast<float>(bayer[(y & 3) * 4 + (x & 3)]) + 0.5f) / 16.0f;
        const float sum = static_cast<float>(c8) / 255.0f * 31.0f + threshold;
        // A sum within a hair of a whole level may round either way on the GPU.
        if (std::fabs(sum - std::round(sum)) < 0.005f) continue;
        const int level = static_cast<int>(std::floor(sum));
        const int expected = static_cast<int>(std::lround(static_cast<float>(level) / 31.0f * 255.0f));
        const rgba got = pixel(dst, x, y);
        ASSERT_NEAR(got[0], expected, 1) << "grey " << grey << " at " << x << "," << y;
        if (level > static_cast<int>(std::floor(static_cast<float>(c8) / 255.0f * 31.0f))) ++raised;
      }
    // Over the whole 16 x 16 image, the share of raised pixels is the fractional part.
    const float frac = static_cast<float>(c8) / 255.0f * 31.0f - std::floor(static_cast<float>(c8) / 255.0f * 31.0f);
    EXPECT_NEAR(raised / 256.0f, frac, 1.0f / 16.0f + 1e-3f);
  }
}

// The same pass as a camera's image effect.
TEST_F(drawing, camera_image_effect_dithers_its_picture) {
  engine::render_texture target(8, 8);
  auto& cam = make_camera(&target, color(0.5f, 0.5f, 0.5f));
  cam.game_object().add_component<engine::image_effect>();
  w.step(1);
  std::set<int> values;
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) values.insert(pixel(target, x, y)[0]);
  // Two neighbouring levels of 32, in a pattern.
  ASSERT_EQ(values.size(), 2u);
  EXPECT_NEAR(*values.rbegin() - *values.begin(), 255.0 / 31.0, 1.0);
}

// The pass's temporary target stays pooled while a camera draws through it every frame and is
// freed once no camera has asked for it for a while.
TEST_F(drawing, idle_temporary_targets_are_freed) {
  const int idle = engine::render_texture::c_temporary_idle_frames;
  w.step(idle + 2);  // what earlier worlds left
  ASSERT_EQ(engine::render_texture::temporary_count(), 0);
  engine::render_texture target(8, 8);
  auto& cam = make_camera(&target, color(0.5f, 0.5f, 0.5f));
  cam.game_object().add_component<engine::image_effect>();
  w.step(idle + 10);
  EXPECT_EQ(engine::render_texture::temporary_count(), 1);
  cam.game_object().set_active(false);
  w.step(idle);
  EXPECT_EQ(engine::render_texture::temporary_count(), 1);
  w.step(2);
  EXPECT_EQ(engine::render_texture::temporary_count(), 0);
}

// A wall with no water on it looks the same through the dry shader as through the one with water.
TEST_F(drawing, the_dry_colon_wall_shows_what_the_wet_one_shows_without_water) {
  engine::render_texture target(32, 32);
  make_camera(&target, color(0.1f, 0.05f, 0.05f));
  auto* lamp = w.create("lamp").add_component<engine::light>();
  lamp->m_type = engine::light_type::directional;
  lamp->set_intensity(0.5f);
  engine::material wall("colon_wall");
  wall.set_float("_Shininess", 8.0f);
  make_quad(0, 0, 5, 6, color(0.9f, 0.6f, 0.5f, 0.0f), &wall);
  w.step(1);
  const std::vector<std::uint8_t> wet = target.read_back();
  wall.set_shader(engine::shader::find("colon_wall_dry"));
  w.step(1);
  const std::vector<std::uint8_t>& dry = target.read_back();
  ASSERT_EQ(dry.size(), wet.size());
  int differ = 0;
  for (std::size_t i = 0; i < dry.size(); ++i) differ += std::abs(dry[i] - wet[i]) > 1;
  EXPECT_EQ(differ, 0);
  // Lit, with the sheen there to compare, over the background.
  EXPECT_GT(pixel(target, 16, 16)[0], 150) << str(pixel(target, 16, 16));
}

// A lit material without a texture of its own draws through the untextured program, pixel for
// pixel what the white texture gave; a texture brings the textured program back.
TEST_F(drawing, a_lit_material_without_a_texture_draws_the_same_without_reading_one) {
  engine::render_texture target(32, 32);
  make_camera(&target, color(0.1f, 0.05f, 0.05f));
  auto* lamp = w.create("lamp").add_component<engine::light>();
  lamp->m_type = engine::light_type::directional;
  lamp->set_intensity(0.7f);
  engine::material lit("vertex_lit");
  lit.set_float("_Emission", 0.2f);
  lit.set_color(color(0.8f, 0.7f, 0.9f, 1.0f));
  make_quad(0, 0, 5, 6, color(0.9f, 0.6f, 0.5f), &lit);
  ASSERT_NE(lit.drawn_shader(), nullptr);
  EXPECT_EQ(lit.drawn_shader()->name(), "vertex_lit_untextured");
  w.step(1);
  const std::vector<std::uint8_t> untextured = target.read_back();
  lit.set_main_texture(engine::texture::white());
  EXPECT_EQ(lit.drawn_shader()->name(), "vertex_lit");
  w.step(1);
  const std::vector<std::uint8_t>& textured = target.read_back();
  ASSERT_EQ(textured.size(), untextured.size());
  EXPECT_TRUE(textured == untextured);
  EXPECT_GT(pixel(target, 16, 16)[0], 100) << str(pixel(target, 16, 16));
}

TEST_F(drawing, additive_black_shows_nothing) {
  struct row {
    color c;
    rgba expected;
  };
  engine::render_texture target(16, 16);
  make_camera(&target, color(0.2f, 0.3f, 0.4f));
  engine::material add("additive");
  make_quad(0, 0, 5, 4, color(1, 1, 1), &add);
  for (row r : {row{color(0, 0, 0, 1), {51, 77, 102, 255}}, row{color(0.5f, 0, 0, 1), {179, 77, 102, 255}},
                row{color(0, 0.5f, 0.5f, 1), {51, 204, 230, 255}}}) {
    add.set_color(r.c);
    w.step(1);
    EXPECT_TRUE(near_rgb(pixel(target, 8, 8), r.expected, 2)) << str(pixel(target, 8, 8));
    EXPECT_TRUE(near_rgb(pixel(target, 0, 0), {51, 77, 102, 255}, 1));
  }
}

TEST_F(drawing, line_renderer_draws_a_strip_facing_the_camera) {
  engine::render_texture target(64, 64);
  auto& cam = make_camera(&target);
  cam.m_orthographic = true;
  cam.m_orthographic_size = 1.0f;  // 32 pixels per unit
  auto* line = w.create("beam").add_component<engine::line_renderer>();
  line->set_positions({vec3(-2, 0, 5), vec3(2, 0, 5)});
  line->set_color(color(1, 1, 0));
  line->set_width_multiplier(0.25f);  // 8 pixels across
  w.step(1);
  EXPECT_TRUE(near_rgb(pixel(target, 32, 32), {255, 255, 0, 255}, 0)) << str(pixel(target, 32, 32));
  EXPECT_TRUE(near_rgb(pixel(target, 5, 29), {255, 255, 0, 255}, 0));
  EXPECT_TRUE(near_rgb(pixel(target, 32, 40), {0, 0, 0, 255}, 0));
  EXPECT_TRUE(near_rgb(pixel(target, 32, 23), {0, 0, 0, 255}, 0));
  line->set_width_multiplier(0.0f);
  w.step(1);
  EXPECT_TRUE(near_rgb(pixel(target, 32, 32), {0, 0, 0, 255}, 0));
}

// Rewriting the colours of a renderer's own mesh uploads the colours only.
TEST_F(drawing, mesh_colour_rewrite_is_uploaded_alone) {
  engine::render_texture target(16, 16);
  make_camera(&target);
  auto& quad = make_quad(0, 0, 5, 4, color(1, 0, 0));
  engine::mesh* m = quad.mesh();
  w.step(1);
  EXPECT_TRUE(near_rgb(pixel(target, 8, 8), {255, 0, 0, 255}, 0));
  const auto* counts = m->upload_counts();
  EXPECT_EQ(counts[0], 1u);
  EXPECT_EQ(counts[3], 1u);
  m->set_colors(std::vector<color>(static_cast<std::size_t>(m->vertex_count()), color(0, 1, 0)));
  w.step(1);
  EXPECT_TRUE(near_rgb(pixel(target, 8, 8), {0, 255, 0, 255}, 0));
  EXPECT_EQ(counts[0], 1u);  // positions untouched
  EXPECT_EQ(counts[3], 2u);
  // Moving the vertices shows too: the quad slides to the right.
  for (auto& v : m->edit_vertices()) v += vec3(3, 0, 0);
  m->recalculate_bounds();
  w.step(1);
  EXPECT_TRUE(near_rgb(pixel(target, 8, 8), {0, 0, 0, 255}, 0));
  EXPECT_TRUE(near_rgb(pixel(target, 13, 8), {0, 255, 0, 255}, 0));
  EXPECT_EQ(counts[0], 2u);
  EXPECT_EQ(counts[3], 2u);
}

// A shader file draws through the engine's header, its defines and its properties' defaults;
// a material sets its properties over them.
TEST_F(drawing, a_shader_file_draws_with_its_defines_and_its_defaults) {
  const std::filesystem::path root = std::filesystem::path(w.data_dir()) / "shader_assets";
  std::filesystem::create_directories(root / "shaders");
  std::ofstream(root / "shaders/halved.vert")
      << "out vec4 v_color;\nvoid main() { v_color = a_color; gl_Position = u_view_proj * u_model * vec4(a_position, 1.0); }\n";
  std::ofstream(root / "shaders/halved.frag")
      << "uniform vec4 _Tint;\nin vec4 v_color;\nvoid main() { o_color = vec4(v_color.rgb * _Tint.rgb * float(SCALE) / 4.0, 1.0); }\n";
  std::ofstream(root / "shaders/test_halved.json")
      << R"({"vertex": "shaders/halved.vert", "fragment": "shaders/halved.frag", "defines": {"SCALE": 2},
             "properties": {"_Tint": [0, 1, 1, 1]}})";
  const auto old_roots = engine::resources::roots();
  engine::resources::add_root_front(root);
  engine::render_texture target(32, 32);
  make_camera(&target);
  engine::material m("test_halved");
  make_quad(0, 0, 5, 6, color(1, 1, 0.5f), &m);
  w.step(1);
  EXPECT_TRUE(near_rgb(pixel(target, 16, 16), {0, 128, 64, 255}, 3)) << str(pixel(target, 16, 16));
  m.set_color("_Tint", color(1, 0, 0));
  w.step(1);
  EXPECT_TRUE(near_rgb(pixel(target, 16, 16), {128, 0, 0, 255}, 3)) << str(pixel(target, 16, 16));
  engine::resources::set_roots(old_roots);
}

}  // namespace
