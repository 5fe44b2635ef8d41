/*
 * Exercises the options from file to game and back. Reading takes options.json from the world's
 * data folder into static members, replaces what is unusable and, on a first run or a broken file,
 * writes the defaults; writing checks the members again before storing them. The fixture fills the
 * members with a marker value, and the tests write a file, read it and compare a snapshot of all
 * eleven values. The later tests cover a failed save, the accessors, the log output and the loader
 * component. Since the members are static, they carry over from test to test, so each one has to
 * start from the fixture's setup.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "frame/achievements.hpp"
#include "frame/help_lib.hpp"
#include "platform/app/headless_world.hpp"
#include "platform/core/log.hpp"
#include "platform/io/file_system.hpp"
#include "platform/store/store_client.hpp"
#include "settings/game_options.hpp"
#include "settings/game_options_loader.hpp"
#include "settings/help_lib_settings.hpp"

using pellimor::game_options;
namespace help_lib = pellimor::help_lib;

namespace {

// The window of the test world stands for the screen.
constexpr int k_screen_w = 1280;
constexpr int k_screen_h = 720;

struct options : ::testing::Test {
  engine::headless_world w{{.width = k_screen_w, .height = k_screen_h}};
  void SetUp() override {
    // German gives language 6 as the default, which can be told apart from the 0 that an absent
    // member reads as.
    setenv("PELLIMOR_LOCALE", "de-DE", 1);
    // Something else than every default, so a test sees what the read put there.
    for (int* v : {&game_options::s_look_sensitivity, &game_options::s_invert_x, &game_options::s_invert_y,
                   &game_options::s_dithering, &game_options::s_windowed, &game_options::s_window_width,
                   &game_options::s_window_height, &game_options::s_vsync, &game_options::s_music_volume,
                   &game_options::s_sound_volume, &game_options::s_language})
      *v = 77;
  }
  void TearDown() override {
    unsetenv("PELLIMOR_LOCALE");
    // The switch is global, so it is turned off here too in case a test ended between setting and
    // clearing it.
    engine::io::control::set_fail_before_rename(false);
  }
  std::filesystem::path file() const { return std::filesystem::path(w.data_dir()) / "options.json"; }
  // Binary mode keeps the bytes as given, and the temporary stream is closed on return, so the
  // reader sees the whole text.
  void write(const std::string& text) const {
    std::filesystem::create_directories(w.data_dir());
    std::ofstream(file(), std::ios::binary) << text;
  }
  // Gives an empty string when the file does not exist, because reading from a stream that failed
  // to open yields nothing.
  std::string read() const {
    std::ifstream in(file(), std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
  }
};

// A copy of all the options for comparing in one step. The order of its members must match the
// lists in now() and k_defaults, which fill it by position; all are int, so a swap would compile
// unnoticed.
struct holder {
  int look, invert_x, invert_y, dithering, windowed, width, height, vsync, music, sound, language;
  bool operator==(const holder&) const = default;
};
holder now() {
  return {game_options::s_look_sensitivity, game_options::s_invert_x,    game_options::s_invert_y,
          game_options::s_dithering,        game_options::s_windowed,    game_options::s_window_width,
          game_options::s_window_height,    game_options::s_vsync,       game_options::s_music_volume,
          game_options::s_sound_volume,     game_options::s_language};
}
// GoogleTest finds this by its name and argument type and uses it in failure messages; without it
// a mismatch would be shown as raw bytes.
void PrintTo(const holder& h, std::ostream* os) {
  *os << h.look << ' ' << h.invert_x << ' ' << h.invert_y << ' ' << h.dithering << ' ' << h.windowed << ' '
      << h.width << 'x' << h.height << ' ' << h.vsync << ' ' << h.music << ' ' << h.sound << ' ' << h.language;
}

const holder k_defaults{10, 0, 0, 1, 0, k_screen_w, k_screen_h, 1, 10, 10, 6 /* german */};

TEST_F(options, first_run_writes_the_defaults) {
  game_options::read_options_file();
  EXPECT_EQ(now(), k_defaults);
  // ordered_json keeps the members as they stand in the file. The plain json type sorts them by
  // name, which would hide a change of order.
  auto doc = nlohmann::ordered_json::parse(read());
  std::vector<std::string> names;
  for (auto& [k, v] : doc.items()) names.push_back(k);
  EXPECT_EQ(names, (std::vector<std::string>{"look_sensitivity", "invert_x", "invert_y", "dithering", "windowed",
                                             "window_width", "window_height", "vsync", "music_volume",
                                             "sound_volume", "language"}));
  EXPECT_EQ(doc["look_sensitivity"], 10);
  EXPECT_EQ(doc["window_width"], k_screen_w);
  EXPECT_EQ(doc["language"], 6);
  EXPECT_NE(read().find("\n    \"invert_x\": 0,\n"), std::string::npos);  // one member per line
}

