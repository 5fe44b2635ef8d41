/*
 * Runs the options screen: rows of a label and a value text, walked by two cursors that move
 * together. on_update takes one input code, or the one a touch button left in m_touch_code, and
 * turns it into a cursor move, a close or an option change. A change goes to game_options, then to
 * the options file, the display and the texts. The loudness sliders take another path: update
 * copies them into the options, and the file is written when the screen hides. awake must come
 * first, as it finds the texts and builds the cursors.
 */
#include "menus/options_ui.hpp"

#include <cmath>
#include <string>

#include "frame/help_lib.hpp"
#include "menus/menu_input.hpp"
#include "menus/menu_strings.hpp"
#include "menus/scene_effects.hpp"
#include "platform/core/log.hpp"
#include "platform/core/time.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/text.hpp"
#include "settings/game_options.hpp"
#include "settings/help_lib_settings.hpp"
#include "settings/language_strings.hpp"

namespace pellimor {
namespace {

// Scene object names in row order. The order must match row_at, the c_row_* indices and the
// positions in the m_options language table, because one index is used for all of them.
const char* const c_row_names[options_ui::c_row_count] = {
    "look_sensitivity", "invert_x",     "invert_y",     "dithering", "vsync", "windowed",
    "window_size",      "music_volume", "sound_volume", "language",  "back",  "default"};

// Loudness is stored in tenths, so 7 shows as "70%" and 10 as "100%".
std::string percent(int tenths) { return std::to_string(tenths * 10) + "%"; }

}  // namespace

// Steps a value within 0 to max_exclusive - 1 and wraps at both ends. With a limit of 31, 30 + 1
// gives 0 and 0 - 1 gives 30. A larger step that overshoots also lands on the far end; the excess
// is not carried over.
int options_ui::modify_option_value(int current, int max_exclusive, int delta) {
  int v = current + delta;
  if (v < 0) return max_exclusive - 1;
  if (v >= max_exclusive) return 0;
  return v;
}

// The pointer array gives the separately named row members an index; anything outside the range
// gives null. Callers that dereference the result directly loop from 0 to c_row_count - 1.
options_ui::row* options_ui::row_at(int index) {
  row* rows[c_row_count] = {&m_look_sensitivity, &m_invert_x,     &m_invert_y,     &m_dithering,
                            &m_vsync,            &m_windowed,     &m_window_size,  &m_music_volume,
                            &m_sound_volume,     &m_language,     &m_back,         &m_default};
  return index >= 0 && index < c_row_count ? rows[index] : nullptr;
}

void options_ui::awake() {
  generic_singleton::awake();
  // -1 means the index has not been worked out yet; it is looked up from the stored window size
  // when first needed.
  m_screen_resolution_index = -1;
  engine::transform* parent = transform().find("parent");
  std::vector<engine::ui::text*> labels, values;
  for (int i = 0; i < c_row_count; ++i) {
    row& r = *row_at(i);
    const std::string name = c_row_names[i];
    r[0] = parent ? menu_strings::find_text(*parent, name) : nullptr;
    // The back and default rows have one text, which is both label and value.
    r[1] = i >= c_row_back ? r[0] : (parent ? menu_strings::find_text(*parent, name + "_value") : nullptr);
    labels.push_back(r[0]);
    values.push_back(r[1]);
  }
  m_header = parent ? menu_strings::find_text(*parent, "header") : nullptr;
  // Both cursors get the same length, start and unlocked rows, which lets them accept or refuse a
  // step alike.
  const std::vector<bool> locked(c_row_count, false);
  m_main_pickwalk = text_pickwalker(labels, 0, locked);
  m_value_pickwalk = text_pickwalker(values, 0, locked);
  m_screen_resolutions = help_lib::get_supported_resolutions();
}

// Texts and values are filled in before the screen hides itself; show_screen brings it back.
void options_ui::start() {
  help_lib::enable_canvas_components(game_object(), true);
  refresh_language_strings();
  refresh_options_menu();
  game_object().set_active(false);
}

void options_ui::on_enable() {
  // Whatever the sliders were left at, they open on the stored loudness.
  m_saved_music_volume = game_options::s_music_volume;
  // These copies are what save_loudness_if_changed compares against on closing, so a visit that
  // leaves the loudness alone writes no file.
  m_saved_sound_volume = game_options::s_sound_volume;
  m_last_music_volume = game_options::s_music_volume;
  sync_sliders();
}

// The sliders overwrite the loudness options on each call. Any code that changes those options
// another way must call sync_sliders afterwards, or the old slider position would undo the change
// here. Fractions are cut off, so 7.9 counts as 7.
void options_ui::update() {
  if (slider_music) game_options::s_music_volume = static_cast<int>(std::trunc(slider_music->value()));
  if (slider_sound) game_options::s_sound_volume = static_cast<int>(std::trunc(slider_sound->value()));
  if (text_music) text_music->set_text(percent(game_options::s_music_volume));
  if (text_sound) text_sound->set_text(percent(game_options::s_sound_volume));
  // Heard while dragging; written to the file when the screen closes.
  if (game_options::s_music_volume != m_last_music_volume) {
    m_last_music_volume = game_options::s_music_volume;
    notify_music_volume();
  }
}

void options_ui::show_screen() {
  game_object().set_active(true);
  m_in_fade = false;
  m_touch_code = 0;
  // Both cursors are forced to the same row; on_update reads the row from the main one and trusts
  // the value cursor to match it.
  m_main_pickwalk.force_current(0);
  m_value_pickwalk.force_current(0);
  menu_colours::assign_colours_to_menu_items(m_main_pickwalk);
  menu_colours::assign_colours_to_menu_items(m_value_pickwalk);
  refresh_options_menu();
  refresh_language_strings();
}

bool options_ui::is_shown() const { return game_object().active_self(); }

void options_ui::hide_screen() {
  // Slider changes reach the file here; row changes were already written by on_update.
  save_loudness_if_changed();
  // A tap still waiting is discarded so that it cannot act when the screen next opens.
  m_touch_code = 0;
  game_object().set_active(false);
}

// Handles one step of input and returns the code it acted on, or c_nothing while the highlight is
// moving. Back, and confirm on the back row, hide the screen and still return their code.
int options_ui::on_update(int input, engine::camera* cam_3d, engine::ui::raw_image* raw_image_3d,
                          engine::camera* cam_2d, engine::ui::raw_image* raw_image_2d) {
  int code = input;
  // Keys and gamepad come before touch. The touch code is cleared either way, so a tap lasts for
  // one call and is lost if a key wins.
  if (code == menu_input::c_nothing) code = m_touch_code;
  m_touch_code = 0;

  if (m_in_fade) {
    const float t = menu_colours::fade_progress(m_fade_start_time);
    const auto& def = help_lib::s_ui_text_default_col;
    const auto& hi = help_lib::s_ui_text_highlight_col;
    // Both cursors get the same t, computed once, so their moves complete in the same call.
    menu_colours::pickwalk_text_colour_fade(m_main_pickwalk, def, hi, t, m_in_fade);
    menu_colours::pickwalk_text_colour_fade(m_value_pickwalk, def, hi, t, m_in_fade);
    return menu_input::c_nothing;
  }

  const int row_index = m_main_pickwalk.m_index;
  switch (code) {
    case menu_input::c_down:
    case menu_input::c_up: {
      const bool down = code == menu_input::c_down;
      // Both steps are taken before the results are tested. Putting the calls inside the && would
      // skip the second when the first failed and let the cursors drift apart.
      const bool a = down ? m_main_pickwalk.start_new_pickwalk_down() : m_main_pickwalk.start_new_pickwalk_up();
      const bool b = down ? m_value_pickwalk.start_new_pickwalk_down() : m_value_pickwalk.start_new_pickwalk_up();
      if (a && b) start_new_fade();
      return code;
    }
    case menu_input::c_back:
      hide_screen();
      engine::log::info("返回");
      return code;
    case menu_input::c_confirm:
      if (row_index == c_row_back) {
        hide_screen();
        return code;
      }
      // Confirm on an ordinary row acts like right, which lets a single key cycle through its
      // values.
      if (row_index == c_row_default)
        game_options::set_default_values();
      else
        change_options_setting(row_index, +1);
      break;
    case menu_input::c_left:
      change_options_setting(row_index, -1);
      break;
    case menu_input::c_right:
      change_options_setting(row_index, +1);
      break;
    // Codes without a meaning here leave before the save below, so an idle frame does not write
    // the file.
    default:
      return code;
  }

  // Reached after a change, or a left or right press on any row. The saved copies are renewed
  // along with the file, so closing the screen does not write the same loudness again.
  game_options::write_options_file();
  m_saved_music_volume = game_options::s_music_volume;
  m_saved_sound_volume = game_options::s_sound_volume;
  apply_game_options(cam_3d, raw_image_3d, cam_2d, raw_image_2d);
  // The values are redrawn after applying, and the labels too, since the language may just have
  // changed. This also moves the sliders to the new loudness before update reads them.
  refresh_options_menu();
  refresh_language_strings();
  return code;
}

void options_ui::change_options_setting(int row_index, int delta) {
  switch (row_index) {
    case c_row_look_sensitivity:
      // The limit of 31 allows 0 to 30, shown as 0.0 to 3.0.
      game_options::s_look_sensitivity = modify_option_value(game_options::s_look_sensitivity, 31, delta);
      break;
    case c_row_invert_x:
      game_options::s_invert_x = modify_option_value(game_options::s_invert_x, 2, delta);
      break;
    case c_row_invert_y:
      game_options::s_invert_y = modify_option_value(game_options::s_invert_y, 2, delta);
      break;
    case c_row_dithering:
      game_options::s_dithering = modify_option_value(game_options::s_dithering, 2, delta);
      break;
    case c_row_vsync:
      game_options::s_vsync = modify_option_value(game_options::s_vsync, 2, delta);
      break;
    case c_row_windowed: {
      const int v = game_options::s_windowed + delta;
      // Either direction toggles the option: from 0, a step gives 1 or -1 and selects windowed;
      // from 1, it gives 2 or 0 and selects full screen.
      if (v < 0 || v == 1) {
        game_options::s_windowed = 1;
      } else {
        // Full screen runs at the largest size the list offers.
        game_options::s_windowed = 0;
        if (!m_screen_resolutions.empty()) {
          m_screen_resolution_index = static_cast<int>(m_screen_resolutions.size()) - 1;
          const auto& r = m_screen_resolutions.back();
          game_options::s_window_width = r.width;
          game_options::s_window_height = r.height;
        }
      }
      break;
    }
    case c_row_window_size: {
      const int n = static_cast<int>(m_screen_resolutions.size());
      // An empty list would make the modulo below divide by zero.
      if (n == 0) break;
      if (m_screen_resolution_index < 0) compute_screen_resolution_index();
      // The remainder of a negative number is negative in C++, hence the added n. With 5 sizes,
      // index 0 and delta -1, it goes -1, then 4, the last size.
      int i = ((m_screen_resolution_index + delta) % n + n) % n;
      m_screen_resolution_index = i;
      const auto& r = m_screen_resolutions[static_cast<std::size_t>(i)];
      game_options::s_window_width = r.width;
      game_options::s_window_height = r.height;
      break;
    }
    case c_row_music_volume:
      // The limit of 11 allows 0 to 10, shown as 0% to 100%.
      game_options::s_music_volume = modify_option_value(game_options::s_music_volume, 11, delta);
      break;
    case c_row_sound_volume:
      game_options::s_sound_volume = modify_option_value(game_options::s_sound_volume, 11, delta);
      break;
    case c_row_language:
      game_options::s_language = modify_option_value(game_options::s_language, c_language_count, delta);
      break;
    default:
      break;
  }
}

// Finds the stored window size in the list; the first exact match wins. Without a match the index
// is the last entry, and with an empty list it stays -1.
void options_ui::compute_screen_resolution_index() {
  m_screen_resolution_index = static_cast<int>(m_screen_resolutions.size()) - 1;
  for (std::size_t i = 0; i < m_screen_resolutions.size(); ++i) {
    const auto& r = m_screen_resolutions[i];
    if (r.width == game_options::s_window_width && r.height == game_options::s_window_height) {
      m_screen_resolution_index = static_cast<int>(i);
      return;
    }
  }
}

void options_ui::apply_game_options(engine::camera* cam_3d, engine::ui::raw_image* raw_image_3d,
                                    engine::camera* cam_2d, engine::ui::raw_image* raw_image_2d) {
  // Done before the display changes, so that the window-size row has a starting point even if it
  // was not touched.
  if (m_screen_resolution_index == -1) compute_screen_resolution_index();
  if (game_options::s_windowed == 1) {
    engine::display::set_resolution(game_options::s_window_width, game_options::s_window_height,
                                    engine::display::window_mode::windowed);
  } else {
    // Full screen takes the display's current resolution instead of the stored window size, and
    // the index moves to the last entry.
    const auto current = engine::display::current_resolution();
    engine::display::set_resolution(current.width, current.height, engine::display::window_mode::fullscreen_window);
    m_screen_resolution_index = static_cast<int>(m_screen_resolutions.size()) - 1;
  }
  scene_effects::resize_render_targets(cam_3d, raw_image_3d, cam_2d, raw_image_2d);
  engine::display::set_target_frame_rate(-1);
  engine::display::set_vsync(game_options::s_vsync);
  scene_effects::apply_dithering(game_options::s_dithering == 1);
  notify_music_volume();
}

void options_ui::refresh_options_menu() {
  language_strings* lang = language_strings::get();
  auto set_value = [](row& r, const std::string& s) {
    if (r[1] && !s.empty()) r[1]->set_text(s);
  };
  // Position 0 of the table is the text for off and 1 the text for on. Without language tables the
  // result is empty, and set_value then leaves the text as it was.
  auto off_on = [&](int v) { return lang ? menu_strings::get(lang->m_options_off_on, v != 0 ? 1 : 0) : std::string(); };

  // The look speed is stored in tenths.
  const int sens = game_options::s_look_sensitivity;
  // Splits the tenths into two digits: 25 gives "2" and "5", shown as "2.5".
  set_value(m_look_sensitivity, std::to_string(sens / 10) + "." + std::to_string(sens % 10));
  set_value(m_invert_x, off_on(game_options::s_invert_x));
  set_value(m_invert_y, off_on(game_options::s_invert_y));
  set_value(m_dithering, off_on(game_options::s_dithering));
  set_value(m_vsync, off_on(game_options::s_vsync));
  set_value(m_windowed, off_on(game_options::s_windowed == 1));
  set_value(m_window_size, std::to_string(game_options::s_window_width) + "×" +
                               std::to_string(game_options::s_window_height));
  set_value(m_music_volume, percent(game_options::s_music_volume));
  set_value(m_sound_volume, percent(game_options::s_sound_volume));
  // The language number indexes the texts directly, so it is checked against the size of the list
  // first.
  if (lang && game_options::s_language >= 0 &&
      static_cast<std::size_t>(game_options::s_language) < lang->m_option_values.size())
    set_value(m_language, lang->m_option_values[static_cast<std::size_t>(game_options::s_language)]);
  if (text_music) text_music->set_text(percent(game_options::s_music_volume));
  if (text_sound) text_sound->set_text(percent(game_options::s_sound_volume));
  // The loudness rows and the sliders show the same option.
  sync_sliders();
}

void options_ui::refresh_language_strings() {
  language_strings* lang = language_strings::get();
  if (!lang) return;
  // The row index doubles as the position in the table.
  for (int i = 0; i < c_row_count; ++i) menu_strings::set((*row_at(i))[0], lang->m_options, i);
  menu_strings::set(m_header, lang->m_main_menu, 2);
}

void options_ui::start_new_fade() {
  m_fade_start_time = engine::time::now();
  m_in_fade = true;
}

void options_ui::select_row(int row_index) {
  if (row_index < 0 || row_index >= c_row_count) return;
  // Ending a running fade matters for touch: on_update would otherwise drop the code that the tap
  // handlers set after this call.
  m_in_fade = false;
  m_main_pickwalk.force_current(row_index);
  m_value_pickwalk.force_current(row_index);
  menu_colours::assign_colours_to_menu_items(m_main_pickwalk);
  menu_colours::assign_colours_to_menu_items(m_value_pickwalk);
}

void options_ui::OnClick_Back() {
  engine::log::info("点击返回!");
  // Taps only leave a code behind; the next on_update acts on it, as it has the cameras and images
  // needed to apply options.
  m_touch_code = menu_input::c_back;
}

void options_ui::OnClick_Row(int row_index) {
  select_row(row_index);
  // A tap on an ordinary row just moves the cursor there, while back and default act at once.
  if (row_index == c_row_back || row_index == c_row_default) m_touch_code = menu_input::c_confirm;
}

void options_ui::OnClick_Left(int row_index) {
  // The row must be selected first, because on_update applies the code to the row under the
  // cursor.
  select_row(row_index);
  m_touch_code = menu_input::c_left;
}

void options_ui::OnClick_Right(int row_index) {
  select_row(row_index);
  m_touch_code = menu_input::c_right;
}

void options_ui::sync_sliders() {
  // Set without notifying, so moving the slider to match the option does not report it as a user's
  // change.
  if (slider_music) slider_music->set_value_without_notify(static_cast<float>(game_options::s_music_volume));
  if (slider_sound) slider_sound->set_value_without_notify(static_cast<float>(game_options::s_sound_volume));
}

void options_ui::save_loudness_if_changed() {
  if (game_options::s_music_volume == m_saved_music_volume && game_options::s_sound_volume == m_saved_sound_volume)
    return;
  // The copies are renewed after writing, so a second call without another change returns early.
  game_options::write_options_file();
  m_saved_music_volume = game_options::s_music_volume;
  m_saved_sound_volume = game_options::s_sound_volume;
  notify_music_volume();
}

void options_ui::notify_music_volume() { scene_effects::music_volume_changed(); }

}  // namespace pellimor
