/*
 * Scans the kind of thing under the crosshair while fire is held, and opens the result panel once
 * enough time has built up. Progress is kept per kind, not per thing, so two things of one kind
 * add to the same count. A press engages the scanner, holding feeds m_scan_progress, and once fire
 * is let go the counts drain away again. Separately, m_spin_up_time rises and falls with the
 * button, and refresh_spin_up_effects derives light, spinners and volume from it.
 */
#include "instruments/scanner.hpp"

#include <algorithm>
#include <numeric>

#include "audio/help_lib_audio.hpp"
#include "frame/achievements.hpp"
#include "frame/help_lib.hpp"
#include "frame/kinds.hpp"
#include "frame/level_step.hpp"
#include "frame/persistent_data.hpp"
#include "frame/physics_layers.hpp"
#include "frame/sound_clips.hpp"
#include "instruments/instrument_fields.hpp"
#include "instruments/instrument_lib.hpp"
#include "instruments/scan_progress_ui.hpp"
#include "menus/hint_link.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/time.hpp"
#include "platform/render/light.hpp"
#include "platform/render/material.hpp"
#include "platform/render/renderer.hpp"
#include "platform/scene/scene_object.hpp"
#include "story/scan_result_controller.hpp"
#include "story/scan_result_ui.hpp"
#include "things/thing.hpp"
#include "view/view_lib.hpp"

