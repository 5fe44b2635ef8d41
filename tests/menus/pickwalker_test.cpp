#include <gtest/gtest.h>

#include <string>

#include "menus/pickwalker.hpp"

using pellimor::pickwalker;

namespace {

pickwalker<std::string> walker(std::vector<bool> locked, int start) {
  std::vector<std::string> items;
  for (std::size_t i = 0; i < locked.size(); ++i) items.push_back(std::string(1, static_cast<char>('A' + i)));
  return pickwalker<std::string>(items, start, locked);
}

TEST(pickwalker, starts_idle_on_the_start_item) {
  auto p = walker({false, false, false}, 1);
  EXPECT_EQ(p.m_index, 1);
  EXPECT_EQ(p.m_current, "B");
  EXPECT_FALSE(p.m_next);
}

struct move_case {
  std::vector<bool> locked;
  int start;
  bool down;
  bool moved;
  int index;
};

class pickwalker_moves : public ::testing::TestWithParam<move_case> {};

TEST_P(pickwalker_moves, skip_locked_items_and_wrap) {
  const auto& c = GetParam();
  auto p = walker(c.locked, c.start);
  const std::string before = p.m_current;
  bool moved = c.down ? p.start_new_pickwalk_down() : p.start_new_pickwalk_up();
  EXPECT_EQ(moved, c.moved);
  EXPECT_EQ(p.m_index, c.index);
  // The fade moves m_current, the start of a move never does.
  EXPECT_EQ(p.m_current, before);
  if (c.moved) {
    ASSERT_TRUE(p.m_next);
    EXPECT_EQ(*p.m_next, std::string(1, static_cast<char>('A' + c.index)));
  } else {
    EXPECT_FALSE(p.m_next);
  }
}

INSTANTIATE_TEST_SUITE_P(
    table, pickwalker_moves,
    ::testing::Values(
        // [A, B locked, C] from C: down wraps to A, up skips B to A.
        move_case{{false, true, false}, 2, true, true, 0},
        move_case{{false, true, false}, 2, false, true, 0},
        // Two unlocked items: either way is the other one.
        move_case{{false, false}, 0, true, true, 1},
        move_case{{false, false}, 0, false, true, 1},
        // Up from the top wraps to the bottom, past locked items at the end.
        move_case{{false, false, true, true}, 0, false, true, 1},
        // One unlocked item, or none: no move at all.
        move_case{{true, false, true}, 1, true, false, 1},
        move_case{{true, false, true}, 1, false, false, 1},
        move_case{{true, true}, 0, true, false, 0}));

TEST(pickwalker, a_forced_locked_item_is_left_by_the_usual_skipping) {
  auto p = walker({false, true, false, true}, 0);
  p.force_current(1);
  EXPECT_EQ(p.m_index, 1);
  EXPECT_EQ(p.m_current, "B");
  EXPECT_TRUE(p.start_new_pickwalk_down());
  EXPECT_EQ(p.m_index, 2);
  p.pickwalk_complete();
  p.force_current(3);
  EXPECT_TRUE(p.start_new_pickwalk_down());
  EXPECT_EQ(p.m_index, 0);
}

TEST(pickwalker, completing_a_move_makes_the_next_item_current) {
  auto p = walker({false, false, false}, 0);
  ASSERT_TRUE(p.start_new_pickwalk_down());
  p.pickwalk_complete();
  EXPECT_EQ(p.m_current, "B");
  EXPECT_FALSE(p.m_next);
  // A forced jump cancels a move under way.
  ASSERT_TRUE(p.start_new_pickwalk_down());
  p.force_current(0);
  EXPECT_EQ(p.m_current, "A");
  EXPECT_FALSE(p.m_next);
}

TEST(pickwalker, locks_changed_later_by_the_menu_are_honoured) {
  auto p = walker({false, false, false}, 0);
  p.m_locked[1] = true;
  ASSERT_TRUE(p.start_new_pickwalk_down());
  EXPECT_EQ(p.m_index, 2);
  p.pickwalk_complete();
  p.m_locked[0] = true;
  EXPECT_FALSE(p.start_new_pickwalk_down());
}

}  // namespace
