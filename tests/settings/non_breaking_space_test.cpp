/*
 * Puts the component next to a text and watches the string change: ordinary spaces turn into
 * U+00A0 once it has started, again after later set_text calls, and no longer after its removal.
 */
#include <gtest/gtest.h>

#include "platform/app/headless_world.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/text.hpp"
#include "settings/NonBreakingSpaceText.hpp"

TEST(non_breaking_space_text, ordinary_spaces_become_no_break_spaces_on_every_change) {
  engine::headless_world w;
  auto& o = w.create("label");
  auto* t = o.add_component<engine::ui::text>();
  t->set_text("set in the scene");
  o.add_component<pellimor::NonBreakingSpaceText>();
  // The text was set before the component existed, so this step lets it convert what is already
  // there.
  w.step();
  EXPECT_EQ(t->get_text(), "set\u00A0in\u00A0the\u00A0scene");

  int calls = 0;
  t->register_dirty_vertices_callback([&] { ++calls; });
  t->set_text("a b");
  EXPECT_EQ(t->get_text(), "a\u00A0b");
  // Our set plus the one the replacement made, which found nothing more to change.
  EXPECT_EQ(calls, 2);

  t->set_text("无空格");
  EXPECT_EQ(t->get_text(), "无空格");
}

TEST(non_breaking_space_text, stops_listening_when_removed) {
  engine::headless_world w;
  auto& o = w.create("label");
  auto* t = o.add_component<engine::ui::text>();
  auto* nb = o.add_component<pellimor::NonBreakingSpaceText>();
  w.step();
  engine::destroy(*nb);
  // Destruction takes effect by the end of this step, so the listener is gone before the next
  // set_text.
  w.step();
  t->set_text("a b");
  EXPECT_EQ(t->get_text(), "a b");
}