TEST_F(options, unusable_files_are_replaced_by_the_defaults) {
  // One member of the wrong type spoils the whole file, unlike a number out of range, which only
  // loses its own value. 5.5 is no integer, and 123456789012 does not fit a 32-bit int, whose
  // largest value is 2147483647. The truncated text loses its look_sensitivity of 12 as well.
  const char* cases[] = {"", "not json", "{\"look_sensitivity\": 12,", "[1, 2]", "7",
                         "{\"look_sensitivity\": \"12\"}", "{\"music_volume\": 5.5}",
                         "{\"sound_volume\": 123456789012}"};
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    write(text);
    game_options::read_options_file();
    EXPECT_EQ(now(), k_defaults);
    // The file on disk must have been replaced too, not just the values in memory.
    EXPECT_EQ(nlohmann::json::parse(read())["vsync"], 1);
  }
}

TEST_F(options, an_empty_object_reads_as_zeros_at_the_screen_size) {
  write("{}");
  game_options::read_options_file();
  // An absent member counts as 0, not as its default: vsync and dithering are 0 here but 1 in
  // k_defaults. The size alone differs, because a width or height of 0 gives way to the screen's.
  EXPECT_EQ(now(), (holder{0, 0, 0, 0, 0, k_screen_w, k_screen_h, 0, 0, 0, 0}));
  EXPECT_EQ(read(), "{}");  // not rewritten
  EXPECT_EQ(help_lib::get_music_volume(), 0.0f);
}

TEST_F(options, window_size_rules) {
  struct size_case {
    const char* text;
    int width, height;
  };
  // Width and height are judged separately: a width of 0 becomes 1280 while the height of 600
  // stays. A width beyond the screen, such as 100000, also becomes 1280. With windowed at 0 both
  // are taken from the screen, however usable the stored ones are.
  const size_case cases[] = {
      {R"({"windowed": 1, "window_width": 0, "window_height": 600})", k_screen_w, 600},
      {R"({"windowed": 1, "window_width": 800, "window_height": -5})", 800, k_screen_h},
      {R"({"windowed": 1, "window_width": 800, "window_height": 600})", 800, 600},
      {R"({"windowed": 0, "window_width": 800, "window_height": 600})", k_screen_w, k_screen_h},
      {R"({"windowed": 1, "window_width": 0, "window_height": 0})", k_screen_w, k_screen_h},
      {R"({"windowed": 1, "window_width": 100000, "window_height": 600})", k_screen_w, 600},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    write(c.text);
    game_options::read_options_file();
    EXPECT_EQ(game_options::s_window_width, c.width);
    EXPECT_EQ(game_options::s_window_height, c.height);
  }
  // Full screen forgets the stored window size at the next write.
  ASSERT_TRUE(game_options::write_options_file());
  // The last case put 1280 in the member in place of 100000, and that is what gets stored.
  EXPECT_EQ(nlohmann::json::parse(read())["window_width"], k_screen_w);
}

TEST_F(options, values_out_of_range_take_their_defaults) {
  write(R"({"look_sensitivity": 50, "invert_x": 7, "invert_y": 1, "dithering": -1, "windowed": 2,
            "window_width": 800, "window_height": 600, "vsync": 5, "music_volume": 11, "sound_volume": -1,
            "language": 12, "unknown_member": "ignored"})");
  game_options::read_options_file();
  // Each bad value falls back alone: invert_y keeps its 1 while invert_x drops from 7 to 0.
  // Windowed 2 falls back to 0, so the valid 800x600 gives way to 1280x720. The unknown member
  // does not make the file unusable.
  EXPECT_EQ(now(), (holder{10, 0, 1, 1, 0, k_screen_w, k_screen_h, 1, 10, 10, 6}));
  // The limits themselves are accepted: 30 for sensitivity, 0 and 10 for the volumes, 11 for the
  // language. invert_y is left out and reads as 0.
  write(R"({"look_sensitivity": 30, "invert_x": 1, "music_volume": 0, "sound_volume": 10, "language": 11,
            "windowed": 1, "window_width": 1024, "window_height": 768, "vsync": 0, "dithering": 0})");
  game_options::read_options_file();
  EXPECT_EQ(now(), (holder{30, 1, 0, 0, 1, 1024, 768, 0, 0, 10, 11}));
}

