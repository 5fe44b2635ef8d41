// The language helpers of the shared library.
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <functional>

#include "frame/help_lib.hpp"
#include "platform/core/log.hpp"
#include "platform/io/file_system.hpp"
#include "settings/help_lib_settings.hpp"
#include "settings/language_file.hpp"

namespace pellimor {

// Parses into a language_file first, then moves each array that is there into the table slot with
// the same index. Parse errors pass through to the caller, so no half-filled table is returned.
language_table help_lib::language_json_to_arrays(std::string_view text, const std::string& asset) {
  language_file f = language_file::from_json_text(text, asset);
  language_table table;
  for (int i = 0; i < c_language_count; ++i)
    if (auto& strings = f.member(i)) table.set(static_cast<std::size_t>(i), std::move(*strings));
  return table;
}

// Goes on after the first gap, so one run logs each missing language of the asset.
bool help_lib::check_language_arrays_for_errors(const language_table& table, const std::string& asset) {
  bool ok = true;
  for (std::size_t i = 0; i < language_table::size(); ++i) {
    if (table.present(i)) continue;
    engine::log::error("language/" + asset + ": no " + language_file::c_member_names[i] + " strings");
    ok = false;
  }
  return ok;
}

// Does not consult s_language, which game_options still loads, checks and saves, so changing that
// option does not alter this result.
language_type help_lib::get_current_language() { return language_type::chinese_simplifed; }

// Supplies the language for default options and for a stored value out of range. Codes are
// compared exactly, and one without a branch, such as "it", ends as English.
language_type help_lib::get_system_language() {
  const engine::display::locale l = engine::display::system_locale();
  const std::string& lang = l.language;
  if (lang == "zh") {
    // The script outranks the country: Hant with CN gives traditional, and the country counts only
    // when the script is neither of these two.
    if (l.script == "Hans") return language_type::chinese_simplifed;
    if (l.script == "Hant") return language_type::chinese_traditional;
    if (l.country == "CN" || l.country == "SG") return language_type::chinese_simplifed;
    if (l.country == "TW" || l.country == "HK" || l.country == "MO") return language_type::chinese_traditional;
    // Plain Chinese counts as traditional.
    return language_type::chinese_traditional;
  }
  if (lang == "ru") return language_type::russian;
  if (lang == "es") return language_type::spanish;
  // Only the exact culture pt-BR selects Brazilian; other Portuguese, such as pt-PT, gets English.
  if (lang == "pt") return engine::display::culture_name() == "pt-BR" ? language_type::brazilian : language_type::english;
  if (lang == "de") return language_type::german;
  if (lang == "fr") return language_type::french;
  if (lang == "ja") return language_type::japanese;
  if (lang == "pl") return language_type::polish;
  if (lang == "ko") return language_type::korean;
  if (lang == "tr") return language_type::turkish;
  return language_type::english;
}

std::string help_lib::create_screenshot_path() {
  std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  // localtime_r fills the caller's own struct rather than a static buffer shared between threads.
  localtime_r(&t, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &local);
  // The hash is cut to 32 bits and then widened before llabs, so even -2147483648 has a positive
  // counterpart and the file name gets no minus sign.
  auto h = static_cast<long long>(static_cast<std::int32_t>(std::hash<std::string>{}(stamp)));
  const std::string name = "screen_" + std::to_string(std::llabs(h)) + "_" +
                           language_type_name(get_current_language()) + ".png";
  return (engine::io::persistent_data_path() / name).string();
}

}  // namespace pellimor
