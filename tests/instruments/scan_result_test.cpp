// The scan result screen: the model of the scanned kind grows and turns, the panel ignores taps
// for 0.75 s, a tap then resumes play, and a polyp's result moves the hints on to cutting.
#include <vector>

#include <gtest/gtest.h>

#include "flow/level_controller.hpp"
#include "frame/help_lib.hpp"
#include "instruments_fixture.hpp"
#include "menus/hint_link.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/ui/text.hpp"
#include "story/scan_result.hpp"
#include "story/scan_result_controller.hpp"
#include "story/scan_result_ui.hpp"

namespace {

using pellimor::level_controller;
using pellimor::scan_result_controller;
using pellimor::scan_result_ui;

// Records the hint indices in the order they are shown and ignores the other calls, so a test can
// check both which hints appeared and that none did.
class hint_log : public pellimor::hint_link::listener {
 public:
  std::vector<int> shown;
  void show_ui(int index) override { shown.push_back(index); }
  void hide_visible_uis(int) override {}
  void hint_is_used(int) override {}
  void on_flush() override {}
};

class scan_result_test : public ::testing::Test {
 protected:
  void SetUp() override {
    // Additive loading keeps the instrument level, built earlier as a member, alive beside the
    // result scene. The controller and panel are fetched after two frames.
    engine::scene_manager::load_scene_now("scan_result_scene", engine::load_scene_mode::additive);
    level.step(2);
    controller = pellimor::scan_result_controller::get();
    ui = pellimor::scan_result_ui::get();
    ASSERT_NE(controller, nullptr);
    ASSERT_NE(ui, nullptr);
    pellimor::hint_link::set_listener(&hints);
  }
  // The listener is a global pointer to a member of this fixture, so it must be cleared before the
  // fixture is destroyed.
  void TearDown() override { pellimor::hint_link::set_listener(nullptr); }
  // What the scanner does when a scan completes.
  void show(int kind) {
    // The model is chosen before its controller is activated, and the text is set before the panel
    // appears. Play is put into the wait state last, which is the state a closing tap must undo.
    controller->prepare_scan_result(kind);
    controller->game_object().set_active(true);
    ui->display_text(kind);
    ui->game_object().set_active(true);
    ui->play_sound();
    level.lc->wait_for_panel();
  }

  test::instrument_level level;
  scan_result_controller* controller = nullptr;
  scan_result_ui* ui = nullptr;
  hint_log hints;
};

TEST_F(scan_result_test, every_kind_has_its_model_and_starts_hidden) {
  ASSERT_EQ(controller->m_scan_results.size(), 45u);
  for (std::size_t i = 0; i < 45; ++i) {
    ASSERT_NE(controller->m_scan_results[i], nullptr) << i;
    // The list is indexed directly by kind, so the entry at position i has to describe kind i. An
    // entry out of place would show the wrong model.
    EXPECT_EQ(static_cast<std::size_t>(controller->m_scan_results[i]->m_thing_type), i);
    EXPECT_FALSE(controller->m_scan_results[i]->m_go->active_self());
    EXPECT_EQ(controller->m_scan_results[i]->m_go->layer(), 9);
  }
  EXPECT_FALSE(controller->game_object().active_self());
  EXPECT_FALSE(ui->game_object().active_self());
}

TEST_F(scan_result_test, the_model_of_the_kind_grows_to_full_size_in_four_tenths_of_a_second) {
  show(12);  // a coin
  auto* coin = controller->m_scan_results[12];
  EXPECT_TRUE(coin->m_go->active_self());
  EXPECT_FALSE(controller->m_scan_results[1]->m_go->active_self());
  level.step(10);  // 0.2 s
  // 0.2 s of the 0.4 s growth should give half the starting scale. The tolerance allows for about
  // one frame of difference.
  EXPECT_NEAR(coin->m_tr->local_scale().x, 0.5f * coin->m_starting_scale.x, 0.03f);
  level.step(15);
  // By now 0.5 s have passed, so the exact match also shows that growth stops at full size and
  // does not overshoot.
  EXPECT_FLOAT_EQ(coin->m_tr->local_scale().x, coin->m_starting_scale.x);
  EXPECT_NE(ui->m_text->get_text(), "");
}

TEST_F(scan_result_test, taps_in_the_first_three_quarters_of_a_second_are_ignored) {
  show(12);
  // The first tap is handled by 0.44 s, inside the ignored period. Sixteen more frames bring the
  // total to 0.76 s, just past 0.75 s, where the second tap counts.
  level.step(20);  // 0.4 s
  level.tap();
  level.step(2);
  EXPECT_TRUE(ui->game_object().active_self());
  EXPECT_FALSE(ui->m_continue->enabled());
  EXPECT_EQ(level.lc->game_state(), level_controller::c_wait_state);
  level.step(16);  // past 0.75 s: the continue line shows
  EXPECT_TRUE(ui->m_continue->enabled());
  level.tap();
  level.step(2);
  EXPECT_FALSE(ui->game_object().active_self());
  EXPECT_FALSE(controller->game_object().active_self());
  // The model must be hidden along with the panel, or it would still be showing when another
  // kind's result opens.
  EXPECT_FALSE(controller->m_scan_results[12]->m_go->active_self());
  EXPECT_EQ(level.lc->game_state(), level_controller::c_play_state);
  // A coin's result leaves the hints alone, unlike the polyp's in the next test.
  EXPECT_TRUE(hints.shown.empty());
}

TEST_F(scan_result_test, closing_a_polyp_result_shows_the_cutting_hint) {
  show(1);
  // 40 frames make 0.8 s, so the tap falls after the ignored period.
  level.step(40);
  level.tap();
  level.step(2);
  // Comparing the whole list checks that hint 1 was shown exactly once and no other hint came with
  // it.
  EXPECT_EQ(hints.shown, std::vector<int>{1});
}

}  // namespace