TEST_F(options, nothing_out_of_range_is_ever_stored) {
  // What the menu or any code left in the holder is checked like input before it is written.
  game_options::s_windowed = 1;
  game_options::s_window_width = 0;
  game_options::s_window_height = 0;
  // Just above the highest accepted value of 30. The members not set here still hold 77 from the
  // setup when the write checks them.
  game_options::s_look_sensitivity = 31;
  game_options::s_music_volume = -1;
  game_options::s_language = 12;
  ASSERT_TRUE(game_options::write_options_file());
  auto doc = nlohmann::json::parse(read());
  EXPECT_EQ(doc["window_width"], k_screen_w);
  EXPECT_EQ(doc["window_height"], k_screen_h);
  EXPECT_EQ(doc["look_sensitivity"], 10);
  EXPECT_EQ(doc["music_volume"], 10);
  EXPECT_EQ(doc["language"], 6);
}

TEST_F(options, a_crash_during_a_save_leaves_the_old_file_readable) {
  write(R"({"look_sensitivity": 25})");
  game_options::read_options_file();
  game_options::s_look_sensitivity = 3;
  // Makes the save fail before the rename, so options.json must still hold 25. The read below then
  // has to bring back 25 over the 3 left in memory.
  engine::io::control::set_fail_before_rename(true);
  EXPECT_FALSE(game_options::write_options_file());
  engine::io::control::set_fail_before_rename(false);
  game_options::read_options_file();
  EXPECT_EQ(game_options::s_look_sensitivity, 25);
}

TEST_F(options, accessors_scale_tenths_and_give_invert_factors) {
  game_options::s_sound_volume = 7;
  game_options::s_music_volume = 3;
  game_options::s_look_sensitivity = 25;
  game_options::s_invert_x = 1;
  game_options::s_invert_y = 0;
  // Volumes and sensitivity are stored as whole tenths, so 7 gives 0.7 and 25 gives 2.5. The
  // invert flags become factors: 1 gives -1 and 0 gives 1.
  EXPECT_FLOAT_EQ(help_lib::get_sound_volume(), 0.7f);
  EXPECT_EQ(help_lib::get_sound_volume_raw(), 7);
  EXPECT_FLOAT_EQ(help_lib::get_music_volume(), 0.3f);
  EXPECT_EQ(help_lib::get_music_volume_raw(), 3);
  EXPECT_FLOAT_EQ(help_lib::get_look_sensitivity(), 2.5f);
  EXPECT_EQ(help_lib::get_look_sensitivity_raw(), 25);
  EXPECT_EQ(help_lib::get_invert_x(), -1);
  EXPECT_EQ(help_lib::get_invert_y(), 1);
}

TEST_F(options, print_logs_the_eleven_bare_values) {
  write(R"({"look_sensitivity": 12, "music_volume": 4})");
  game_options::read_options_file();
  // Created after the read, so the text holds only what printing logs. The lines follow the order
  // of the members in the file, with 1280 and 720 standing in for the absent size.
  engine::log::capture log;
  game_options::print_game_options();
  EXPECT_EQ(log.text(), "info: 12\ninfo: 0\ninfo: 0\ninfo: 0\ninfo: 0\ninfo: 1280\ninfo: 720\ninfo: 0\ninfo: 4\n"
                        "info: 0\ninfo: 0\n");
}

TEST_F(options, the_loader_starts_the_store_and_reads_the_options) {
  engine::store::control::reset();
  // Disconnected first, so that a connection left by an earlier test cannot satisfy the check
  // below.
  help_lib::try_disconnect_store();
  w.create("options_loader").add_component<pellimor::game_options_loader>();
  // No frame is stepped before this: adding the component has to connect the store and read the
  // options at once.
  EXPECT_TRUE(help_lib::s_store_connected);
  EXPECT_EQ(now(), k_defaults);
  EXPECT_TRUE(std::filesystem::exists(file()));
  help_lib::try_disconnect_store();
  engine::store::control::reset();
}

}  // namespace

namespace {

TEST(options_scene, a_scene_carrying_the_loader_creates_the_file_in_a_fresh_folder) {
  engine::headless_world w;
  const auto file = std::filesystem::path(w.data_dir()) / "options.json";
  // With the whole folder gone, the save has to create the folder as well as the file.
  std::filesystem::remove_all(w.data_dir());
  w.load_scene_json({{"objects", {{{"name", "options"}, {"components", {{{"type", "game_options_loader"}}}}}}}});
  w.step();
  ASSERT_TRUE(std::filesystem::exists(file));
  auto doc = nlohmann::json::parse(std::ifstream(file));
  EXPECT_EQ(doc["look_sensitivity"], 10);
  EXPECT_EQ(doc["dithering"], 1);
  EXPECT_EQ(doc["music_volume"], 10);
  // The loader connected the store through static state, which would outlive this world.
  help_lib::try_disconnect_store();
}

}  // namespace
