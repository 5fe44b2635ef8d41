// Files from outside the game: read through one bounded way in, JSON with its nesting bounded,
// values shown readably in messages, and the player's own files kept when they are damaged.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "platform/app/headless_world.hpp"
#include "platform/core/notices.hpp"
#include "platform/core/readable.hpp"
#include "platform/io/file_read.hpp"
#include "platform/io/file_system.hpp"
#include "platform/io/json_text.hpp"
#include "platform/io/player_files.hpp"
#include "platform/io/resources.hpp"
#include "platform/scene/data_error.hpp"

namespace {
namespace io = engine::io;
namespace fs = std::filesystem;

// The temporary stream closes at the end of the statement, so the bytes are in the file before the
// next line runs. An existing file is emptied first.
void write(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }
std::string contents(const fs::path& p) { return io::read_file(p, 1 << 26).text; }

TEST(bounded_read, takes_regular_files_up_to_their_limit_and_refuses_the_rest) {
  engine::headless_world w;
  const fs::path dir = w.data_dir();
  write(dir / "at_limit", std::string(1000, 'a'));
  write(dir / "over_limit", std::string(1001, 'a'));
  write(dir / "empty", "");
  fs::create_directories(dir / "folder");
  ::mkfifo((dir / "pipe").c_str(), 0600);
  struct read_case {
    fs::path file;
    io::read_fault fault;
    const char* reason;
  };
  // The loop reads with a limit of 1000, which is inclusive: 1000 bytes pass, 1001 are too_large.
  // The pipe has no writer, so an ordinary blocking open would hang the test, and /dev/zero has no
  // end to read up to. An empty reason is found in any string, so the rows without a fault are not
  // checked on that point.
  const read_case cases[] = {
      {dir / "at_limit", io::read_fault::none, ""},
      {dir / "empty", io::read_fault::none, ""},
      {dir / "over_limit", io::read_fault::too_large, "at most 1000 bytes is read"},
      {dir / "nothing_here", io::read_fault::missing, "no such file"},
      {dir / "folder", io::read_fault::not_a_file, "is a folder, not a file"},
      {dir / "pipe", io::read_fault::not_a_file, "is a pipe, not a file"},
      {"/dev/zero", io::read_fault::not_a_file, "is a device, not a file"},
  };
  for (const auto& c : cases) {
    const io::file_text r = io::read_file(c.file, 1000);
    EXPECT_EQ(r.fault, c.fault) << c.file;
    EXPECT_NE(r.reason.find(c.reason), std::string::npos) << r.reason;
    if (c.fault != io::read_fault::none) {
      // rfind from position 0 is a prefix test: the error must start with the path as it was
      // passed in.
      EXPECT_EQ(r.error.rfind(c.file.string(), 0), 0u) << r.error;
    }
  }
  EXPECT_EQ(io::read_file(dir / "at_limit", 1000).text.size(), 1000u);
  // Forces the fault without touching the permissions, so it is covered for root too. The empty
  // path then ends it, and the chmod check below rests on the permission bits alone.
  io::control::set_unreadable(dir / "at_limit");
  EXPECT_EQ(io::read_file(dir / "at_limit", 1000).fault, io::read_fault::unreadable);
  io::control::set_unreadable({});
  if (geteuid() != 0) {  // root reads anything
    ::chmod((dir / "at_limit").c_str(), 0);
    EXPECT_EQ(io::read_file(dir / "at_limit", 1000).fault, io::read_fault::unreadable);
  }
}

TEST(json_nesting, is_bounded_while_reading_and_faults_name_the_place) {
  const std::string deep = std::string(100, '[') + std::string(100, ']');
  EXPECT_TRUE(io::try_parse_json(deep));
  struct fault_case {
    std::string text;
    int line, column;
    const char* reason;
  };
  // Lines and columns count from 1. One bracket around the 100 levels makes the 101st, at column
  // 101. In the second text the object is level 1 and seven characters precede the brackets, so
  // the 100th bracket is level 101, at column 7 + 100 = 107. A text that breaks off is faulted one
  // past its 16 characters, and "tru}" at the brace, where the literal goes wrong. The explicit
  // length of 12 keeps the text from ending at its NUL.
  const fault_case cases[] = {
      {"[" + deep + "]", 1, 101, "nested more than 100 levels deep"},
      {"{\n  \"a\": " + std::string(100000, '[') + std::string(100000, ']') + "}", 2, 107, "nested more than 100"},
      {"{\"objects\": [[[[", 1, 17, "not valid JSON"},
      {"{\"a\": 1,\n\"b\": tru}", 2, 9, "invalid literal"},
      {std::string("{\"a\": \"x\0y\"}", 12), 1, 9, "control character"},
  };
  for (const auto& c : cases) {
    io::json_fault f;
    EXPECT_FALSE(io::try_parse_json(c.text, &f)) << c.text.substr(0, 40);
    EXPECT_EQ(f.line, c.line) << f.reason;
    EXPECT_EQ(f.column, c.column) << f.reason;
    EXPECT_NE(f.reason.find(c.reason), std::string::npos) << f.reason;
  }
  // Brackets inside strings are text, not nesting.
  EXPECT_TRUE(io::try_parse_json("{\"a\": \"" + std::string(500, '[') + "\\\"" + std::string(500, '{') + "\"}"));
  try {
    io::parse_json("{\n\n  [", "levels/x.json");
    FAIL();
  } catch (const engine::data_error& e) {
    EXPECT_EQ(std::string(e.what()).rfind("levels/x.json:3:3: not valid JSON", 0), 0u) << e.what();
  }
}

TEST(readable, escapes_control_characters_and_cuts_long_values_in_the_middle) {
  using engine::readable;
  // The length 9 carries the NUL and what follows it into the string; from the bare literal only
  // "coin" would arrive.
  EXPECT_EQ(readable(std::string("coin\0evil", 9)), "coin\\0evil");
  EXPECT_EQ(readable("two\nlines\tand\x7f"), "two\\nlines\\tand\\x7F");
  // The bytes FF and FE never occur in UTF-8, so they are shown in hex, while the valid multi-byte
  // text on the next line stays as it is.
  EXPECT_EQ(readable("\xff\xfe ok"), "\\xFF\\xFE ok");
  EXPECT_EQ(readable("新游戏"), "新游戏");
  const std::string cut = readable(std::string(50 << 20, 'x'));
  EXPECT_LT(cut.size(), 120u);
  EXPECT_NE(cut.find("left out"), std::string::npos);
  // Never inside a character.
  const std::string hanzi = readable(std::string(3000, 'a') + std::string(300, '\0') + "游戏游戏游戏游戏游戏游戏游戏");
  // The characters at the end take three bytes each. A cut through one of them would leave stray
  // bytes, which would show as \x escapes; the NULs come out as \0 and do not disturb the search.
  EXPECT_EQ(hanzi.find("\\x"), std::string::npos) << hanzi;
  const engine::data_error e("x.json: \"" + std::string(20 << 20, 'k') + std::string(1, '\0') + "\": unknown");
  EXPECT_LT(std::string(e.what()).size(), engine::c_readable_message + 40);
  // what() is a C string, so a raw NUL would end it early. Finding the text behind the NUL shows
  // that it was escaped, and that the cut spared the end of the message.
  EXPECT_NE(std::string(e.what()).find("\": unknown"), std::string::npos);
}

TEST(text_assets, a_file_that_cannot_be_read_whole_is_a_data_error_naming_it) {
  // The process id keeps test runs that go on at the same time out of each other's folder.
  const fs::path root = fs::temp_directory_path() / ("pellimor_assets_" + std::to_string(::getpid()));
  fs::create_directories(root / "scenes");
  write(root / "scenes" / "huge.json", std::string(io::limits::c_text_asset + 1, ' '));
  write(root / "scenes" / "deep.json", "{\"objects\": " + std::string(5000, '[') + std::string(5000, ']') + "}");
  fs::create_directories(root / "scenes" / "folder.json");
  // The roots are shared by the whole process, so the old list is saved here and put back at the
  // end for the tests that follow.
  const auto roots = engine::resources::roots();
  engine::resources::add_root_front(root);
  for (const char* name : {"scenes/huge", "scenes/deep"}) {
    try {
      (void)engine::resources::load_json(name);
      ADD_FAILURE() << name;
    } catch (const engine::data_error& e) {
      EXPECT_NE(std::string(e.what()).find((root / name).string()), std::string::npos) << e.what();
    }
  }
  // A folder named like an asset is no asset.
  EXPECT_FALSE(engine::resources::load_json("scenes/folder"));
  engine::resources::set_roots(roots);
  fs::remove_all(root);
}

TEST(data_folder, follows_the_xdg_rules_and_an_unusable_one_turns_saving_off_once) {
#if defined(__linux__) && !defined(__ANDROID__)
  // Copied into strings at once, because the setenv calls below may invalidate what getenv
  // returned. old_xdg is afterwards only compared with null, to tell an unset variable from an
  // empty one.
  const std::string home = getenv("HOME") ? getenv("HOME") : "";
  const char* old_xdg = getenv("XDG_DATA_HOME");
  const std::string xdg = old_xdg ? old_xdg : "";
  struct xdg_case {
    const char* xdg_data_home;  // nullptr: unset
    const char* home;
    const char* folder;  // empty: none
  };
  // An empty or relative XDG_DATA_HOME counts as unset, and the folder then comes from HOME.
  const xdg_case cases[] = {
      {"/data/x", "/home/p", "/data/x/pellimor/pellimor"},
      {"", "/home/p", "/home/p/.local/share/pellimor/pellimor"},
      {"relative/dir", "/home/p", "/home/p/.local/share/pellimor/pellimor"},
      {nullptr, "/home/p", "/home/p/.local/share/pellimor/pellimor"},
  };
  for (const auto& c : cases) {
    if (c.xdg_data_home)
      setenv("XDG_DATA_HOME", c.xdg_data_home, 1);
    else
      unsetenv("XDG_DATA_HOME");
    setenv("HOME", c.home, 1);
    std::string why;
    EXPECT_EQ(io::platform_data_folder(&why), fs::path(c.folder)) << (c.xdg_data_home ? c.xdg_data_home : "unset");
  }
  setenv("HOME", home.c_str(), 1);
  if (old_xdg)
    setenv("XDG_DATA_HOME", xdg.c_str(), 1);
  else
    unsetenv("XDG_DATA_HOME");
#endif
  engine::headless_world w;
  engine::notices::control::reset();
  // A regular file stands where a parent folder is needed, so "a_file/data" cannot be created by
  // any user, root included.
  const fs::path file = fs::path(w.data_dir()) / "a_file";
  write(file, "x");
  const io::player_file what{"options", "设置", "the game goes on with default options", ""};
  for (int i = 0; i < 3; ++i) io::set_persistent_data_path(file / "data");
  EXPECT_FALSE(io::saving_enabled());
  // ASSERT, since the next line indexes the first notice. Three calls with the same unusable
  // folder must give one.
  ASSERT_EQ(engine::notices::posted().size(), 1u) << "said once";
  EXPECT_NE(engine::notices::posted()[0].find((file / "data").string()), std::string::npos);
  EXPECT_FALSE(io::save_player_file(file / "data" / "options.json", "{}", what));
  EXPECT_EQ(engine::notices::posted().size(), 1u) << "a save with saving off says nothing more";
  // A usable folder turns saving on again, so the state left by the bad one is not final.
  io::set_persistent_data_path(w.data_dir());
  EXPECT_TRUE(io::saving_enabled());
  EXPECT_TRUE(io::save_player_file(fs::path(w.data_dir()) / "options.json", "{}", what));
}

TEST(player_files, what_blocks_a_save_is_moved_aside_and_failures_are_said_once) {
  engine::headless_world w;
  engine::notices::control::reset();
  // What was already said is remembered beyond one test, so both the notices and that memory start
  // afresh here.
  io::control::reset_player_files();
  const fs::path dir = w.data_dir();
  const io::player_file what{"options", "设置", "the game goes on with default options", ""};
  // A temporary that is a folder, empty or not.
  fs::create_directories(dir / "options.json.tmp" / "inside");
  // The folder sits at the name of the temporary and is not empty, so a plain remove would fail on
  // it. The save has to clear the name before it can write there.
  EXPECT_TRUE(io::save_player_file(dir / "options.json", "one", what));
  EXPECT_EQ(contents(dir / "options.json"), "one");
  fs::create_directories(dir / "options.json.tmp");
  EXPECT_TRUE(io::save_player_file(dir / "options.json", "two", what));
  EXPECT_EQ(contents(dir / "options.json"), "two");
  // The save itself a folder: kept aside like any damaged file, and the save goes through.
  fs::remove(dir / "options.json");
  fs::create_directories(dir / "options.json" / "x");
  // A file cannot be renamed over a folder, so the folder has to leave that name first.
  EXPECT_TRUE(io::save_player_file(dir / "options.json", "three", what));
  EXPECT_EQ(contents(dir / "options.json"), "three");
  // One notice for the three saves above together.
  EXPECT_EQ(engine::notices::posted().size(), 1u);
  // A save that keeps failing is said once, and again only after one succeeded.
  engine::notices::control::reset();
  io::control::set_fail_before_rename(true);
  // 55 failures in a row give one notice. The success of "five" arms it again, so the failure of
  // "six" adds the second that the last check counts.
  for (int i = 0; i < 55; ++i) EXPECT_FALSE(io::save_player_file(dir / "options.json", "four", what));
  EXPECT_EQ(engine::notices::posted().size(), 1u);
  io::control::set_fail_before_rename(false);
  EXPECT_TRUE(io::save_player_file(dir / "options.json", "five", what));
  io::control::set_fail_before_rename(true);
  EXPECT_FALSE(io::save_player_file(dir / "options.json", "six", what));
  io::control::set_fail_before_rename(false);
  EXPECT_EQ(engine::notices::posted().size(), 2u);
}

TEST(player_files, damaged_copies_keep_their_bytes_and_only_the_newest_three_stay) {
  engine::headless_world w;
  const fs::path dir = w.data_dir();
  const fs::path p = dir / "pdata.colon";
  for (int i = 0; i < 12; ++i) {
    write(p, "damaged " + std::to_string(i));
    std::string why;
    // The damaged file is moved, not copied: its old name must be free afterwards. The twelve
    // rounds follow each other within moments, so the copies need names that differ and still tell
    // which is newer.
    ASSERT_TRUE(io::keep_damaged_copy(p, &why)) << why;
    EXPECT_FALSE(fs::exists(p));
  }
  std::vector<std::string> kept;
  for (const auto& e : fs::directory_iterator(dir))
    if (e.path().filename().string().rfind("pdata.colon.damaged-", 0) == 0) kept.push_back(contents(e.path()));
  std::sort(kept.begin(), kept.end());
  // The newest three are 9, 10 and 11. They are sorted as text, where "1" comes before "9", so
  // "damaged 9" is last.
  EXPECT_EQ(kept, (std::vector<std::string>{"damaged 10", "damaged 11", "damaged 9"}));
}

}  // namespace
