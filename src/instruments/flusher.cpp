/*
 * Drives the water jet once a frame: it casts the aim ray, moves the shared hit target there, then
 * advances a front whose travelled distance decides when water takes effect. m_flush_progress is
 * measured against the current aim distance, so splash, flushing and wall wetting wait for the two
 * to meet. Release clears the front but leaves m_stream_volume_mult, from which the sound fades.
 * The nozzle's turn and the volume are worked out last, after the fire button's branch has updated
 * the state they read.
 */
#include "instruments/flusher.hpp"

#include "audio/help_lib_audio.hpp"
#include "colon/colon.hpp"
#include "frame/help_lib.hpp"
#include "frame/kinds.hpp"
#include "frame/particle_fx.hpp"
#include "frame/physics_layers.hpp"
#include "frame/sound_clips.hpp"
#include "instruments/instrument_fields.hpp"
#include "instruments/instrument_lib.hpp"
#include "instruments/particle_emission_controller.hpp"
#include "menus/hint_link.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/time.hpp"
#include "platform/scene/scene_object.hpp"
#include "things/thing.hpp"
#include "view/view_lib.hpp"

namespace pellimor {

void flusher::awake() {
  held_instrument::awake();
  m_target = instrument_lib::find_target();
  m_stream = game_object().get_component_in_children<particle_emission_controller>(true);
  if (auto* fx = particle_fx::get()) m_splash = instrument_lib::emitter_of(fx->m_flusher_splash_clone);
  m_audio = get_component<engine::audio_source>();
  auto* clips = sound_clips::get();
  instrument_lib::prepare_audio(m_audio, clips ? clips->m_flusher_stream : nullptr, true);
}

void flusher::start() {
  held_instrument::start();
  m_flush_progress = 0.0f;
  m_last_distance = c_ray_length;
  m_flush_timer = 0.0f;
}

void flusher::on_stowed() {
  help_lib::stop_audio_if_playing(m_audio);
  stop_particles();
}

void flusher::stop_particles() {
  instrument_lib::set_emission(m_splash, 0.0f);
  instrument_lib::set_emission(m_stream, 0.0f);
}

void flusher::on_instrument_state_update() {
  bool pressed = false, held = false, released = false;
  view_lib::get_fire_button_input(pressed, held, released);
  const auto aim = instrument_lib::cast(c_ray_length, physics_layers::aim_mask());
  const float c = aim.hit ? aim.info.distance : c_ray_length;
  instrument_lib::set_crosshair(aim.hit);
  // The target must be placed before the rest of the update, because both the splash position and
  // the nozzle's turn read it back.
  instrument_lib::place_target(m_target, c);
  const float dt = engine::time::delta();

  if (pressed) {
    m_flush_progress = engine::math::move_towards(m_flush_progress, c, c_front_speed * dt);
    m_last_distance = c;
    m_stream_volume_mult = m_flush_progress;
    if (m_audio) {
      m_audio->set_volume(c_flush_volume * instrument_lib::sound_volume());
      help_lib::play_audio_if_not_playing(m_audio);
    }
    instrument_lib::set_emission(m_stream, 1.0f);
  } else if (held) {
    m_flush_progress = engine::math::move_towards(m_flush_progress, c, c_front_speed * dt);
    m_stream_volume_mult = m_flush_progress;
    if (aim.hit) {
      // Clamping counts a front beyond the surface as arrived, as when the aim jumps to something
      // nearer. At 10 units per second, a wall 3 units away is reached in about 0.3 s.
      const bool arrived = engine::math::approximately(engine::math::clamp01(m_flush_progress / c), 1.0f);
      if (arrived) {
        thing* th = instrument_lib::thing_of(aim.info);
        // The m_is_flushing test keeps a thing already on its way from being started again on each
        // frame the jet stays on it.
        if (th && (th->m_is_plucked || kind_of(th->m_thing_type).flushes_in_place) && !th->m_is_flushing) {
          th->start_flush();
          if (hint_link::present()) hint_link::on_flush();
        }
        if (m_splash) {
          instrument_lib::place(m_splash, m_target ? m_target->position() : aim.info.point, aim.info.normal);
          m_splash->set_emission_rate_mult(1.0f);
        }
        m_flush_timer -= dt;
        if (m_flush_timer <= 0.0f) {
          m_flush_timer = c_wash_interval;
          if (auto* wall = colon::get()) wall->set_vertex_alpha(aim.info.point, c_wash_radius, c_wash_alpha);
        }
      }
    } else {
      instrument_lib::set_emission(m_splash, 0.0f);
    }
    m_last_distance = c;
  } else if (released) {
    m_last_distance = c;
    // m_stream_volume_mult is deliberately not cleared with the front: the fade below starts from
    // it.
    m_flush_progress = 0.0f;
    m_flush_timer = 0.0f;
    stop_particles();
  } else {
    m_stream_volume_mult = engine::math::move_towards(m_stream_volume_mult, 0.0f, c_front_speed * dt);
  }

  // Both points are local to the camera, so their difference gives the nozzle's direction from its
  // rest position; the step is capped by c_turn_rate, which makes the jet trail a quick aim.
  const engine::vec3 aim_point = m_target ? m_target->local_position() : engine::vec3(0, 0, c);
  const engine::quat want = engine::math::look_rotation(aim_point - m_end_position, engine::math::up);
  transform().set_local_rotation(engine::math::rotate_towards(transform().local_rotation(), want, c_turn_rate * dt));

  const bool flowing = m_stream && m_stream->is_emission_rate_mult_1();
  // Full volume while the jet emits, however far the front is. After release, a front that got 2
  // of 4 units starts at level 0.5 and is silent 0.2 s later.
  const float level = flowing ? 1.0f : engine::math::clamp01(m_stream_volume_mult / m_last_distance);
  if (m_audio) {
    m_audio->set_volume(level * c_flush_volume * instrument_lib::sound_volume());
    // Stops the source once faded, rather than letting it run on at zero volume.
    if (engine::math::approximately(level, 0.0f)) help_lib::stop_audio_if_playing(m_audio);
  }
}

void flusher::on_game_pause() {
  help_lib::stop_audio_if_playing(m_audio);
  instrument_lib::stop_servo();
}

void flusher::stop_all_sounds_and_particles() {
  help_lib::stop_audio_if_playing(m_audio);
  instrument_lib::stop_servo();
  stop_particles();
}

namespace {
const engine::registration<flusher> k_flusher("flusher", [](auto& f) { held_instrument_fields(f); });
}  // namespace

}  // namespace pellimor
