/*
 * Covers the low-resolution render targets and the dither over the 3D picture. A resize works out
 * a width from the window size in the options, makes a new target and hands it to both the camera
 * and the raw image that shows it. Targets are told apart by name: the authored ones must survive,
 * the made ones are replaced. The last test renders real frames and counts the different red
 * values to see whether the dither ran.
 */
#include <set>

#include <gtest/gtest.h>

#include "frame/help_lib.hpp"
#include "platform/app/headless_world.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/render_texture.hpp"
#include "platform/ui/raw_image.hpp"
#include "settings/dither_effect.hpp"
#include "settings/game_options.hpp"
#include "settings/help_lib_settings.hpp"

using pellimor::game_options;
namespace help_lib = pellimor::help_lib;

namespace {

struct targets : ::testing::Test {
  engine::headless_world w;
  engine::render_texture authored_3d{853, 480, true};
  engine::render_texture authored_2d{1024, 576, false};
  engine::camera* cam_3d = nullptr;
  engine::camera* cam_2d = nullptr;
  engine::ui::raw_image* raw_3d = nullptr;
  engine::ui::raw_image* raw_2d = nullptr;

  void SetUp() override {
    // The names are what protects these two, since a target counts as original by its name alone.
    authored_3d.set_name("3d_low");
    authored_2d.set_name("2d_low");
    cam_3d = w.create("3d_camera").add_component<engine::camera>();
    cam_2d = w.create("2d_camera").add_component<engine::camera>();
    cam_3d->m_target_texture = &authored_3d;
    cam_2d->m_target_texture = &authored_2d;
    raw_3d = w.create("3d_raw_image").add_component<engine::ui::raw_image>();
    raw_2d = w.create("2d_raw_image").add_component<engine::ui::raw_image>();
    raw_3d->set_texture(&authored_3d);
    raw_2d->set_texture(&authored_2d);
  }
  // Sets the options, not the world's window, because the resize takes its aspect from there.
  void window(int width, int height) {
    game_options::s_window_width = width;
    game_options::s_window_height = height;
  }
};

TEST_F(targets, resizing_follows_the_window_aspect_at_480_and_576_lines) {
  struct size_case {
    int width, height, w3d, w2d;
  };
  // From the second size on, the target being replaced is one that a resize made, not the authored
  // one. 1280x1024 gives 480 * 1280 / 1024 = 600 and 576 * 1280 / 1024 = 720.
  for (auto c : {size_case{1920, 1080, 853, 1024}, size_case{1280, 1024, 600, 720}, size_case{800, 600, 640, 768}}) {
    window(c.width, c.height);
    help_lib::resize_3d_render_texture(cam_3d, raw_3d);
    help_lib::resize_2d_render_texture(cam_2d, raw_2d);
    EXPECT_EQ(cam_3d->m_target_texture->width(), c.w3d);
    EXPECT_EQ(cam_3d->m_target_texture->height(), 480);
    EXPECT_EQ(cam_2d->m_target_texture->width(), c.w2d);
    EXPECT_EQ(cam_2d->m_target_texture->height(), 576);
    // Camera and image must share one target, or the screen would go on showing the old picture.
    EXPECT_EQ(raw_3d->get_texture(), cam_3d->m_target_texture);
    EXPECT_EQ(raw_2d->get_texture(), cam_2d->m_target_texture);
  }
}

TEST_F(targets, the_new_target_keeps_depth_and_is_clamped_and_point_filtered) {
  window(1920, 1080);
  help_lib::resize_3d_render_texture(cam_3d, raw_3d);
  help_lib::resize_2d_render_texture(cam_2d, raw_2d);
  EXPECT_TRUE(cam_3d->m_target_texture->has_depth());
  EXPECT_FALSE(cam_2d->m_target_texture->has_depth());
  EXPECT_EQ(cam_3d->m_target_texture->filter(), engine::filter_mode::point);
  EXPECT_EQ(cam_3d->m_target_texture->wrap(), engine::wrap_mode::clamp);
  // Must not pass for an original, or later resizes could never destroy it.
  EXPECT_FALSE(help_lib::render_texture_is_original(*cam_3d->m_target_texture));
}

TEST_F(targets, every_resize_replaces_the_target_and_never_the_authored_ones) {
  window(800, 600);
  help_lib::resize_3d_render_texture(cam_3d, raw_3d);
  // Kept for comparing addresses only; after the next resize it may point to a destroyed target.
  // The new one has to be made before the old one is freed, or it could get the same address.
  engine::render_texture* first = cam_3d->m_target_texture;
  ASSERT_NE(first, &authored_3d);
  help_lib::resize_3d_render_texture(cam_3d, raw_3d);  // same size: replaced all the same
  EXPECT_NE(cam_3d->m_target_texture, first);
  EXPECT_EQ(authored_3d.width(), 853);  // untouched
  EXPECT_EQ(authored_3d.name(), "3d_low");

  // An authored target survives any destroy request; a made one is let go by its camera.
  help_lib::destroy_old_render_texture(&authored_3d);
  help_lib::destroy_old_render_texture(nullptr);
  EXPECT_EQ(authored_3d.width(), 853);
  // The camera's pointer must be cleared along with the target, otherwise the next frame would
  // draw into freed memory.
  help_lib::destroy_old_render_texture(cam_3d->m_target_texture);
  EXPECT_EQ(cam_3d->m_target_texture, nullptr);
}

TEST_F(targets, originals_are_named_exactly) {
  engine::render_texture t{4, 4};
  // A trailing blank or a capital letter is enough to make a name not original.
  for (auto [name, original] : {std::pair{"3d_low", true}, {"2d_low", true}, {"3d_low ", false}, {"3D_low", false},
                                {"", false}}) {
    t.set_name(name);
    EXPECT_EQ(help_lib::render_texture_is_original(t), original) << name;
  }
}

// Reads a rendered target's red values.
std::set<int> reds(engine::render_texture& t) {
  // A set keeps each value once, so its size is the number of different reds: 1 for a flat
  // picture. Pixels take four values each, red first.
  std::set<int> out;
  const auto& px = t.read_back();
  for (std::size_t i = 0; i < px.size(); i += 4) out.insert(px[i]);
  return out;
}

TEST(dither_effect, the_camera_picture_passes_through_the_dither_when_enabled) {
  engine::headless_world w({.frame_time = 0.02, .rendering = true, .width = 64, .height = 48});
  engine::render_texture target{32, 32, true};
  auto& cam_object = w.create("3d_camera");
  auto* cam = cam_object.add_component<engine::camera>();
  cam->m_target_texture = &target;
  // A colour exactly on a level would leave nothing to mix and stay flat with the effect on as
  // well.
  cam->m_background = {0.51f, 0.51f, 0.51f, 1.0f};  // between two of the 32 levels
  auto* effect = cam_object.add_component<pellimor::dither_effect>();
  EXPECT_EQ(help_lib::get_dither_effect(), effect);

  // The frame without the effect comes first as a control: it shows that the second shade comes
  // from the dither and not from the scene.
  effect->set_enabled(false);
  w.step();
  EXPECT_EQ(reds(target).size(), 1u);  // a flat colour

  effect->set_enabled(true);
  w.step();
  EXPECT_GE(reds(target).size(), 2u);  // the ordered pattern of the two nearest levels
}

}  // namespace
