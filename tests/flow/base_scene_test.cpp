// The real "level_base_scene": everything the level controller and the endoscope look up is
// there, the two low-resolution targets have their heights, and the touch layout is wired.
#include <gtest/gtest.h>

#include "flow/level_controller.hpp"
#include "level_fixture.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/render_texture.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/raw_image.hpp"
#include "view/gameplay_camera.hpp"

using pellimor::level_controller;

namespace {

class base_scene : public test::level_fixture {
 protected:
  // Loads the real scene in place of the fixture's load_level, so no noting instruments exist
  // here. The three steps let the scene and its controller come up. A failed assertion in SetUp
  // makes gtest skip the test body, so the tests may use lc unchecked.
  void SetUp() override {
    level_fixture::SetUp();
    engine::scene_manager::load_scene_now("level_base_scene");
    w.step(3);
    lc = level_controller::get();
    ASSERT_NE(lc, nullptr);
  }
};

TEST_F(base_scene, the_controller_finds_its_cameras_and_pictures_at_their_heights) {
  // The pointers are asserted, not expected, because the lines below go through them.
  ASSERT_NE(lc->m_cam_3d, nullptr);
  ASSERT_NE(lc->m_cam_2d, nullptr);
  ASSERT_NE(lc->m_raw_image_3d, nullptr);
  ASSERT_NE(lc->m_raw_image_2d, nullptr);
  ASSERT_NE(lc->m_cam_3d->m_target_texture, nullptr);
  ASSERT_NE(lc->m_cam_2d->m_target_texture, nullptr);
  EXPECT_EQ(lc->m_cam_3d->m_target_texture->height(), 480);
  EXPECT_EQ(lc->m_cam_2d->m_target_texture->height(), 576);
  // 480 * 1280 / 720 is 853.33, cut to a whole 853 pixels.
  EXPECT_EQ(lc->m_cam_3d->m_target_texture->width(), 853) << "the 1280 x 720 window's aspect";
  EXPECT_EQ(lc->m_raw_image_3d->get_texture(), lc->m_cam_3d->m_target_texture);
  EXPECT_EQ(lc->m_raw_image_2d->get_texture(), lc->m_cam_2d->m_target_texture);
  // Three steps are 0.06 s, far short of the five-second fade.
  EXPECT_EQ(lc->game_state(), level_controller::c_fade_in_state);
}

TEST_F(base_scene, the_endoscope_reads_the_touch_layout) {
  auto* cam = pellimor::gameplay_camera::get();
  ASSERT_NE(cam, nullptr);
  EXPECT_TRUE(cam->b_useMobile);
  EXPECT_NE(cam->c_joystickCom, nullptr);
  EXPECT_NE(cam->c_upBtn, nullptr);
  EXPECT_NE(cam->c_downBtn, nullptr);
  EXPECT_NE(cam->c_inputSlideImage, nullptr);
  EXPECT_NE(cam->m_rigidbody, nullptr);
}

TEST_F(base_scene, each_instrument_button_requests_its_instrument) {
  // Number 0 is the empty hand, 1 to 5 the instruments. No frame runs between the press and the
  // check, so the button has to record its request directly, and it does so even though the
  // controller is still fading in.
  for (int i = 0; i <= 5; ++i) {
    auto* o = engine::world::instance().find("/touch_canvas/weapons/weapon_" + std::to_string(i));
    ASSERT_NE(o, nullptr) << i;
    o->get_component<engine::ui::button>()->press();
    EXPECT_EQ(lc->m_next_instrument, i);
  }
}

}  // namespace
