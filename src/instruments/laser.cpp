/*
 * Fires a continuous beam whose strength is one number, m_spin_up_time. Each working frame reads
 * the fire button, casts the aim, puts m_target on it, spins up or down and, at full strength,
 * burns the thing that was hit. What the hit does follows the wear rule of the thing's kind, and
 * the kind's material picks smoke or sparks. refresh_beam_effects then turns the spin and the
 * target into beam width, rotation and hum, so it has to run after both are up to date.
 */
#include "instruments/laser.hpp"

#include <algorithm>

#include "audio/help_lib_audio.hpp"
#include "colon/colon.hpp"
#include "frame/help_lib.hpp"
#include "frame/kinds.hpp"
#include "frame/particle_fx.hpp"
#include "frame/physics_layers.hpp"
#include "frame/sound_clips.hpp"
#include "instruments/crosshair_ui.hpp"
#include "instruments/instrument_fields.hpp"
#include "instruments/instrument_lib.hpp"
#include "instruments/particle_emission_controller.hpp"
#include "menus/hint_link.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/random.hpp"
#include "platform/core/time.hpp"
#include "platform/physics/physics.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/line_renderer.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/scene/scene_object.hpp"
#include "things/shell.hpp"
#include "things/thing.hpp"
#include "view/view_lib.hpp"

