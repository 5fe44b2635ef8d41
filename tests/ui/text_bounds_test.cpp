// A text costs what it shows, whatever it holds: only glyphs on the target get quads, layout
// arithmetic holds at every size and spacing a scene may ask for (and far past them when code
// sets them), best fit finds the same size a one-by-one search would, and glyphs too large to
// render into the atlas are drawn from a bounded rendering.
#include <algorithm>
#include <cmath>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/app/headless_world.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/font.hpp"
#include "platform/ui/glyph_atlas.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_mesh.hpp"
#include "platform/ui/ui_renderer.hpp"
#include "platform/ui/utf8.hpp"

using engine::ui::font;
using engine::ui::text;
using json = nlohmann::json;

namespace {

struct text_bounds : ::testing::Test {
  engine::headless_world w{{.width = 640, .height = 360}};
  engine::ui::canvas* canvas = nullptr;
  text* label = nullptr;
  engine::ui::rect_transform* rect = nullptr;

  void SetUp() override {
    w.load_scene_json(
        {{"objects",
          {{{"name", "ui"},
            {"components", {{{"type", "canvas"}}}},
            {"children",
             {{{"name", "t"},
               {"components",
                {{{"type", "rect_transform"}, {"m_size_delta", {600, 100}}}, {{"type", "text"}, {"m_font_size", 20}}}}}}}}}}});
    canvas = engine::world::instance().find("/ui")->get_component<engine::ui::canvas>();
    label = engine::world::instance().find("/ui/t")->get_component<text>();
    rect = engine::world::instance().find("/ui/t")->get_component<engine::ui::rect_transform>();
  }
  // The glyph quads the canvas draws on a 640 x 360 target.
  std::size_t quads() {
    engine::ui::ui_mesh mesh;
    engine::ui::ui_renderer::build(*canvas, 640, 360, mesh);
    return mesh.vertices().size() / 4;
  }
};

std::string repeated(const std::string& s, std::size_t bytes) {
  std::string out;
  while (out.size() < bytes) out += s;
  return out;
}

TEST_F(text_bounds, only_glyphs_on_the_target_get_quads) {
  // A 20-pixel glyph cell: a 640 x 360 target shows a few hundred of them at most.
  const std::size_t screenful = (640 / 10) * (360 / 20) * 2;
  struct shown_case {
    const char* name;
    std::string text;
    engine::ui::horizontal_wrap wrap;
    engine::vec2 at;
  };
  const shown_case cases[] = {
      {"a megabyte of hanzi, wrapped", repeated("新游戏，", 1 << 20), engine::ui::horizontal_wrap::wrap, {0, 0}},
      {"a megabyte on one line", repeated("new game ", 1 << 20), engine::ui::horizontal_wrap::overflow, {0, 0}},
      {"a million short lines", repeated("a\n", 2 << 20), engine::ui::horizontal_wrap::wrap, {0, 0}},
      {"far below the target", repeated("新游戏", 1 << 16), engine::ui::horizontal_wrap::wrap, {0, -100000}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    label->set_horizontal_overflow(c.wrap);
    rect->set_anchored_position(c.at);
    label->set_text(c.text);
    const std::size_t n = quads();
    EXPECT_LE(n, screenful);
    if (c.at.y == 0) {
      EXPECT_GT(n, 5u) << "what is on screen is drawn";
    }
    // Moved within the target, it is placed anew, at the same cost.
    rect->set_anchored_position(c.at + engine::vec2(3, 5));
    EXPECT_LE(quads(), screenful);
  }
}

TEST_F(text_bounds, a_canvas_over_the_window_drawn_at_other_than_the_window_size_shows_its_text) {
  // A browser's canvas has more (or fewer) pixels than the page's window; the window is 640 x 360.
  label->set_text("设置文件无法读取，已另存为 /save/options.json.damaged");
  rect->set_anchored_position({0, 150});  // near the top, where the 640 x 360 corner never reaches
  for (const glm::ivec2 size : {glm::ivec2(1280, 720), glm::ivec2(960, 540), glm::ivec2(512, 288)}) {
    SCOPED_TRACE(size.x);
    engine::ui::ui_mesh mesh;
    engine::ui::ui_renderer::build(*canvas, size.x, size.y, mesh);
    EXPECT_GT(mesh.vertices().size() / 4, 20u);
  }
}

TEST_F(text_bounds, layout_holds_at_and_beyond_the_bounds) {
  struct bound_case {
    int font_size;
    float spacing;
    const char* text;
  };
  const bound_case cases[] = {
      {text::c_max_font_size, text::c_max_line_spacing, "a\nb\nc"},
      {text::c_max_font_size, -text::c_max_line_spacing, "a\nb\nc"},
      {1, 0.0f, "x"},
      {1000000000, 1.5e8f, "\U0001F600\U0001F600\nab"},  // set by code: held to the layout's own bounds
      {text::c_max_font_size, 1.0f, "\U0010FFFD\U0010FFFD\U0010FFFD"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.font_size);
    label->set_font_size(c.font_size);
    label->set_line_spacing(c.spacing);
    label->set_best_fit(false, 1);
    label->set_text(c.text);
    (void)quads();
    EXPECT_LE(label->drawn_pixel_size(), text::c_max_pixel_size);
    const engine::vec2 size = label->preferred_size();
    EXPECT_TRUE(std::isfinite(size.x) && std::isfinite(size.y));
    EXPECT_GE(size.x, 0.0f);
  }
  // Four million glyphs the font lacks at the largest size: a line wider than an int can count.
  label->set_font_size(text::c_max_font_size);
  label->set_line_spacing(1.0f);
  std::string line;
  for (int i = 0; i < 4000000; ++i) engine::ui::utf8::append(line, 0x10FFFD);
  label->set_text(line);
  const int missing = font::instance().advance(0x10FFFD, text::c_max_font_size);
  EXPECT_FLOAT_EQ(label->preferred_size().x, 4e6f * static_cast<float>(missing));
}

TEST_F(text_bounds, best_fit_finds_the_size_a_search_down_from_the_top_finds) {
  font& f = font::instance();
  // The largest size from the top down at which the unwrapped lines fit, as searched one by one.
  auto one_by_one = [&](const std::string& s, int px, int min_px, int width, int height, float spacing) {
    const std::u32string u = engine::ui::utf8::decode(s);
    const int lines = 1 + static_cast<int>(std::count(u.begin(), u.end(), U'\n'));
    for (; px > min_px; --px) {
      const auto m = f.metrics(px);
      long long widest = 0, pen = 0, visible = 0;
      for (char32_t c : u) {
        if (c == U'\n') {
          widest = std::max(widest, visible);
          pen = visible = 0;
          continue;
        }
        pen += f.advance(c, px);
        if (c != U' ') visible = pen;
      }
      widest = std::max(widest, visible);
      const long long block = m.ascender - m.descender + (lines - 1) * std::llround(m.line_height * spacing);
      if (widest <= width && block <= height) break;
    }
    return px;
  };
  struct fit_case {
    const char* text;
    int size, min, width, height;
    float spacing;
  };
  const fit_case cases[] = {
      {"新游戏", 60, 10, 100, 100, 1.0f},
      {"继续游戏 and more words", 600, 1, 600, 100, 1.0f},
      {"一\n二\n三\n四", 120, 8, 600, 100, 1.2f},
      {"tiny room", 300, 4, 5, 5, 1.0f},
      {"fits at once", 20, 10, 600, 100, 1.0f},
  };
  label->set_line_spacing(1.0f);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    rect->set_size_delta({static_cast<float>(c.width), static_cast<float>(c.height)});
    label->set_font_size(c.size);
    label->set_line_spacing(c.spacing);
    label->set_best_fit(true, c.min);
    label->set_text(c.text);
    (void)quads();
    EXPECT_EQ(label->drawn_pixel_size(), one_by_one(c.text, c.size, c.min, c.width, c.height, c.spacing));
  }
}

TEST(glyph_atlas, a_glyph_too_large_to_render_is_drawn_from_a_bounded_rendering) {
  auto& atlas = engine::ui::glyph_atlas::instance();
  atlas.begin_frame();
  const auto native = atlas.get(U'欢', engine::ui::glyph_atlas::c_max_rendered_size);
  const int before = atlas.glyph_count();
  for (int px : {300, 1000, 2048}) {
    const auto g = atlas.get(U'欢', px);
    EXPECT_EQ(g.texels_wide, native.texels_wide) << px;
    EXPECT_NEAR(g.width, native.texels_wide * px / engine::ui::glyph_atlas::c_max_rendered_size, 2) << px;
    EXPECT_EQ(g.advance, font::instance().advance(U'欢', px));
  }
  EXPECT_EQ(atlas.glyph_count(), before) << "one rendering serves every larger size";
}

}  // namespace
