/*
 * Draws small canvases offscreen and reads the pixels back, checking where text, images and alpha
 * end up. The fixture's load() wraps the elements in a canvas object named ui, so they are reached
 * as /ui/name, and a gl_canvas draws that canvas into a target whose size fixes the pixel
 * positions. Where coverage is measured, the target is cleared to zero and the alpha channel is
 * counted. The last test runs a full frame through a camera's target instead, and covers textures
 * looked up by name.
 */
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "gl_canvas.hpp"
#include "platform/app/headless_world.hpp"
#include "platform/io/resources.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/gl.hpp"
#include "platform/render/render_texture.hpp"
#include "platform/scene/data_error.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/font.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/raw_image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_renderer.hpp"
#include "platform/ui/utf8.hpp"

using engine::ui::font;
using json = nlohmann::json;

namespace {

// The position is measured from the canvas centre: {-60, 0} on a 200 x 100 target puts the middle
// at (40, 50).
json rect(engine::vec2 at, engine::vec2 size) {
  return {{"type", "rect_transform"}, {"m_anchored_position", {at.x, at.y}}, {"m_size_delta", {size.x, size.y}}};
}

json canvas_of(json children) {
  return {{"objects", {{{"name", "ui"}, {"components", {{{"type", "canvas"}}}}, {"children", children}}}}};
}

struct render : ::testing::Test {
  // The resource root is added once for the whole suite, while each test gets a world of its own.
  static void SetUpTestSuite() { engine::resources::add_root_front(PELLIMOR_TEST_DATA); }
  engine::headless_world w{{.frame_time = 0.02, .rendering = true}};
  // Call this before get(), which expects the object at its path to exist.
  engine::ui::canvas* load(const json& children) {
    w.load_scene_json(canvas_of(children));
    return engine::world::instance().find("/ui")->get_component<engine::ui::canvas>();
  }
  template <class T> T* get(const std::string& path) { return engine::world::instance().find(path)->get_component<T>(); }
};

// The text's rectangle on a 640 x 160 target: top-left corner at (20, 130), 600 x 100.
constexpr int left = 20, top = 130;

TEST_F(render, every_hanzi_of_a_string_draws_in_its_cell) {
  const std::string s = "欢迎来到佩利莫尔";
  auto* c = load({{{"name", "t"}, {"components", {rect({0, 0}, {600, 100}), {{"type", "text"}, {"m_text", s}, {"m_font_size", 32}}}}}});
  test::gl_canvas target(640, 160);
  ASSERT_TRUE(target.ready());
  target.draw(*c, 0, 0, 0, 0);
  EXPECT_EQ(get<engine::ui::text>("/ui/t")->missing_glyphs(), 0);
  // x advances by the font's own widths, so each strip is one glyph's cell. With 32 pixels per
  // hanzi the first is 20..52 and the eighth ends at 276.
  int x = left;
  for (char32_t cp : engine::ui::utf8::decode(s)) {
    int adv = font::instance().advance(cp, 32);
    EXPECT_GE(adv, 30);
    int lit = target.count_lit(x, top - 100, x + adv, top + 1, 3);
    EXPECT_GT(lit, 40) << "U+" << std::hex << static_cast<unsigned>(cp) << " at x " << std::dec << x;
    x += adv;
  }
  // A threshold of 0 counts even the faintest alpha, which suits a check that nothing was drawn.
  EXPECT_EQ(target.count_lit(x, 0, 640, 160, 3, 0), 0) << "nothing after the last glyph";
  EXPECT_EQ(target.count_lit(0, top + 1, 640, 160, 3, 0), 0) << "nothing above the rectangle";
}

TEST_F(render, a_glyph_missing_from_the_font_leaves_its_cell_empty) {
  // Coverage differs between fonts, so the first probe without a glyph is taken. If there is none
  // the assertion ends the test, as the rest would prove nothing.
  char32_t missing = 0;
  for (char32_t cp : {0x2A6D6u, 0x1F47Du, 0xE000u, 0x10FFFDu})
    if (!missing && !font::instance().has_glyph(cp)) missing = cp;
  ASSERT_NE(missing, 0u) << "the font covers every probe";
  std::string s = "欢";
  engine::ui::utf8::append(s, missing);
  s += "迎";
  auto* c = load({{{"name", "t"}, {"components", {rect({0, 0}, {600, 100}), {{"type", "text"}, {"m_text", s}, {"m_font_size", 32}}}}}});
  test::gl_canvas target(640, 160);
  target.draw(*c, 0, 0, 0, 0);
  EXPECT_EQ(get<engine::ui::text>("/ui/t")->missing_glyphs(), 1);
  // The missing character still has an advance, so 迎 starts at left + a0 + a1 and not right after
  // 欢.
  int a0 = font::instance().advance(U'欢', 32), a1 = font::instance().advance(missing, 32);
  EXPECT_GT(target.count_lit(left, 30, left + a0, 131, 3), 40);
  // One pixel at each side is left out, so that a neighbour's soft edge does not count.
  EXPECT_EQ(target.count_lit(left + a0 + 1, 30, left + a0 + a1 - 1, 131, 3, 0), 0);
  EXPECT_GT(target.count_lit(left + a0 + a1, 30, left + a0 + a1 + 32, 131, 3), 40);
}

TEST_F(render, text_wraps_and_centres_within_its_rectangle) {
  // The wrapped rectangle covers x 70..170 and y 10..150. Its width holds three hanzi of 32 but
  // not a fourth (128), so eight characters give lines of 3, 3 and 2.
  auto* c = load({{{"name", "wrapped"},
                   {"components", {rect({-200, 0}, {100, 140}), {{"type", "text"}, {"m_text", "欢迎来到佩利莫尔"}, {"m_font_size", 32}}}}},
                  {{"name", "centred"},
                   {"components",
                    {rect({150, 0}, {300, 140}),
                     {{"type", "text"}, {"m_text", "欢迎"}, {"m_font_size", 32}, {"m_alignment", "middle_center"}}}}}});
  test::gl_canvas target(640, 160);
  target.draw(*c, 0, 0, 0, 0);
  EXPECT_EQ(get<engine::ui::text>("/ui/wrapped")->line_count(), 3);
  // Three hanzi per line in 100 pixels; nothing spills past the rectangle's right edge.
  EXPECT_EQ(target.count_lit(70 + 100, 0, 320, 160, 3, 0), 0);
  auto m = font::instance().metrics(32);
  for (int line = 0; line < 3; ++line) {
    // Lines stack downwards from the rectangle's top edge at 150, one line height each.
    int band_top = 150 - line * m.line_height, band_bottom = band_top - m.line_height;
    EXPECT_GT(target.count_lit(70, band_bottom, 170, band_top, 3), 40) << "line " << line;
  }
  // The centred text's lit pixels are centred on its rectangle (centre 470, 80).
  int x0 = 640, x1 = 0, y0 = 160, y1 = 0;
  // The extremes start inverted, so the first lit pixel sets all four. With nothing lit, the x
  // check would get a middle of 320 and fail.
  for (int y = 0; y < 160; ++y)
    for (int x = 320; x < 640; ++x)
      if (target.at(x, y)[3] > 127) {
        x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
      }
  // The tolerances are for the ink: glyphs do not fill their cells evenly, so the lit box may sit
  // slightly off the layout box.
  EXPECT_NEAR((x0 + x1) / 2.0, 470.0, 3.0);
  EXPECT_NEAR((y0 + y1) / 2.0, 80.0, 4.0);
}

// One fill setup and the area it should light. The total alone could not tell left from right, so
// region says where those pixels must lie.
struct fill_case {
  const char* name;
  const char* method;
  int origin;
  bool clockwise;
  float amount;
  bool filled;
  int expected;                       // lit pixels of the 100 x 100 image
  int region[4];                      // x0, y0, x1, y1 holding (nearly) all of them
};

TEST_F(render, filled_images_cover_their_share) {
  // The image covers 50..150 on a 200 x 200 target.
  const fill_case cases[] = {
      {"horizontal half", "horizontal", 0, true, 0.5f, true, 5000, {50, 50, 100, 150}},
      {"horizontal quarter from the right", "horizontal", 1, true, 0.25f, true, 2500, {125, 50, 150, 150}},
      {"vertical 0.3", "vertical", 0, true, 0.3f, true, 3000, {50, 50, 150, 80}},
      {"radial quarter from the bottom", "radial_360", 0, true, 0.25f, true, 2500, {50, 50, 100, 100}},
      {"radial half from the top", "radial_360", 2, true, 0.5f, true, 5000, {100, 50, 150, 150}},
      {"radial three quarters anticlockwise", "radial_360", 0, false, 0.75f, true, 7500, {50, 50, 150, 150}},
      {"a simple image ignores the fill", "radial_360", 0, true, 0.25f, false, 10000, {50, 50, 150, 150}},
      {"empty", "horizontal", 0, true, 0.0f, true, 0, {50, 50, 150, 150}},
  };
  auto* c = load({{{"name", "img"}, {"components", {rect({0, 0}, {100, 100}), {{"type", "image"}}}}}});
  auto* img = get<engine::ui::image>("/ui/img");
  test::gl_canvas target(200, 200);
  for (const auto& k : cases) {
    // One image serves all cases. Each pass sets type, method, origin, direction and amount again,
    // so nothing carries over from the case before.
    img->m_type = k.filled ? engine::ui::image_type::filled : engine::ui::image_type::simple;
    img->m_fill_method = std::string(k.method) == "horizontal" ? engine::ui::fill_method::horizontal
                         : std::string(k.method) == "vertical" ? engine::ui::fill_method::vertical
                                                               : engine::ui::fill_method::radial_360;
    img->m_fill_origin = k.origin;
    img->m_fill_clockwise = k.clockwise;
    img->set_fill_amount(k.amount);
    target.draw(*c, 0, 0, 0, 0);
    int lit = target.count_lit(0, 0, 200, 200, 3);
    // The slack is 2 % plus one pixel, for partly covered edges: 5000 allows 101 either way, the
    // empty case 1.
    EXPECT_NEAR(lit, k.expected, k.expected / 50 + 1) << k.name;
    int inside = target.count_lit(k.region[0], k.region[1], k.region[2], k.region[3], 3);
    // With 5000 lit, at least 4899 must lie in the region.
    EXPECT_GE(inside, lit - lit / 50 - 1) << k.name;
  }
  // The quarter sweep from the bottom, clockwise, lies in the lower-left quadrant.
  img->m_type = engine::ui::image_type::filled;
  // The table's region for this setup is the whole image, which cannot show the direction.
  // Anticlockwise from the bottom passes lower right, upper right and upper left; fewer than 60 of
  // the remaining quadrant's 2500 pixels may be lit, along its borders.
  img->m_fill_method = engine::ui::fill_method::radial_360;
  img->m_fill_origin = 0;
  img->m_fill_clockwise = false;
  img->set_fill_amount(0.75f);
  target.draw(*c, 0, 0, 0, 0);
  EXPECT_LT(target.count_lit(50, 50, 100, 100, 3), 60) << "anticlockwise three quarters leaves the lower left";
}

TEST_F(render, canvas_groups_multiply_alpha_down_the_tree) {
  auto* c = load({{{"name", "half"},
                   {"components", {{{"type", "canvas_group"}, {"m_alpha", 0.5}}}},
                   {"children",
                    {{{"name", "a"}, {"components", {rect({-60, 0}, {40, 40}), {{"type", "image"}}}}},
                     {{"name", "b"}, {"components", {rect({0, 0}, {40, 40}), {{"type", "image"}, {"m_color", {1, 1, 1, 0.5}}}}}},
                     {{"name", "own"},
                      {"components", {{{"type", "canvas_group"}, {"m_ignore_parent_groups", true}}}},
                      {"children", {{{"name", "c"}, {"components", {rect({60, 0}, {40, 40}), {{"type", "image"}}}}}}}}}}}});
  test::gl_canvas target(200, 100);
  // On opaque black, a white image's red value is its effective alpha times 255, so the samples
  // read the multiplied alpha directly.
  target.draw(*c, 0, 0, 0, 1);
  EXPECT_NEAR(target.at(40, 50)[0], 128, 2);  // 0.5
  EXPECT_NEAR(target.at(100, 50)[0], 64, 2);  // 0.5 x 0.5
  EXPECT_EQ(target.at(160, 50)[0], 255);      // its own group ignores the parent
  EXPECT_EQ(target.at(5, 5)[0], 0);
}

TEST_F(render, sprites_and_render_targets_show_the_right_way_up) {
  auto* c = load({{{"name", "sprite"}, {"components", {rect({-60, 0}, {100, 100}), {{"type", "image"}, {"m_sprite", "sprites/ui_test_quadrants"}}}}},
                  {{"name", "half"},
                   {"components", {rect({60, 0}, {100, 100}), {{"type", "raw_image"}, {"m_texture", "sprites/ui_test_quadrants"}, {"m_uv_rect", {0.5, 0, 0.5, 1}}}}}}});
  // Point filtering keeps the four colours from blending when the sprite is stretched.
  get<engine::ui::image>("/ui/sprite")->m_sprite->set_filter(engine::filter_mode::point);
  test::gl_canvas target(240, 120);
  target.draw(*c, 0, 0, 0, 1);
  // Integer division turns only a full 255 into 1, so a sample has to be a pure colour; a blended
  // one would read as 0.
  auto rgb = [&](int x, int y) {
    auto* p = target.at(x, y);
    return std::to_string(p[0] / 255) + std::to_string(p[1] / 255) + std::to_string(p[2] / 255);
  };
  EXPECT_EQ(rgb(30, 30), "100");  // red lower left
  EXPECT_EQ(rgb(90, 30), "010");  // green lower right
  EXPECT_EQ(rgb(30, 90), "001");  // blue upper left
  EXPECT_EQ(rgb(90, 90), "111");
  EXPECT_EQ(rgb(150, 30), "010");  // the right half of the sprite, stretched
  EXPECT_EQ(rgb(210, 90), "111");

  // Keeping the square sprite's aspect in a wide rectangle: a centred square.
  auto* sprite = get<engine::ui::image>("/ui/sprite");
  sprite->m_preserve_aspect = true;
  // A square fits into 100 x 50 as 50 x 50. The scan ends before x 120, as the other image starts
  // at 130, and each quadrant's colour lights some channel, so the count is the drawn width.
  sprite->rect().set_size_delta({100, 50});
  target.draw(*c, 0, 0, 0, 1);
  int lit = 0;
  for (int x = 0; x < 120; ++x) lit += target.at(x, 60)[0] + target.at(x, 60)[1] + target.at(x, 60)[2] > 0 ? 1 : 0;
  EXPECT_EQ(lit, 50);
  sprite->m_preserve_aspect = false;

  // A render target holds premultiplied colour: half-transparent red shows at half strength.
  engine::render_texture rt(4, 4);
  glBindFramebuffer(GL_FRAMEBUFFER, rt.framebuffer());
  glViewport(0, 0, 4, 4);
  // Red 0.5 with alpha 0.5 is full red at half opacity, already multiplied.
  glClearColor(0.5f, 0, 0, 0.5f);
  glClear(GL_COLOR_BUFFER_BIT);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  auto* raw = get<engine::ui::raw_image>("/ui/half");
  raw->m_texture = &rt;
  raw->m_uv_rect = {0, 0, 1, 1};
  // Premultiplied blending gives red 0.5 and blue 1 x (1 - 0.5), both near 128. Multiplying by
  // alpha once more would leave red at 64.
  target.draw(*c, 0, 0, 1, 1);
  EXPECT_NEAR(target.at(180, 60)[0], 128, 2);
  EXPECT_NEAR(target.at(180, 60)[2], 128, 2) << "the blue behind shows through half";
  // rt is local and goes before the fixture's world does, so the image must not keep pointing at
  // it.
  raw->m_texture = nullptr;
}

// Through the renderer: a canvas drawn by a camera into its 256 x 144 target.
TEST_F(render, a_camera_canvas_draws_into_the_cameras_target) {
  auto& cam_object = w.create("2d_camera");
  auto* cam = cam_object.add_component<engine::camera>();
  // With a clear background, alpha 0 means the canvas did not touch the pixel.
  cam->m_background = {0, 0, 0, 0};
  // The name given here is the one by which the raw_image below finds the target.
  cam->m_target_texture = engine::render_texture::named("ui_test_2d_low", 256, 144);
  auto* c = load({{{"name", "bar"}, {"components", {rect({-64, 0}, {128, 144}), {{"type", "image"}, {"m_color", {0, 1, 0, 1}}}}}}});
  // load() makes a plain canvas, so the mode and camera are set afterwards, but before the frame
  // that draws it.
  c->m_render_mode = engine::ui::render_mode::screen_space_camera;
  c->set_render_camera(cam);
  w.step();
  const auto& px = cam->m_target_texture->read_back();
  ASSERT_EQ(px.size(), 256u * 144u * 4u);
  // Pixels are rows of 256 with four bytes each. The bar is 128 wide from x 0, so 127 is its last
  // green column and 128 the first empty one.
  auto at = [&](int x, int y) { return &px[(static_cast<std::size_t>(y) * 256 + static_cast<std::size_t>(x)) * 4]; };
  EXPECT_EQ(at(10, 70)[1], 255);
  EXPECT_EQ(at(127, 70)[1], 255);
  EXPECT_EQ(at(128, 70)[1], 0);
  EXPECT_EQ(at(200, 70)[3], 0);

  // The full-screen image that shows the target finds it by name, and reads it premultiplied.
  w.load_scene_json({{"objects",
                      {{{"name", "render_canvas"},
                        {"components", {{{"type", "canvas"}}}},
                        {"children", {{{"name", "2d_raw_image"}, {"components", {rect({0, 0}, {1280, 720}), {{"type", "raw_image"}, {"m_texture", "ui_test_2d_low"}}}}}}}}}}},
                    "render_canvas_scene");
  auto* shown = get<engine::ui::raw_image>("/render_canvas/2d_raw_image");
  EXPECT_EQ(shown->get_texture(), cam->m_target_texture);
  EXPECT_EQ(engine::ui::ui_renderer::mode_of(shown->get_texture()), engine::ui::ui_texture_mode::premultiplied);
  // A texture name that matches nothing must fail the load, not leave an image without its
  // texture.
  EXPECT_THROW(w.load_scene_json(canvas_of({{{"name", "x"}, {"components", {{{"type", "raw_image"}, {"m_texture", "no_such_target"}}}}}}),
                                 "bad_scene"),
               engine::data_error);
}

}  // namespace
