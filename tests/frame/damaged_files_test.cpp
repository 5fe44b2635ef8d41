// The player's three files, damaged in every way we know: each is kept aside byte for byte, the
// player is told once where the copy is, the game goes on from the defaults, and the next save
// writes a fresh file next to the copy.
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "frame/persistent_data.hpp"
#include "platform/app/headless_world.hpp"
#include "platform/core/notices.hpp"
#include "platform/io/file_read.hpp"
#include "platform/io/player_files.hpp"
#include "platform/store/store_client.hpp"
#include "settings/game_options.hpp"

using pellimor::game_options;
using pellimor::persistent_data;
namespace fs = std::filesystem;

namespace {

// One way a file can be bad. With unreadable set the bytes are valid JSON, and it is the reading
// itself that is made to fail.
struct damage {
  const char* name;
  std::string bytes;  // what the file holds
  bool unreadable = false;
};

// The row with the NUL gives its length, 21, because a string built from the bare literal would
// stop at the NUL. The oversized row holds as many x's as the limit allows, and the JSON around
// them takes it over.
std::vector<damage> damages() {
  return {
      {"not JSON", "not json at all"},
      {"cut short", "{\"seq\": 3, \"prog0\": [1,"},
      {"nested 100,000 deep", "{\"seq\": 5, \"prog0\": " + std::string(100000, '[') + std::string(100000, ']') + "}"},
      {"a member larger than the limit", "{\"x\": \"" + std::string(engine::io::limits::c_player_file, 'x') + "\"}"},
      {"a NUL byte", std::string("{\"seq\": 1, \"a\": \"x\0\"}", 21)},
      {"empty", ""},
      {"unreadable", "{\"seq\": 7}", true},
  };
}

// How one file is read and saved. Each save first checks that the defaults are in force, then
// returns whether the write succeeded.
struct reader {
  const char* file;
  std::function<void(engine::headless_world&)> read;
  std::function<bool(engine::headless_world&)> save;
};

std::vector<reader> readers() {
  return {
      {"pdata.colon", [](engine::headless_world& w) { w.create("p").add_component<persistent_data>(); },
       [](engine::headless_world& w) {
         auto* pd = w.create("p2").add_component<persistent_data>();
         // The damaged files that name a seq have 3, 5, 1 or 7, so 0 shows that nothing was taken
         // from them.
         EXPECT_EQ(pd->m_seq, 0);
         return pd->write_p_file();
       }},
      {"options.json", [](engine::headless_world&) { game_options::read_options_file(); },
       [](engine::headless_world&) {
         EXPECT_EQ(game_options::s_look_sensitivity, 10);
         return game_options::write_options_file();
       }},
      {"achievements.json",
       [](engine::headless_world&) {
         engine::store::control::reset();
         engine::store::control::set_present(true);
         engine::store::init(480, false);
       },
       [](engine::headless_world&) {
         // Starts as true, so the false expected below has to come from the store.
         bool achieved = true;
         EXPECT_TRUE(engine::store::get_achievement("ACH_OOPS", achieved));
         EXPECT_FALSE(achieved);
         return engine::store::store_stats();
       }},
  };
}

// Finding the text at position 0 makes this a prefix test. The file itself never matches, as its
// name lacks the ".damaged-" part.
std::vector<fs::path> copies_of(const fs::path& p) {
  std::vector<fs::path> out;
  for (const auto& e : fs::directory_iterator(p.parent_path()))
    if (e.path().filename().string().rfind(p.filename().string() + ".damaged-", 0) == 0) out.push_back(e.path());
  return out;
}

// Runs each of the three files through all seven kinds of damage, with a new world and cleared
// notices every time, so that the counts of one belong to that run alone.
TEST(damaged_player_files, are_kept_byte_for_byte_said_once_and_replaced_by_the_defaults) {
  for (const auto& r : readers()) {
    for (const auto& d : damages()) {
      SCOPED_TRACE(std::string(r.file) + ", " + d.name);
      engine::headless_world w;
      engine::notices::control::reset();
      engine::io::control::reset_player_files();
      const fs::path p = fs::path(w.data_dir()) / r.file;
      std::ofstream(p, std::ios::binary) << d.bytes;
      if (d.unreadable) engine::io::control::set_unreadable(p);
      r.read(w);
      // Lifted before the checks, since the rest of the test reads the copy and the fresh file for
      // real.
      engine::io::control::set_unreadable({});
      const auto copies = copies_of(p);
      ASSERT_EQ(copies.size(), 1u);
      // The cap is twice the one used for the fresh file below, to leave room for the oversized
      // case.
      EXPECT_EQ(engine::io::read_file(copies[0], 1 << 21).text, d.bytes) << "the copy is the damaged file";
      ASSERT_EQ(engine::notices::posted().size(), 1u);
      EXPECT_NE(engine::notices::posted()[0].find(copies[0].string()), std::string::npos) << "where the copy is";
      // Read again (the next scene): nothing more is said, and saving writes a fresh file.
      r.read(w);
      EXPECT_TRUE(r.save(w));
      EXPECT_EQ(engine::notices::posted().size(), 1u);
      EXPECT_EQ(copies_of(p).size(), 1u);
      const std::string fresh = engine::io::read_file(p, 1 << 20).text;
      EXPECT_EQ(fresh.front(), '{');
      engine::store::control::reset();
    }
  }
}

// Here the path of the save is itself a folder, which has to be out of the way before a regular
// file can be written under that name.
TEST(damaged_player_files, a_save_that_is_a_folder_is_moved_aside_and_saving_goes_on) {
  for (const auto& r : readers()) {
    SCOPED_TRACE(r.file);
    engine::headless_world w;
    engine::notices::control::reset();
    const fs::path p = fs::path(w.data_dir()) / r.file;
    // The inner folder lets the test see that the contents moved along with the copy.
    fs::create_directories(p / "inside");
    r.read(w);
    ASSERT_EQ(copies_of(p).size(), 1u);
    EXPECT_TRUE(fs::is_directory(copies_of(p)[0] / "inside"));
    EXPECT_EQ(engine::notices::posted().size(), 1u);
    EXPECT_TRUE(r.save(w));
    EXPECT_TRUE(fs::is_regular_file(p));
    engine::store::control::reset();
  }
}

}  // namespace
