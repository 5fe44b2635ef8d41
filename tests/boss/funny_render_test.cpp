// Draws the monster's development scenes through the real GL path: the charge, the roar, the
// bite marks left on the wall, the fight's pain, a destroyed eye, a stand further on and the
// death. The frames are written as PNG (into $PELLIMOR_BOSS_SHOTS, else the test's data folder)
// for a look.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "boss/funny_5_2.hpp"
#include "boss/funny_5_3.hpp"
#include "platform/app/headless_world.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/graphics.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/scene/transform.hpp"
#include "platform/scene/world.hpp"

namespace {

using engine::vec3;

// Pixels are four bytes each, row after row with no padding; both counts index px on that layout,
// and w and h stay zero until a capture fills them.
struct frame {
  std::vector<std::uint8_t> px;
  int w = 0, h = 0;
  // Pixels of the monster's greasepaint and gloves: bright and nearly grey.
  int pale() const {
    int n = 0;
    for (std::size_t i = 0; i + 3 < px.size(); i += 4) {
      const int r = px[i], g = px[i + 1], b = px[i + 2];
      // The limit on r - b keeps bright flesh out: 200, 180, 150 differs by 50 and counts, while
      // 230, 150, 125 differs by 105 and does not.
      if (r > 150 && g > 140 && b > 120 && r - b < 70) ++n;
    }
    return n;
  }
  // Strongly red pixels in the left third of the picture (the wall the first bite lands on).
  int red_left() const {
    int n = 0;
    // At a width of 640 the integer division gives columns 0 to 212.
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w / 3; ++x) {
        const std::size_t i = (static_cast<std::size_t>(y) * w + x) * 4;
        if (px[i] > 120 && px[i + 1] < 30) ++n;
      }
    return n;
  }
};

// The folder is settled once, at construction, and made if absent, so take() can write straight
// into it.
struct shots {
  std::filesystem::path dir;
  explicit shots(const engine::headless_world& w) {
    const char* env = std::getenv("PELLIMOR_BOSS_SHOTS");
    dir = env ? std::filesystem::path(env) : std::filesystem::path(w.data_dir());
    std::filesystem::create_directories(dir);
  }
  frame take(const std::string& name) const {
    frame f;
    f.px = engine::graphics::capture_window(&f.w, &f.h);
    engine::graphics::save_window_png((dir / (name + ".png")).string());
    std::printf("[ shot ] %s\n", (dir / (name + ".png")).string().c_str());
    return f;
  }
};

template <class T> T& find(const char* path) {
  auto* o = engine::world::instance().find(path);
  EXPECT_NE(o, nullptr) << path;
  return *o->get_component<T>();
}

TEST(funny_render, the_chase_shows_the_monster_charging_roaring_and_its_bite_on_the_wall) {
  engine::headless_world w{{.frame_time = 1.0 / 30.0, .rendering = true, .width = 640, .height = 360}};
  const shots s(w);
  w.load_scene("dev_boss_scene");
  auto& f = find<pellimor::funny_5_2>("/funny");
  w.step(6);
  const frame empty = s.take("funny_0_waiting");
  // The frame limit, 20 seconds here, ends the loop even if the charge never does, so the test
  // fails on its pictures instead of hanging.
  for (int i = 0; i < 600 && f.m_state == 0; ++i) w.step();
  w.step(8);
  const frame roar = s.take("funny_1_roar");
  for (int i = 0; i < 300 && f.m_state == 1; ++i) w.step();
  w.step(40);
  const frame bitten = s.take("funny_2_bite_marks");
  // Both counts are measured against the waiting picture, so scenery that passes for pale or red
  // cancels out.
  EXPECT_GT(roar.pale(), empty.pale() + 2000);
  EXPECT_GT(bitten.red_left(), empty.red_left() + 200);
  // The test starts the flee itself by setting the state, then allows it five seconds.
  f.m_state = 4;
  w.step(150);
  const frame fled = s.take("funny_3_fled");
  EXPECT_LT(fled.pale(), roar.pale() / 4);
}

TEST(funny_render, the_fight_shows_pain_a_destroyed_eye_each_stand_and_the_death) {
  engine::headless_world w{{.frame_time = 1.0 / 30.0, .rendering = true, .width = 640, .height = 360}};
  const shots s(w);
  w.load_scene("dev_boss_fight_scene");
  auto& f = find<pellimor::funny_5_3>("/funny");
  auto* cam = engine::world::instance().find("/3d_camera");
  ASSERT_NE(cam, nullptr);
  // Only the position changes: the camera keeps its rotation and stays 6.5 units from the body on
  // the -z side as the monster backs away along +z.
  auto follow = [&] { cam->transform().set_position(f.m_rigidbody->position() + vec3(0, 0.3f, -6.5f)); };
  // Gives damage once per frame, working out the point afresh so it follows the monster. A null
  // transform aims at the body below the eyes.
  auto hurt = [&](const engine::transform* at, double seconds, bool keep_up) {
    for (double t = 0; t < seconds; t += w.frame_time()) {
      f.on_damaged(at ? at->position() + vec3(0, 0, -0.3f) : f.m_rigidbody->position() + vec3(0, -0.9f, -1.4f));
      w.step();
      if (keep_up) follow();
    }
  };
  w.step(10);
  const frame calm = s.take("funny_4_chewing");
  hurt(nullptr, 1.0, false);
  s.take("funny_5_pain");
  // A target holds 3.4 and loses about 1 per second, so 3.5 seconds finishes it; the few frames
  // left over fall in the retreat, where damage does nothing.
  hurt(f.m_left_eye_tr, 3.5, false);
  w.step(6);
  const frame eye = s.take("funny_6_left_eye_destroyed");
  EXPECT_EQ(f.m_state, pellimor::funny_5_3::c_first_retreat);
  for (int i = 0; i < 600 && f.m_state != pellimor::funny_5_3::c_second_stand; ++i) {
    w.step();
    follow();
  }
  w.step(30);
  s.take("funny_7_second_stand");
  hurt(f.m_right_eye_tr, 3.5, true);
  for (int i = 0; i < 600 && f.m_state != pellimor::funny_5_3::c_third_stand; ++i) {
    w.step();
    follow();
  }
  w.step(20);
  s.take("funny_8_third_stand_roaring");
  hurt(nullptr, 3.5, true);
  for (int i = 0; i < 600 && f.m_state != pellimor::funny_5_3::c_last_stand; ++i) {
    w.step();
    follow();
  }
  // Both eyes and the face are gone by now, so the same aim wears down the final stage and starts
  // the death.
  hurt(nullptr, 3.5, true);
  EXPECT_EQ(f.m_state, pellimor::funny_5_3::c_dying);
  w.step(45);
  const frame dying = s.take("funny_9_dying");
  for (int i = 0; i < 900 && f.m_state != pellimor::funny_5_3::c_dead; ++i) w.step();
  w.step(10);
  const frame dead = s.take("funny_10_dissolved");
  // A floor on the calm picture proves the monster was in view; without it the comparison below
  // could pass on an empty scene.
  EXPECT_GT(calm.pale(), 4000);
  EXPECT_LT(dead.pale(), calm.pale() / 5);
  (void)eye;
  (void)dying;
}

}  // namespace
