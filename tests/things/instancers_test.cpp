/*
 * Runs the worm and fang instancers in a live level and measures what they make against the engine
 * clock. Worms are watched from outside: the tests count those in the world after every step and
 * note the time whenever the count has grown, so a time is only as fine as one step. The fang test
 * reads the instancer's own clone instead, and finds the blood by looking at the colon's vertex
 * colours round the bite.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "colon/colon.hpp"
#include "platform/core/time.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/scene/transform.hpp"
#include "platform/scene/world.hpp"
#include "things/fang_instancer.hpp"
#include "things/thing.hpp"
#include "things/worm.hpp"
#include "things/worm_instancer.hpp"
#include "things_fixture.hpp"

namespace {

using engine::vec3;
using nlohmann::json;

std::vector<pellimor::worm*> worms() { return engine::world::instance().find_objects_of_type<pellimor::worm>(); }

// When each worm of a stream appeared, seconds after the stream started.
std::vector<double> stream_times(test::things_level& level, double seconds,
                                 const std::function<void()>& begin) {
  // Returns seconds counted from just before begin() runs, one entry per new worm. Two worms first
  // seen after the same step get the same time.
  std::vector<double> times;
  const double t0 = engine::time::now();
  // Worms left from an earlier stream are counted before begin(), so a second call in the same
  // level times only its own. The count is taken as never falling: a worm destroyed meanwhile
  // would hide a new one.
  std::size_t seen = worms().size();
  begin();
  // Worms made inside begin() itself are entered as exactly 0.0, before any step has moved the
  // clock.
  for (std::size_t n = worms().size(); seen < n; ++seen) times.push_back(0.0);
  while (engine::time::now() - t0 < seconds) {
    level.step();
    const std::size_t n = worms().size();
    for (; seen < n; ++seen) times.push_back(engine::time::now() - t0);
  }
  return times;
}

pellimor::worm_instancer& spawner(test::things_level& level, const vec3& at) {
  auto& o = level.make_json({{"name", "mouth_worm_instancer"},
                             {"position", {at.x, at.y, at.z}},
                             {"rotation", {90, 0, 0}},  // up along +z
                             {"components", json::array({{{"type", "worm_instancer"}, {"m_prefab", "gameobjects/things/worm"}}})}});
  return *o.get_component<pellimor::worm_instancer>();
}

TEST(worm_instancer, emit_throws_a_worm_at_once_then_one_every_third_of_a_second) {
  test::things_level level;
  level.floor();
  auto& w = spawner(level, vec3(0, 1, 0));
  auto& caller = level.make_json({{"name", "boss"}});
  level.step();
  // A bare component is enough here, as it only hosts the routine that emit() returns.
  auto* owner = caller.add_component<engine::component>();
  // Thirteen worms need twelve waits of at most 0.333 s plus one 0.02 s step, about 4.24 s, so
  // five seconds holds them all and would show an extra one.
  const auto times = stream_times(level, 5.0, [&] { owner->start_routine(w.emit(13)); });
  // The first at once; each wait of a third of a second ends on the first frame after it.
  ASSERT_EQ(times.size(), 13u);
  EXPECT_EQ(times[0], 0.0);
  for (std::size_t i = 1; i < times.size(); ++i) {
    EXPECT_GE(times[i] - times[i - 1], 0.333 - 1e-6) << i;
    EXPECT_LE(times[i] - times[i - 1], 0.333 + test::things_level::c_step + 1e-6) << i;
  }
  // Each torn loose at once.
  for (auto* m : worms()) EXPECT_TRUE(m->m_is_plucked);
  const auto none = stream_times(level, 1.0, [&] { owner->start_routine(w.emit(0)); });
  EXPECT_TRUE(none.empty());
}

TEST(worm_instancer, a_paced_stream_waits_its_delay_then_throws_hard_at_that_pace) {
  test::things_level level;
  auto& w = spawner(level, vec3(0, 1, 0));
  level.step();
  std::vector<float> speeds;
  std::size_t seen = 0;
  const double t0 = engine::time::now();
  w.emit_array(2, 4);
  std::vector<double> times;
  // The fourth worm is due by 6.48 s and a fifth would be by 8.1 s, so running to 8.5 s also
  // proves the stream stops at four.
  while (engine::time::now() - t0 < 8.5) {
    level.step();
    auto all = worms();
    // Reading all[seen] relies on new worms being listed after the old ones. The speed is taken on
    // the step a worm is first seen, before gravity has changed it much.
    for (; seen < all.size(); ++seen) {
      times.push_back(engine::time::now() - t0);
      speeds.push_back(glm::length(all[seen]->m_rigidbody->velocity()));
    }
  }
  ASSERT_EQ(times.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    // Each wait may overrun by up to a step and the lateness adds up: the fourth worm may come
    // between 6.4 and 6.48 s.
    EXPECT_GE(times[i], 1.6 * static_cast<double>(i + 1) - 1e-6) << i;
    EXPECT_LE(times[i], (1.6 + test::things_level::c_step) * static_cast<double>(i + 1) + 1e-6) << i;
  }
  // Force 8 is a velocity change of 8 along the throw (a step of gravity since).
  for (float s : speeds) EXPECT_NEAR(s, 8.0f, 0.3f);
  EXPECT_FLOAT_EQ(pellimor::worm_instancer::m_delays[2].seconds, 1.6f);
}

TEST(fang_instancer, prepares_a_hidden_fang_after_half_a_second_and_shows_it_with_blood) {
  test::things_level level;
  level.colon_tube();
  auto& o = level.make_json({{"name", "fang_bite_0"},
                             {"position", {0, -1.45, 2}},
                             {"rotation", {0, 0, 20}},
                             {"components", json::array({{{"type", "fang_instancer"}, {"m_fang_pf", "gameobjects/things/fang"}}})}});
  auto& f = *o.get_component<pellimor::fang_instancer>();
  // The two runs end at 0.46 and 0.56 s, on either side of the half second.
  level.world.step_seconds(0.46);
  EXPECT_EQ(f.m_clone, nullptr);
  level.world.step_seconds(0.1);
  ASSERT_NE(f.m_clone, nullptr);
  EXPECT_FALSE(f.m_clone->active_self());
  auto* fang = f.m_clone->get_component<pellimor::thing>();
  ASSERT_NE(fang, nullptr);
  EXPECT_EQ(fang->m_thing_type, pellimor::thing_type::fang);
  EXPECT_NEAR(glm::length(fang->m_start_position - vec3(0, -1.45f, 2)), 0.0f, 1e-5f);
  EXPECT_GT(glm::dot(f.m_clone->transform().rotation(), o.transform().rotation()), 0.9999f);

  auto* c = pellimor::colon::s_instance;
  ASSERT_NE(c, nullptr);
  // Counts wall vertices within 0.9 of the bite with almost no green left, which is how blood
  // shows in the colours.
  auto red_near = [&] {
    int n = 0;
    for (std::size_t i = 0; i < c->m_input_vertices.size(); ++i)
      if (glm::length(c->m_input_vertices[i] - vec3(0, -1.45f, 2)) < 0.9f && c->m_output_colours[i].g < 0.05f) ++n;
    return n;
  };
  // None may be red while the fang is only prepared, so the red found later comes from show().
  EXPECT_EQ(red_near(), 0);
  f.show();
  level.step(3);
  EXPECT_TRUE(f.m_clone->active_self());
  EXPECT_GT(red_near(), 4);
  // Shown, the fang is an ordinary pluckable ailment with its own fountain ready.
  EXPECT_NE(fang->m_blood_fountain, nullptr);
  fang->start_pluck(vec3(0, 1, 0), 1.0f, 2.0f);
  EXPECT_FALSE(fang->m_rigidbody->is_kinematic());
  // Shown again, the same fang comes back.
  auto* same = f.m_clone;
  // The pointer was kept first, so a second clone made by show() would be noticed.
  f.m_clone->set_active(false);
  f.show();
  EXPECT_EQ(f.m_clone, same);
  EXPECT_TRUE(same->active_self());
}

}  // namespace