namespace pellimor {
namespace {
// The last two entries are also the volume lights: awake looks up their renderers at index 3 + i,
// so the order must stay.
constexpr const char* k_spinner_names[5] = {"spinner_0_mesh", "spinner_1_mesh", "spinner_2_mesh",
                                            "volume_light_mesh", "volume_light_mesh_01"};
}

void scanner::awake() {
  held_instrument::awake();
  m_audio = get_component<engine::audio_source>();
  m_light = help_lib::find_component<engine::light>(transform(), "scanner_light");
  for (std::size_t i = 0; i < m_spinners.size(); ++i) m_spinners[i] = transform().find(k_spinner_names[i]);
  for (std::size_t i = 0; i < 2; ++i) {
    m_volume_light_renderer[i] = help_lib::find_component<engine::renderer>(transform(), k_spinner_names[3 + i]);
    m_volume_light_material[i] = m_volume_light_renderer[i] ? m_volume_light_renderer[i]->material() : nullptr;
  }
  auto* clips = sound_clips::get();
  instrument_lib::prepare_audio(m_audio, clips ? clips->m_scanner_scan : nullptr, true);
}

void scanner::start() {
  held_instrument::start();
  if (m_light) m_light->set_color(m_light_colour);
  if (m_light) m_light->set_enabled(false);
  for (auto* r : m_volume_light_renderer)
    if (r) r->set_enabled(false);
  // Both lists are indexed by the thing_type value, hence one slot for each kind.
  const auto kinds = static_cast<std::size_t>(c_kind_count);
  m_scan_progress.assign(kinds, 0.0f);
  m_scanned_last_frame.assign(kinds, 0);
  m_instrument_use_state = 0;
}

void scanner::on_moving_out() {
  spin_down();
  refresh_spin_up_effects(spin());
}

float scanner::spin() const { return engine::math::clamp01(m_spin_up_time / c_spin_up_time_max); }

void scanner::clear_progress() {
  std::fill(m_scan_progress.begin(), m_scan_progress.end(), 0.0f);
  std::fill(m_scanned_last_frame.begin(), m_scanned_last_frame.end(), 0);
}

void scanner::on_stowed() {
  if (m_light) m_light->set_enabled(false);
  for (auto* r : m_volume_light_renderer)
    if (r) r->set_enabled(false);
  m_spin_up_time = 0.0f;
  m_instrument_use_state = 0;
  m_scan_kind = -1;
  m_slip_time = 0.0f;
  // Partly finished scans are lost when the scanner is put away.
  clear_progress();
  if (auto* ui = scan_progress_ui::get()) ui->game_object().set_active(false);
}

void scanner::on_instrument_state_update() {
  bool pressed = false, held = false, released = false;
  view_lib::get_fire_button_input(pressed, held, released);
  const auto aim = instrument_lib::cast(c_ray_length, physics_layers::aim_mask());
  auto* ui = scan_progress_ui::get();
  bool show_panel = false;

  // Only a press engages. Fire already held when the scanner starts work leaves the state at 0 and
  // falls to the last branch, so nothing is scanned until a new press.
  if (pressed && m_instrument_use_state == 0) {
    spin_up();
    m_instrument_use_state = 1;
  } else if (held && m_instrument_use_state == 1) {
    spin_up();
    // The bar shows full unless a scannable kind replaces this value.
    float bar = 1.0f;
    show_panel = true;
    thing* th = aim.hit ? instrument_lib::thing_of(aim.info) : nullptr;
    // -1 stands for no hit, no thing on the collider, or a thing without a kind.
    int kind = th && th->m_thing_type != thing_type::none ? static_cast<int>(th->m_thing_type) : -1;
    // A shaking hand that slips off a small thing onto the wall for a moment loses nothing.
    const bool slipped = m_scan_kind >= 0 && m_scan_kind != static_cast<int>(thing_type::colon) && kind != m_scan_kind &&
                         (kind < 0 || kind == static_cast<int>(thing_type::colon));
    // While the grace lasts, the former kind goes on gaining progress as if still under the
    // crosshair. Slipped frames add up until the aim returns; past c_slip_grace the wall or
    // nothing becomes the new kind. Moving onto another scannable kind is no slip and switches at
    // once.
    if (slipped && m_slip_time + engine::time::delta() <= c_slip_grace) {
      m_slip_time += engine::time::delta();
      kind = m_scan_kind;
    } else {
      m_slip_time = 0.0f;
      m_scan_kind = kind;
    }
    if (kind >= 0) {
      const auto type = static_cast<std::size_t>(kind);
      if (type < m_scan_progress.size()) {
        m_scan_progress[type] += engine::time::delta();
        m_scanned_last_frame[type] = 1;
        bar = engine::math::clamp01(m_scan_progress[type] / help_lib::c_scan_time_max);
        if (m_scan_progress[type] > help_lib::c_scan_time_max) {
          complete_scan(static_cast<int>(type));
          // The result panel has just been opened, so the progress panel is hidden further down in
          // this same frame.
          show_panel = false;
        }
      }
    }
    if (ui) ui->on_update(bar);
  } else {
    // The release frame only disengages; decay starts on the next one.
    if (released && m_instrument_use_state == 1)
      m_instrument_use_state = 0;
    else
      reduce_scan_progress();
    m_scan_kind = -1;
    m_slip_time = 0.0f;
    spin_down();
  }

  refresh_spin_up_effects(spin());
  instrument_lib::set_crosshair(aim.hit);
  if (ui) {
    ui->refresh_text(aim.hit);
    ui->game_object().set_active(show_panel);
  }
}

// Finishing one kind wipes the progress of the others too. The state stays engaged, so if fire is
// still held on a later update, counting begins again from zero.
void scanner::complete_scan(int type) {
  clear_progress();
  if (auto* controller = scan_result_controller::get()) {
    controller->prepare_scan_result(type);
    controller->game_object().set_active(true);
  }
  if (auto* result_ui = scan_result_ui::get()) {
    result_ui->display_text(type);
    result_ui->game_object().set_active(true);
    result_ui->play_sound();
  }
  if (m_audio) m_audio->stop();
  if (auto* lc = level_step::get()) lc->wait_for_panel();
  if (auto* pd = persistent_data::get()) {
    const int kinds = c_kind_count;
    // Saved flags whose length does not match the number of kinds are resized first, so the write
    // below stays in bounds.
    if (static_cast<int>(pd->m_sa.size()) != kinds) pd->m_sa.resize(static_cast<std::size_t>(kinds), 0);
    pd->m_sa[static_cast<std::size_t>(type)] = 1;
    // Each scanned kind holds a 1, so the sum reaches the number of kinds only when none is left;
    // scanning a kind twice does not raise it.
    if (std::accumulate(pd->m_sa.begin(), pd->m_sa.end(), 0) == kinds)
      help_lib::try_unlock_achievement(help_lib::s_ach_scanners);
  }
  if (hint_link::present()) hint_link::hide_visible_uis(0);
}

void scanner::reduce_scan_progress() {
  const float dt = engine::time::delta();
  for (std::size_t i = 0; i < m_scan_progress.size(); ++i) {
    // A flag of 1 makes the factor 0, so a kind just scanned loses nothing on the first call,
    // which only clears its flag. At 0.02 s a frame, 1.0 stays 1.0 and then goes to 0.98, draining
    // as fast as it was gained.
    m_scan_progress[i] -= dt * static_cast<float>(1 - m_scanned_last_frame[i]);
    if (m_scan_progress[i] < 0.0f) m_scan_progress[i] = 0.0f;
    m_scanned_last_frame[i] = 0;
  }
}

void scanner::spin_up() {
  m_spin_up_time = std::min(m_spin_up_time + engine::time::delta(), c_spin_up_time_max);
  help_lib::play_audio_if_not_playing(m_audio);
}

// The sound stops on the first call, while the light and spinners run down with the remaining
// spin.
void scanner::spin_down() {
  m_spin_up_time = std::max(m_spin_up_time - engine::time::delta(), 0.0f);
  help_lib::stop_audio_if_playing(m_audio);
}

void scanner::refresh_spin_up_effects(float _t) {
  const engine::color& c = m_light_colour;
  // Red, green and blue scale from black, while alpha runs from 1 to the set colour's own: with
  // alpha 0.5 and _t = 0.5 it is 0.75. m_light_colour itself is not changed.
  if (m_light) m_light->set_color({c.r * _t, c.g * _t, c.b * _t, 1.0f + (c.a - 1.0f) * _t});
  const bool on = !engine::math::approximately(_t, 0.0f);
  if (m_light) m_light->set_enabled(on);
  for (auto* r : m_volume_light_renderer)
    if (r) r->set_enabled(on);
  const float dt = engine::time::delta();
  for (std::size_t i = 0; i < m_spinners.size(); ++i)
    if (m_spinners[i])
      m_spinners[i]->rotate(engine::math::forward, c_spinner_speeds[i] * _t * dt * 100.0f, engine::space::self);
  // The texture slides from offset 1 at rest to 0 at full spin.
  for (auto* m : m_volume_light_material)
    if (m) m->set_main_texture_offset({0.0f, 1.0f - _t});
  instrument_lib::set_volume(m_audio, instrument_lib::sound_volume() * _t);
}

void scanner::on_game_pause() { instrument_lib::set_volume(m_audio, 0.0f); }

void scanner::stop_all_sounds_and_particles() {
  if (auto* ui = scan_progress_ui::get()) ui->game_object().set_active(false);
  instrument_lib::stop_servo();
  // Passing 0 instead of spin() puts out the lights and mutes the source at once, without waiting
  // for the spin to run down.
  refresh_spin_up_effects(0.0f);
}

namespace {
const engine::registration<scanner> k_scanner("scanner", [](auto& f) {
  held_instrument_fields(f);
  f.field("m_light_colour", &scanner::m_light_colour);
});
}  // namespace

}  // namespace pellimor
