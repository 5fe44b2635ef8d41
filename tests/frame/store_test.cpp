/*
 * Checks the achievement calls against a store client that records what it is asked to do. Tests
 * connect, unlock or clear, then compare the recorded calls and the achievements.json file in the
 * world's data folder. The client's state is shared by the whole process, so the fixture resets it
 * around each test.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "frame/achievements.hpp"
#include "frame/help_lib.hpp"
#include "platform/app/headless_world.hpp"
#include "platform/app/launch_options.hpp"
#include "platform/display/display.hpp"
#include "platform/store/store_client.hpp"

namespace help_lib = pellimor::help_lib;
namespace store = engine::store;

namespace {

struct achievements : ::testing::Test {
  engine::headless_world w;
  void SetUp() override { store::control::reset(); }
  // Disconnects before the reset, so that neither the connected flag nor recorded calls carry over
  // into the next test.
  void TearDown() override {
    help_lib::try_disconnect_store();
    store::control::reset();
  }
  std::filesystem::path file() const { return std::filesystem::path(w.data_dir()) / "achievements.json"; }
  nlohmann::json saved() const {
    std::ifstream in(file());
    // With exceptions off, a missing or damaged file gives a discarded value instead of throwing.
    return nlohmann::json::parse(in, nullptr, false);
  }
  // Matches the whole text of a call, so count("store") does not include "set ACH_OOPS".
  long count(const std::string& call) const {
    const auto& c = store::control::calls();
    return std::count(c.begin(), c.end(), call);
  }
};

TEST_F(achievements, a_desktop_client_is_there_unless_switched_off) {
  EXPECT_TRUE(store::client_present());
  auto o = engine::current_launch();
  // The key is what switches the client off. The options are copied, changed and set again as a
  // whole.
  o.extra["--no-store"] = "";
  engine::set_current_launch(o);
  EXPECT_FALSE(store::client_present());
  help_lib::try_connect_store();
  EXPECT_FALSE(help_lib::s_store_connected);
}

TEST_F(achievements, unlocking_triggers_and_stores_once) {
  help_lib::try_connect_store();
  ASSERT_TRUE(help_lib::s_store_connected);
  EXPECT_EQ(count("init " + std::to_string(help_lib::s_store_app_id) + " async"), 1);
  help_lib::try_unlock_achievement(help_lib::s_ach_oops);
  // The repeat must reach the client neither as a set nor as a store, hence the counts of 1 below.
  help_lib::try_unlock_achievement(help_lib::s_ach_oops);
  EXPECT_EQ(count("set ACH_OOPS"), 1);
  EXPECT_EQ(count("store"), 1);
  EXPECT_EQ(saved()["achievements"]["ACH_OOPS"], true);

  // A later session finds it achieved already.
  help_lib::try_disconnect_store();
  EXPECT_FALSE(help_lib::s_store_connected);
  // Clears only the list of calls, not what was achieved, so a set counted below could only come
  // from the second session.
  store::control::clear_calls();
  help_lib::try_connect_store();
  help_lib::try_unlock_achievement(help_lib::s_ach_oops);
  EXPECT_EQ(count("set ACH_OOPS"), 0);
}

TEST_F(achievements, clearing_touches_only_achieved_ones) {
  help_lib::try_connect_store();
  help_lib::try_unlock_achievement(help_lib::s_ach_scanners);
  store::control::clear_calls();
  help_lib::try_clear_all_achievements();
  // Compares the complete list: one call for the one achieved entry, and none for the others.
  EXPECT_EQ(store::control::calls(), (std::vector<std::string>{"clear ACH_SCANNERS"}));
  // Starts as true, so the false below must have been written by the query.
  bool achieved = true;
  ASSERT_TRUE(store::get_achievement("ACH_SCANNERS", achieved));
  EXPECT_FALSE(achieved);
}

TEST_F(achievements, without_a_client_every_call_does_nothing) {
  // Must come before the connection attempt. After that even the direct calls may record nothing
  // and create no file.
  store::control::set_present(false);
  help_lib::try_connect_store();
  EXPECT_FALSE(help_lib::s_store_connected);
  help_lib::try_unlock_achievement(help_lib::s_ach_good_end);
  help_lib::try_clear_achievement(help_lib::s_ach_good_end);
  help_lib::try_clear_all_achievements();
  help_lib::try_disconnect_store();
  EXPECT_TRUE(store::control::calls().empty());
  EXPECT_FALSE(std::filesystem::exists(file()));
}

TEST_F(achievements, a_damaged_record_counts_as_nothing_achieved) {
  // Cut off before its closing brackets, so the name in it must not count as achieved. The unlock
  // then replaces the file with one that parses.
  std::ofstream(file()) << "{\"achievements\": [\"ACH_OOPS\"";
  help_lib::try_connect_store();
  help_lib::try_unlock_achievement(help_lib::s_ach_oops);
  EXPECT_EQ(count("set ACH_OOPS"), 1);
  EXPECT_EQ(saved()["achievements"]["ACH_OOPS"], true);
}

TEST_F(achievements, shutting_down_the_game_stops_the_client_and_quits) {
  help_lib::try_connect_store();
  help_lib::shutdown_game();
  EXPECT_FALSE(help_lib::s_store_connected);
  EXPECT_EQ(count("shutdown"), 1);
  // Quitting is only a request that the display keeps, so the test can go on and check it.
  EXPECT_TRUE(engine::display::quit_requested());
}

}  // namespace
