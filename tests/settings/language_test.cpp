/*
 * Covers the way from a locale to the text on screen. The locale in the environment picks a
 * first-run language, which the options reader stores as a number. Language files are parsed into
 * tables with one list of strings for each language, and a check reports the languages that have
 * none. The shipped assets are then loaded through the component that holds them, and a small
 * asset written by the test shows the English fallback. Environment variables, the stored option
 * and the resource roots are shared by the whole process, so tests that change the environment or
 * the roots put them right again.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "frame/help_lib.hpp"
#include "platform/app/headless_world.hpp"
#include "platform/core/log.hpp"
#include "platform/io/resources.hpp"
#include "platform/scene/data_error.hpp"
#include "settings/game_options.hpp"
#include "settings/help_lib_settings.hpp"
#include "settings/language_strings.hpp"

namespace help_lib = pellimor::help_lib;
using pellimor::language_strings;
using pellimor::language_table;
using pellimor::language_type;

namespace {

// Sets the locale for one scope. The destructor removes the variable instead of restoring an
// earlier value, so two of these must not be nested.
struct locale_env {
  explicit locale_env(const char* tag) { setenv("PELLIMOR_LOCALE", tag, 1); }
  ~locale_env() { unsetenv("PELLIMOR_LOCALE"); }
};

TEST(system_language, device_language_and_culture_choose_the_first_run_language) {
  struct locale_case {
    const char* tag;
    language_type expected;
  };
  // For Chinese the script counts before the region: zh-Hans-HK is simplified although it names
  // Hong Kong, and a bare zh is traditional. Portuguese needs the region BR, otherwise it becomes
  // English like any language the game lacks.
  const locale_case cases[] = {
      {"uk-UA", language_type::english},
      {"sv-SE", language_type::english},
      {"en-US", language_type::english},
      {"en", language_type::english},
      {"pt-PT", language_type::english},
      {"pt", language_type::english},
      {"pt-BR", language_type::brazilian},
      {"pt_BR.UTF-8", language_type::brazilian},
      {"zh-CN", language_type::chinese_simplifed},
      {"zh-Hans", language_type::chinese_simplifed},
      {"zh-Hans-HK", language_type::chinese_simplifed},
      {"zh-TW", language_type::chinese_traditional},
      {"zh-Hant-TW", language_type::chinese_traditional},
      {"zh", language_type::chinese_traditional},
      {"ru-RU", language_type::russian},
      {"es-MX", language_type::spanish},
      {"de-AT", language_type::german},
      {"fr-CA", language_type::french},
      {"ja-JP", language_type::japanese},
      {"pl-PL", language_type::polish},
      {"ko-KR", language_type::korean},
      {"tr-TR", language_type::turkish},
      {"xx-YY", language_type::english},
  };
  for (const auto& c : cases) {
    locale_env env(c.tag);
    EXPECT_EQ(help_lib::get_system_language(), c.expected) << c.tag;
  }
}

TEST(system_language, the_environment_speaks_in_the_posix_order) {
  struct env_case {
    const char *lc_all, *lc_messages, *lang;
    language_type expected;
  };
  // The first variable with a say ends the search. With LC_ALL at C the answer is English although
  // both others name Russian. Encoding and modifier, as in pt_BR.UTF-8@euro, do not disturb the
  // match.
  const env_case cases[] = {
      {"zh_CN.UTF-8", "de_DE.UTF-8", "en_US.UTF-8", language_type::chinese_simplifed},
      {"", "de_DE.UTF-8", "en_US.UTF-8", language_type::german},
      {nullptr, nullptr, "fr_FR.UTF-8", language_type::french},
      {nullptr, "pt_BR.UTF-8@euro", "en_US", language_type::brazilian},
      {"C", "ru_RU.UTF-8", "ru_RU.UTF-8", language_type::english},
      {"POSIX", nullptr, "ja_JP", language_type::english},
  };
  // A null entry removes the variable, since setenv needs a real string, and clears what the case
  // before it left there.
  const auto set = [](const char* name, const char* v) { v ? setenv(name, v, 1) : unsetenv(name); };
  // Cleared so that the three POSIX variables alone decide the result.
  unsetenv("PELLIMOR_LOCALE");
  for (const auto& c : cases) {
    set("LC_ALL", c.lc_all);
    set("LC_MESSAGES", c.lc_messages);
    set("LANG", c.lang);
    // Each case must give a lang, because it is streamed without a null check; lc_all may be null
    // and is guarded.
    EXPECT_EQ(help_lib::get_system_language(), c.expected) << (c.lc_all ? c.lc_all : "-") << " " << c.lang;
  }
  unsetenv("LC_ALL");
  unsetenv("LC_MESSAGES");
  unsetenv("LANG");
}

TEST(system_language, a_first_run_stores_it_as_the_language_option) {
  for (auto [tag, expected] : {std::pair{"uk-UA", 0}, {"pt-PT", 0}, {"pt-BR", 5}}) {
    locale_env env(tag);
    // A new world on each pass, so that the read finds no options file from the pass before and
    // has to ask the locale.
    engine::headless_world w;
    pellimor::game_options::read_options_file();
    EXPECT_EQ(pellimor::game_options::s_language, expected) << tag;
  }
}

TEST(current_language, always_simplified_chinese) {
  // The lowest, a middle and the highest language number: the stored option has no influence on
  // the answer.
  for (int option : {0, 5, 11}) {
    pellimor::game_options::s_language = option;
    EXPECT_EQ(help_lib::get_current_language(), language_type::chinese_simplifed);
  }
}

TEST(language_arrays, members_map_by_name_in_language_order) {
  // The table is filled by member name, so turkish lands at 11 although it comes first. The file's
  // key is spelt chinese_simplified while the enum says chinese_simplifed; a member with the
  // enum's spelling is ignored, which is why "x" turns up nowhere.
  const language_table t = help_lib::language_json_to_arrays(
      R"({"turkish": ["tr"], "english": ["a", "b"], "chinese_simplified": ["甲", "乙"], "chinese_simplifed": ["x"]})");
  EXPECT_EQ(t[language_type::english], (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(t[language_type::chinese_simplifed], (std::vector<std::string>{"甲", "乙"}));
  EXPECT_EQ(t[11], (std::vector<std::string>{"tr"}));
  EXPECT_TRUE(t.present(11));
  EXPECT_FALSE(t.present(3));
  EXPECT_TRUE(t[3].empty());

  // The check returns false as soon as a language has no strings, and the log names the asset and
  // the language; those that are present are not mentioned.
  engine::log::capture log;
  EXPECT_FALSE(help_lib::check_language_arrays_for_errors(t, "sample"));
  EXPECT_TRUE(log.contains("language/sample: no russian strings"));
  EXPECT_FALSE(log.contains("english"));
}

// Bad JSON and a wrong structure must both arrive as data_error, so that callers need not know the
// parser's own exceptions. A single number among the strings is enough to reject the text.
TEST(language_arrays, text_of_the_wrong_shape_is_a_data_error) {
  for (const char* text : {"", "not json", "[]", R"({"english": "a"})", R"({"english": ["a", 3]})"})
    EXPECT_THROW(help_lib::language_json_to_arrays(text, "broken"), engine::data_error) << text;
}

struct shipped_texts : ::testing::Test {
  engine::headless_world w;
};

TEST_F(shipped_texts, all_37_assets_load_without_an_error) {
  // The capture has to exist before the component is added, because loading happens inside
  // add_component and its messages would be missed otherwise.
  engine::log::capture log;
  auto* ls = w.create("language").add_component<language_strings>();
  EXPECT_EQ(language_strings::get(), ls);
  EXPECT_EQ(log.text(), "");

  // These 36 tables and m_option_values, whose size is checked below, make up the 37. A new asset
  // has to be added here by hand to be covered.
  const language_table* tables[] = {
      &ls->m_scan_progress, &ls->m_scan_results, &ls->m_lvl_1_intro_dialogue, &ls->m_lvl_2_intro_dialogue,
      &ls->m_lvl_3_intro_dialogue, &ls->m_lvl_4_intro_dialogue, &ls->m_lvl_5_intro_dialogue,
      &ls->m_lvl_1_outro_dialogue_bad, &ls->m_lvl_2_outro_dialogue_bad, &ls->m_lvl_2_outro_dialogue_ultra_bad,
      &ls->m_lvl_3_outro_dialogue_bad, &ls->m_lvl_4_outro_dialogue_bad, &ls->m_lvl_5_outro_dialogue_bad,
      &ls->m_lvl_1_outro_dialogue_good, &ls->m_lvl_2_outro_dialogue_good, &ls->m_lvl_3_outro_dialogue_good,
      &ls->m_lvl_4_outro_dialogue_good, &ls->m_lvl_5_outro_dialogue_good, &ls->m_skip, &ls->m_days,
      &ls->m_titles, &ls->m_options, &ls->m_options_off_on, &ls->m_pause_header, &ls->m_pause_menu,
      &ls->m_main_menu, &ls->m_loading, &ls->m_instrument_names, &ls->m_tutorial, &ls->m_instrument_desc,
      &ls->m_new_game_intro, &ls->m_hints, &ls->m_hints_1_2, &ls->m_new_game_menu, &ls->m_gamepad_disconnect,
      &ls->m_the_end};
  for (const auto* t : tables) {
    EXPECT_TRUE(help_lib::check_language_arrays_for_errors(*t));
    EXPECT_FALSE((*t)[language_type::chinese_simplifed].empty());
  }
  EXPECT_EQ(ls->m_option_values.size(), 12u);

  // The positions the screens read.
  const auto cn = help_lib::get_current_language();
  // Strings are found by position, so an entry added or dropped in an asset would shift the ones
  // after it to the wrong place on screen.
  EXPECT_EQ(ls->m_scan_results[cn].size(), 45u);
  EXPECT_EQ(ls->m_instrument_names[cn].size(), 6u);
  EXPECT_EQ(ls->m_options[cn].size(), 12u);
  EXPECT_EQ(ls->m_main_menu[cn].size(), 6u);
  EXPECT_EQ(ls->m_days[cn].size(), 5u);
  EXPECT_EQ(ls->m_instrument_desc[cn].size(), 5u);
}

TEST_F(shipped_texts, an_absent_language_is_reported_and_shown_in_english) {
  const auto old_roots = engine::resources::roots();
  const auto root = std::filesystem::path(w.data_dir()) / "assets";
  std::filesystem::create_directories(root / "language");
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // load reads it.
  std::ofstream(root / "language" / "partial.json") << R"({"english": ["one", "two"], "russian": ["odin", "dva"]})";
  engine::resources::set_roots({root});
  engine::log::capture log;
  // With false the table is checked and gaps are filled from English; with true both steps are
  // skipped and the gap stays empty.
  const language_table t = language_strings::load("partial", false);
  const language_table unchecked = language_strings::load("partial", true);
  // Restored before the checks, so the missing asset at the end is looked up in the normal roots.
  engine::resources::set_roots(old_roots);

  EXPECT_TRUE(log.contains("language/partial: no chinese_simplified strings"));
  EXPECT_EQ(t[language_type::chinese_simplifed], (std::vector<std::string>{"one", "two"}));
  EXPECT_EQ(t[language_type::russian], (std::vector<std::string>{"odin", "dva"}));
  EXPECT_TRUE(unchecked[language_type::chinese_simplifed].empty());
  EXPECT_THROW(language_strings::load("no_such_asset", false), engine::data_error);
}

TEST(screenshot, path_is_in_the_data_folder_and_names_the_language) {
  engine::headless_world w;
  const std::string p = help_lib::create_screenshot_path();
  const std::string prefix = (std::filesystem::path(w.data_dir()) / "screen_").string();
  EXPECT_EQ(p.rfind(prefix, 0), 0u) << p;
  const std::string suffix = "_chinese_simplifed.png";
  // Must stop the test on failure, since the subtractions below would wrap around on a shorter
  // path. Being strictly greater also guarantees at least one digit in the middle.
  ASSERT_GT(p.size(), prefix.size() + suffix.size());
  EXPECT_EQ(p.substr(p.size() - suffix.size()), suffix);
  const std::string digits = p.substr(prefix.size(), p.size() - prefix.size() - suffix.size());
  EXPECT_EQ(digits.find_first_not_of("0123456789"), std::string::npos) << digits;
}

}  // namespace
