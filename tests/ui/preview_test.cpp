// Renders a menu screen of the 2D overlay's size (1024 x 576) to ui_preview.png in the working
// directory, for a person to look at; checks that its title drew every glyph.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "gl_canvas.hpp"
#include "platform/app/headless_world.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/font.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/utf8.hpp"

using json = nlohmann::json;

namespace {

// Positions count from the parent's centre with y upwards: (0, 230) on the 1024 x 576 canvas is
// the point (512, 518).
json rect(float x, float y, float w, float h) {
  return {{"type", "rect_transform"}, {"m_anchored_position", {x, y}}, {"m_size_delta", {w, h}}};
}
// x and y place the centre of the text's rectangle, not the start of the text. A menu item at x
// -300 with the default width 400 covers -500..-100, so left-aligned text starts 12 pixels from
// the canvas edge.
json label(const std::string& name, const std::string& s, float x, float y, int size, json colour,
           const char* align = "middle_left", float w = 400, float h = 48) {
  return {{"name", name},
          {"components",
           {rect(x, y, w, h), {{"type", "text"}, {"m_text", s}, {"m_font_size", size}, {"m_color", colour}, {"m_alignment", align}}}}};
}
// Entries of extra are written into the image component after the type and colour, so they can add
// fields, as the ring does, or replace those two. The empty default changes nothing.
json box(const std::string& name, float x, float y, float w, float h, json colour, json extra = json::object()) {
  json img = {{"type", "image"}, {"m_color", colour}};
  for (auto& [k, v] : extra.items()) img[k] = v;
  return {{"name", name}, {"components", {rect(x, y, w, h), img}}};
}

TEST(preview, menu_screen_renders_readably) {
  // Rendering is switched on because this test draws real pixels and reads them back.
  engine::headless_world w{{.frame_time = 0.02, .rendering = true}};
  const json grey = {0.45, 0.45, 0.45, 1}, white = {0.85, 0.85, 0.85, 1}, yellow = {1, 0.85, 0.1, 1};
  const char* items[] = {"继续游戏", "新游戏", "设置", "操作说明", "制作人员", "退出游戏"};
  json children = json::array();
  // Later children lie on top of earlier ones, so the panel has to come first. It leaves a border
  // of 12 pixels at the sides and 10 above and below.
  children.push_back(box("panel", 0, 0, 1000, 556, {0.12, 0.02, 0.03, 1}));
  // The height 80 around y 518 gives the rows 478..558 that the glyph check below looks at; move
  // both together.
  children.push_back(label("title", "欢迎来到佩利莫尔", 0, 230, 56, {0.9, 0.2, 0.2, 1}, "middle_center", 900, 80));
  // Rows are 56 apart, from y 140 down to -140. Item 1 is yellow, items 0 and 4 are grey and the
  // rest white, so all three colours can be compared in one picture.
  for (int i = 0; i < 6; ++i)
    children.push_back(label("item_" + std::to_string(i), items[i], -300, 140 - 56.0f * static_cast<float>(i), 36,
                             i == 1 ? yellow : i == 0 || i == 4 ? grey : white));
  // Hanzi and Latin letters in one text. The 32 full-width characters alone take about 768 pixels
  // at size 24, far more than the 440 of the box, so it cannot fit on one line.
  children.push_back(label("hint",
                           "肠壁上长了个东西。换上扫描仪，对准它按住使用按钮，直到扫描完成。Hold the scanner on it.",
                           240, 80, 24, white, "upper_left", 440, 150));
  // A delay ring at 70 %, and a loudness slider at 7 of 10 with its value.
  children.push_back(box("ring_back", 160, -110, 120, 120, {0.25, 0.25, 0.25, 1}));
  // Same rectangle as "ring_back", so the 30 % left unfilled shows the grey disc behind it. 0.7 of
  // a full turn is 252 degrees.
  children.push_back(box("ring", 160, -110, 120, 120, {0.2, 0.8, 0.9, 1},
                         {{"m_type", "filled"}, {"m_fill_method", "radial_360"}, {"m_fill_origin", 2}, {"m_fill_amount", 0.7}}));
  children.push_back(label("ring_text", "请稍候", 160, -110, 24, white, "middle_center", 120, 40));
  // The two rect paths name objects among the children below, so renaming either means changing
  // both places. The handle area is 20 narrower than the bar (240 - 20 = 220), which lets a handle
  // 20 wide sit centred on either end without passing the bar's edge.
  children.push_back({{"name", "volume"},
                      {"components",
                       {rect(360, -110, 240, 24),
                        {{"type", "slider"},
                         {"m_max_value", 10},
                         {"m_whole_numbers", true},
                         {"m_value", 7},
                         {"m_fill_rect", "fill_area/fill"},
                         {"m_handle_rect", "handle_area/handle"}}}},
                      {"children",
                       {box("background", 0, 0, 240, 24, {0.3, 0.3, 0.3, 1}),
                        {{"name", "fill_area"},
                         {"components", {{{"type", "rect_transform"}, {"m_anchor_min", {0, 0}}, {"m_anchor_max", {1, 1}}, {"m_size_delta", {0, 0}}}}},
                         {"children",
                          {{{"name", "fill"},
                            {"components",
                             {{{"type", "rect_transform"}, {"m_anchor_min", {0, 0}}, {"m_anchor_max", {1, 1}}, {"m_size_delta", {0, 0}}},
                              {{"type", "image"}, {"m_color", {0.9, 0.2, 0.2, 1}}}}}}}}},
                        {{"name", "handle_area"},
                         {"components", {{{"type", "rect_transform"}, {"m_anchor_min", {0, 0}}, {"m_anchor_max", {1, 1}}, {"m_size_delta", {-20, 0}}}}},
                         {"children",
                          {{{"name", "handle"},
                            {"components", {{{"type", "rect_transform"}, {"m_size_delta", {20, 36}}}, {{"type", "image"}, {"m_color", white}}}}}}}}}}});
  // Fixed text, not bound to the slider: 70% has to be kept in step with its value 7 of 10 by
  // hand.
  children.push_back(label("volume_text", "音乐音量 70%", 360, -150, 24, white, "middle_center", 240, 32));
  // The reference resolution equals the size of the target drawn below, so one canvas unit is one
  // pixel in the picture. The glyph check depends on this.
  w.load_scene_json({{"objects",
                      {{{"name", "ui"},
                        {"components",
                         {{{"type", "canvas"}},
                          {{"type", "canvas_scaler"}, {"m_reference_resolution", {1024, 576}}, {"m_match_width_or_height", 1}}}},
                        {"children", children}}}}});
  auto* c = engine::world::instance().find("/ui")->get_component<engine::ui::canvas>();
  test::gl_canvas target(1024, 576);
  ASSERT_TRUE(target.ready());
  target.draw(*c, 0, 0, 0, 1);
  // Saved before the glyph checks, so the picture is there to look at even when one of them fails.
  ASSERT_TRUE(target.save_png("ui_preview.png"));
  // The title: centred at (512, 518), 56 pixels per hanzi.
  auto* title = engine::world::instance().find("/ui/title")->get_component<engine::ui::text>();
  // Checked apart from the pixels, because lit pixels alone cannot tell the right glyph from some
  // other mark.
  EXPECT_EQ(title->missing_glyphs(), 0);
  int width = 0;
  // Decoded first because a hanzi takes three bytes in UTF-8, while advances are per code point.
  std::u32string s = engine::ui::utf8::decode(title->get_text());
  for (char32_t cp : s) width += engine::ui::font::instance().advance(cp, 56);
  // Eight hanzi of 56 pixels make 448, so the centred line starts at 512 - 224 = 288.
  int x = 512 - width / 2;
  for (char32_t cp : s) {
    int adv = engine::ui::font::instance().advance(cp, 56);
    // Each glyph is checked in its own cell, the first at x 288..344 and the last at 680..736, so
    // one blank glyph fails even when its neighbours are drawn.
    EXPECT_GT(target.count_lit(x, 478, x + adv, 558, 0, 150), 80) << "title glyph at x " << x;
    x += adv;
  }
}

}  // namespace