namespace pellimor {

void laser::awake() {
  held_instrument::awake();
  m_beam = game_object().get_component_in_children<engine::line_renderer>(true);
  m_target = instrument_lib::find_target();
  m_beam_audio = get_component<engine::audio_source>();
  auto* clips = sound_clips::get();
  instrument_lib::prepare_audio(m_beam_audio, clips ? clips->m_laser_beam : nullptr, true);
}

void laser::start() {
  held_instrument::start();
  if (m_beam) m_beam->set_width_multiplier(0.0f);
  if (auto* fx = particle_fx::get()) {
    m_sparks = instrument_lib::emitter_of(fx->m_laser_spark_clone);
    m_smoke = instrument_lib::emitter_of(fx->m_laser_smoke_clone);
  }
  auto* clips = sound_clips::get();
  m_poof_audio = instrument_lib::make_audio_object("laser_poof_audio", clips ? clips->m_flesh_burn : nullptr);
}

// The beam fades and keeps aiming while the laser withdraws.
void laser::on_moving_out() {
  spin_down();
  refresh_beam_effects();
}

// on_moving_out leaves the emitters alone, so smoke or sparks still on when the laser was put away
// are switched off here.
void laser::on_stowed() {
  if (m_beam) m_beam->set_width_multiplier(0.0f);
  help_lib::stop_audio_if_playing(m_beam_audio);
  instrument_lib::set_emission(m_smoke, 0.0f);
  instrument_lib::set_emission(m_sparks, 0.0f);
}

// At 60 frames a second each call adds 2/60 = 0.033, so the fifth reaches the 0.15 cap. The cap
// lets the ratio in at_full_strength come to 1 and keeps spin_down from having a surplus to work
// off.
void laser::spin_up() {
  m_spin_up_time = std::min(m_spin_up_time + 2.0f * engine::time::delta(), c_spin_up_time_max);
}

void laser::spin_down() { m_spin_up_time = std::max(m_spin_up_time - 2.0f * engine::time::delta(), 0.0f); }

void laser::on_instrument_state_update() {
  bool pressed = false, held = false, released = false;
  view_lib::get_fire_button_input(pressed, held, released);
  const auto aim = instrument_lib::cast(c_ray_length, physics_layers::aim_mask());
  // Placed before any burning, because gib takes the target's position as the point of the blast
  // and the beam ends there. A miss puts it at full reach.
  instrument_lib::place_target(m_target, aim.hit ? aim.info.distance : c_ray_length);
  int choice = c_use_none;
  crosshair_answer answer = crosshair_answer::none;

  if (pressed) {
    // The press frame never burns.
    spin_up();
  } else if (held) {
    spin_up();
    if (aim.hit && at_full_strength()) {
      if (thing* th = instrument_lib::thing_of(aim.info)) {
        // Read before burn, which may gib or deactivate the thing; the crosshair and the particles
        // below still need its kind.
        const thing_type type = th->m_thing_type;
        bool ended = false;
        burn(*th, aim.info, ended);
        // A shell went off: the rest of the frame is skipped, so particles, crosshair and beam are
        // not refreshed.
        if (ended) return;
        if (can_burn(type)) answer = crosshair_answer::working;
        switch (kind_of(type).material) {
          case kind_material::flesh:
          case kind_material::brittle: choice = c_use_smoke; break;
          case kind_material::metal: choice = c_use_sparks; break;
          case kind_material::none: break;
        }
      }
    }
  } else {
    spin_down();
  }

  // At most one emitter runs at a time: choosing smoke silences the sparks and the other way
  // round. With no choice, no hit or a beam below full strength, both go to zero. The effect sits
  // 0.05 off the surface along its normal.
  if (aim.hit && at_full_strength()) {
    const engine::vec3 p = aim.info.point + aim.info.normal * 0.05f;
    auto* chosen = choice == c_use_sparks ? m_sparks : (choice == c_use_smoke ? m_smoke : nullptr);
    auto* other = choice == c_use_sparks ? m_smoke : (choice == c_use_smoke ? m_sparks : nullptr);
    if (chosen) {
      instrument_lib::place(chosen, p, aim.info.normal);
      instrument_lib::set_emission(chosen, 1.0f);
      instrument_lib::set_emission(other, 0.0f);
    } else {
      instrument_lib::set_emission(m_sparks, 0.0f);
      instrument_lib::set_emission(m_smoke, 0.0f);
    }
  } else {
    instrument_lib::set_emission(m_sparks, 0.0f);
    instrument_lib::set_emission(m_smoke, 0.0f);
  }

  instrument_lib::set_crosshair(aim.hit, answer);
  refresh_beam_effects();
}

bool laser::can_burn(thing_type type) { return effect_of(c_instrument_id, type).wear.works; }

// Health is seconds under the full beam; what each kind does under it is the laser's rule for it
// in the instrument table.
void laser::burn(thing& th, const engine::raycast_hit& hit, bool& ended) {
  // Order matters here. An at_point wince comes before the test for wear_end::none, so kinds the
  // beam cannot finish still react to it. For the rest, health falls by the frame's seconds: 1.5
  // lasts about 90 frames at 60 a second.
  const wear_rule& rule = effect_of(c_instrument_id, th.m_thing_type).wear;
  if (rule.wince == wear_wince::at_point) th.on_damaged(hit.point);
  if (rule.end == wear_end::none) return;
  th.m_hp -= engine::time::delta();
  if (rule.wince == wear_wince::every_frame) th.on_damaged();
  // With past_zero set, health of exactly 0 survives until a later frame takes it below; without
  // it, 0 is already the end.
  const bool spent = rule.past_zero ? th.m_hp < 0.0f : th.m_hp <= 0.0f;
  if (!spent) {
    if (rule.wince == wear_wince::while_alive) th.on_damaged();
    return;
  }
  colon* wall = colon::get();
  switch (rule.end) {
    case wear_end::wall:
      // The wall keeps its own 1.5 s.
      if (wall) wall->set_vertex_burn(hit.point, c_scorch_radius);
      th.m_hp = c_colon_hp;
      poof(hit);
      break;
    case wear_end::cauterise: {
      // The scorch is centred on the thing's body, not on the hit point, and is wider than a plain
      // wall burn (1.5 against 1.25).
      const engine::vec3 at = th.m_rigidbody ? th.m_rigidbody->position() : th.transform().position();
      if (wall) wall->set_vertex_burn(at, c_fountain_scorch_radius);
      th.game_object().set_active(false);
      poof(hit);
      // The wall's count starts over, so burning it next takes the full 1.5 s whatever was drained
      // from it before.
      if (wall) wall->m_hp = c_colon_hp;
      break;
    }
    case wear_end::set_off:
      if (auto* s = th.game_object().get_component<shell>()) s->on_death();
      help_lib::stop_audio_if_playing(m_beam_audio);
      // Tells the caller to stop its update; returning here also skips the hint below.
      ended = true;
      return;
    case wear_end::gib:
      gib(th);
      break;
    case wear_end::none:
      break;
  }
  // A negative hint means the rule has none. Otherwise finishing the thing marks that hint used
  // and brings up the next: 3 leads to 4.
  if (rule.hint >= 0 && hint_link::present()) {
    hint_link::hint_is_used(rule.hint);
    hint_link::show_ui(rule.hint + 1);
  }
}

void laser::gib(thing& th) { th.gib_and_explode(m_target ? m_target->position() : th.transform().position()); }

void laser::poof(const engine::raycast_hit& hit) {
  if (m_poof_audio) {
    m_poof_audio->set_volume(instrument_lib::sound_volume());
    m_poof_audio->set_pitch(engine::random::range(0.8f, 1.2f));
    m_poof_audio->play();
  }
  auto* fx = particle_fx::get();
  if (!fx || !fx->m_smoke_explosion_clone) return;
  // The catalogue's live copy is moved to the hit and told to emit a burst; no new object is made.
  instrument_lib::place(fx->m_smoke_explosion_clone, hit.point + hit.normal * 0.05f, hit.normal);
  if (auto* ps = fx->m_smoke_explosion_clone->get_component<engine::particle_system>())
    ps->emit(engine::random::range(16, 32));
}

// Width and volume are both proportional to the spin: at half spin the beam is 0.055 wide and the
// hum plays at 0.25 times the sound option.
void laser::refresh_beam_effects() {
  const float t = engine::math::clamp01(m_spin_up_time / c_spin_up_time_max);
  if (m_beam) {
    m_beam->set_width_multiplier(c_laser_width * t);
    m_beam->set_position(0, transform().position());
    if (m_target) m_beam->set_position(1, m_target->position());
  }
  const engine::vec3 aim_point = m_target ? m_target->local_position() : engine::vec3(0, 0, c_ray_length);
  // Target and laser both sit under the camera, so the direction is worked out in its local space.
  // It starts from the working position, not the current one, so the slide does not swing the aim.
  // At 60 frames a second the turn is at most about 1.7 degrees a frame.
  const engine::quat want = engine::math::look_rotation(aim_point - m_end_position, engine::math::up);
  transform().set_local_rotation(
      engine::math::rotate_towards(transform().local_rotation(), want, c_turn_rate * engine::time::delta()));
  if (m_beam_audio) {
    m_beam_audio->set_volume(t * 0.5f * instrument_lib::sound_volume());
    if (engine::math::approximately(t, 0.0f))
      help_lib::stop_audio_if_playing(m_beam_audio);
    else
      help_lib::play_audio_if_not_playing(m_beam_audio);
  }
}

// The hum is muted, not stopped, and the spin is kept; the next refresh_beam_effects sets the
// volume again.
void laser::on_game_pause() {
  instrument_lib::stop_servo();
  instrument_lib::set_volume(m_beam_audio, 0.0f);
  instrument_lib::set_emission(m_smoke, 0.0f);
  instrument_lib::set_emission(m_sparks, 0.0f);
}

void laser::stop_all_sounds_and_particles() {
  // Zeroed first, so that the refresh below draws the beam at no width and stops the hum.
  m_spin_up_time = 0.0f;
  refresh_beam_effects();
  instrument_lib::stop_servo();
  instrument_lib::set_emission(m_smoke, 0.0f);
  instrument_lib::set_emission(m_sparks, 0.0f);
}

namespace {
const engine::registration<laser> k_laser("laser", [](auto& f) { held_instrument_fields(f); });
}  // namespace

}  // namespace pellimor
