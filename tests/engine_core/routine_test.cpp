/*
 * Checks coroutine routines and delayed calls on a component, with a clock that moves only when
 * the test steps the world. The component writes to its log before and after each wait, and the
 * tests compare that log, or a counter, with the number of frames stepped. Starting a routine runs
 * it up to its first wait; later steps resume it, and a nested routine hands control back to the
 * one awaiting it. Several tests end by checking that the world holds no routine any more.
 */
#include <gtest/gtest.h>

#include "platform/app/headless_world.hpp"
#include "platform/core/time.hpp"
#include "platform/scene/world.hpp"

namespace {
using engine::routine;

struct host : engine::component {
  std::vector<std::string> log;
  routine waits(float seconds) {
    log.push_back("begin");
    co_await engine::wait_seconds{seconds};
    log.push_back("after " + std::to_string(engine::time::frame_count()));
  }
  routine inner() {
    log.push_back("inner begin");
    co_await engine::next_frame{};
    log.push_back("inner end");
  }
  routine outer() {
    co_await inner();
    log.push_back("outer end");
  }
  // The counter is taken by reference and that reference lives in the coroutine frame, so the
  // caller's variable has to outlive the routine.
  routine at_once(int& count) {
    ++count;
    co_return;
  }
  // Many nested routines that finish without waiting, then three levels that wait.
  routine many_at_once(int& count, int times) {
    for (int i = 0; i < times; ++i) co_await at_once(count);
    log.push_back("all done at once");
  }
  // Each level waits once more after its "leave" line, so the level above goes on one frame later
  // and not in the same step.
  routine level(int depth) {
    log.push_back("enter " + std::to_string(depth));
    if (depth < 3)
      co_await level(depth + 1);
    else
      co_await engine::next_frame{};
    log.push_back("leave " + std::to_string(depth));
    co_await engine::next_frame{};
  }
  routine looping_waits(int& rounds) {
    for (int i = 0; i < 3; ++i) {
      co_await inner();
      ++rounds;
    }
  }
  bool flag = false;
  routine until() {
    // The lambda captures the component, not the flag's value, so a change made after the start is
    // seen.
    co_await engine::wait_until{[this] { return flag; }};
    log.push_back("flag seen");
  }
};

struct routines : ::testing::Test {
  // Declaration order matters: the world has to exist before the object and its component are made
  // in it.
  engine::headless_world w{{.frame_time = 0.1}};
  engine::scene_object& o = w.create("host");
  host* h = o.add_component<host>();
};

TEST_F(routines, runs_at_once_to_its_first_wait) {
  h->start_routine(h->waits(0.25f));
  EXPECT_EQ(h->log, (std::vector<std::string>{"begin"}));
}

struct wait_case {
  float seconds;
  int resume_frame;  // frame_count() when it resumes, with 0.1 s frames
};
class routine_waits : public routines, public ::testing::WithParamInterface<wait_case> {};

// The start is at t = 0.1. A wait of 0.25 is due at 0.35 and resumes in the first frame at or past
// that, frame 4 at t = 0.4. Waits of 0.1, 0.3 and 0.5 fall due right on a frame and must not slip
// to the next; a wait of 0 still takes one frame. The six further steps reach frame 7, past the
// latest row.
TEST_P(routine_waits, resumes_when_the_clock_has_passed) {
  w.step();  // frame 1 at t = 0.1
  h->start_routine(h->waits(GetParam().seconds));
  w.step(6);
  ASSERT_EQ(h->log.size(), 2u);
  EXPECT_EQ(h->log[1], "after " + std::to_string(GetParam().resume_frame));
}
INSTANTIATE_TEST_SUITE_P(table, routine_waits,
                         ::testing::Values(wait_case{0.0f, 2}, wait_case{0.1f, 2}, wait_case{0.25f, 4},
                                           wait_case{0.3f, 4}, wait_case{0.5f, 6}));

TEST_F(routines, nested_routine_finishes_before_its_caller_goes_on) {
  h->start_routine(h->outer());
  EXPECT_EQ(h->log, (std::vector<std::string>{"inner begin"}));
  w.step();
  EXPECT_EQ(h->log, (std::vector<std::string>{"inner begin", "inner end", "outer end"}));
}

TEST_F(routines, nested_routines_hand_back_in_order_without_growing_the_stack) {
  // A million nested routines that finish at once would overflow a stack that grew with each.
  int count = 0;
  h->start_routine(h->many_at_once(count, 1'000'000));
  EXPECT_EQ(count, 1'000'000);
  EXPECT_EQ(h->log, (std::vector<std::string>{"all done at once"}));

  h->log.clear();
  h->start_routine(h->level(1));
  EXPECT_EQ(h->log, (std::vector<std::string>{"enter 1", "enter 2", "enter 3"}));
  w.step();
  EXPECT_EQ(h->log, (std::vector<std::string>{"enter 1", "enter 2", "enter 3", "leave 3"}));
  w.step();
  EXPECT_EQ(h->log, (std::vector<std::string>{"enter 1", "enter 2", "enter 3", "leave 3", "leave 2"}));
  // The first of these steps lets level 1 write its line, the second ends its last wait.
  w.step(2);
  EXPECT_EQ(h->log.back(), "leave 1");
  w.step();
  EXPECT_EQ(engine::world::instance().routines().count(), 0u);

  int rounds = 0;
  h->log.clear();
  h->start_routine(h->looping_waits(rounds));
  // Each step ends one inner routine and begins the next within the same step, so three steps make
  // three rounds with two log lines each.
  w.step(3);
  EXPECT_EQ(rounds, 3);
  EXPECT_EQ(h->log.size(), 6u);
  EXPECT_EQ(engine::world::instance().routines().count(), 0u);
}

TEST_F(routines, wait_until_checks_every_frame) {
  h->start_routine(h->until());
  w.step(3);
  EXPECT_TRUE(h->log.empty());
  h->flag = true;
  w.step();
  EXPECT_EQ(h->log, (std::vector<std::string>{"flag seen"}));
}

// Deactivating drops the pending wait and call for good: both were due at 0.2 s, and five more
// frames after reactivation bring neither back.
TEST_F(routines, deactivation_stops_routines_and_invokes) {
  h->start_routine(h->waits(0.2f));
  int calls = 0;
  h->invoke([&] { ++calls; }, 0.2f);
  o.set_active(false);
  w.step(5);
  o.set_active(true);
  w.step(5);
  EXPECT_EQ(h->log, (std::vector<std::string>{"begin"}));
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(engine::world::instance().routines().count(), 0u);
}

TEST_F(routines, invoke_and_invoke_repeating_follow_the_clock) {
  int once = 0, repeated = 0;
  h->invoke([&] { ++once; }, 0.3f);
  h->invoke_repeating([&] { ++repeated; }, 0.1f, 0.2f);
  w.step(10);  // t = 1.0: repeated at 0.1, 0.3, 0.5, 0.7, 0.9
  EXPECT_EQ(once, 1);
  EXPECT_EQ(repeated, 5);
  // The single call is done by now; the repeating one alone keeps this true until it is cancelled.
  EXPECT_TRUE(h->is_invoking());
  h->cancel_invoke();
  w.step(5);
  EXPECT_EQ(repeated, 5);
  EXPECT_FALSE(h->is_invoking());
}

TEST_F(routines, a_routine_may_deactivate_its_own_object) {
  struct self_stopper : engine::component {
    int after = 0;
    routine run() {
      co_await engine::next_frame{};
      // This stops the very routine that is running, so its frame must not be freed inside the
      // call. The next wait is never resumed, which leaves the counter at 1.
      game_object().set_active(false);
      ++after;  // the body finishes this resumption; the frame is freed afterwards
      co_await engine::next_frame{};
      ++after;
    }
  };
  auto* s = o.add_component<self_stopper>();
  s->start_routine(s->run());
  w.step(3);
  EXPECT_EQ(s->after, 1);
}

TEST_F(routines, destroyed_component_stops_its_routines) {
  h->start_routine(h->waits(0.2f));
  engine::destroy(o);
  w.step(5);
  // Only the world is asked: h may point at a destroyed component by now.
  EXPECT_EQ(engine::world::instance().routines().count(), 0u);
}

}  // namespace
