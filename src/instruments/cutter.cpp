/*
 * Runs a powered blade on an arm that reaches for the aimed point while fire is held and wears
 * down what it meets. Each frame on_instrument_state_update reads the button, casts the aiming ray
 * and, once the arm has arrived, lets cut apply the instrument table's rule for that kind of
 * thing. The spray that cut returns picks the one emitter to run, and step_blade then drives the
 * spin, its sound and the camera shake. The fire latch and the animation state decide between
 * resting, reaching, cutting and returning.
 */
#include "instruments/cutter.hpp"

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
#include "platform/render/material.hpp"
#include "platform/render/render_fields.hpp"
#include "platform/scene/scene_loader.hpp"
#include "platform/scene/scene_object.hpp"
#include "things/shell.hpp"
#include "things/thing.hpp"
#include "view/gameplay_camera.hpp"
#include "view/view_lib.hpp"

namespace pellimor {

void cutter::awake() {
  held_instrument::awake();
  m_target = instrument_lib::find_target();
  m_blade_transform = transform().find("cutter_blade");
  m_blade_audio = help_lib::find_component<engine::audio_source>(transform(), "cutter_blade");
  m_impact_audio = help_lib::find_component<engine::audio_source>(transform(), "cutter_bolt");
  for (auto* a : {m_blade_audio, m_impact_audio}) instrument_lib::prepare_audio(a, nullptr, false);
  if (m_blade_audio) m_blade_audio->set_spatial_blend(0.0f);
  m_colon_blood_foundtain_list.clear();
}

void cutter::start() {
  held_instrument::start();
  transform().set_local_rotation(engine::math::identity);
  // Start and target are the same pose, so the arm rests there whatever share of the movement the
  // update works out, until the first press.
  m_anim_start_position = m_anim_target_position = m_end_position;
  m_anim_start_rotation = m_anim_target_rotation = engine::math::identity;
  m_blade_speed_mult = 0.0f;
  m_sound_impact_timer = -1.0f;
  m_anim_state = c_anim_state_none;
  // sound_clips and particle_fx fill their fields in their own awake, so they are read here rather
  // than in this object's awake.
  auto* clips = sound_clips::get();
  if (m_blade_audio) {
    m_blade_audio->set_clip(clips ? clips->m_cutter_drill : nullptr);
    m_blade_audio->set_loop(true);
  }
  if (auto* fx = particle_fx::get()) {
    m_blood_spray = instrument_lib::emitter_of(fx->m_cutter_blood_clone);
    m_metal_sparks = instrument_lib::emitter_of(fx->m_laser_spark_clone);
    m_fatberg_chips = instrument_lib::emitter_of(fx->m_cutter_fatberg_clone);
    m_cream_spray = instrument_lib::emitter_of(fx->m_cutter_cream_clone);
  }
  m_colon_damage_audio =
      instrument_lib::make_audio_object("cutter_colon_damage_audio", clips ? clips->m_laser_blood_poof : nullptr);
  m_refused_audio = instrument_lib::make_audio_object("cutter_refused_audio", clips ? clips->m_instrument_refused : nullptr);
}

void cutter::on_destroy() {
  // The material outlives the level: leave it clean for the next one.
  if (m_material && m_clean_texture) m_material->set_texture(help_lib::s_shader_maintex_prop, m_clean_texture);
  held_instrument::on_destroy();
}

void cutter::on_stowed() {
  instrument_lib::stop_servo();
  m_blade_speed_mult = 0.0f;
  // step_blade writes the camera shake, and it runs only from the instrument's update. Once the
  // cutter is put away nothing here would bring the shake down.
  if (auto* cam = gameplay_camera::get()) cam->m_jitter_weight = 0.0f;
  help_lib::stop_audio_if_playing(m_blade_audio);
  m_fire_button_down = false;
  instrument_lib::set_emission(m_blood_spray, 0.0f);
  instrument_lib::set_emission(m_metal_sparks, 0.0f);
  instrument_lib::set_emission(m_fatberg_chips, 0.0f);
}

void cutter::aim_pose(engine::vec3& position, engine::quat& rotation) const {
  const engine::vec3 aim_point = m_target ? m_target->local_position() : engine::vec3(0, 0, c_raycast_distance);
  const engine::vec3 d = aim_point - m_end_position;
  // The blade stops short of the aim point, on the line from the resting place to it, so that it
  // touches the surface instead of sinking in.
  position = aim_point - c_blade_stop_short * engine::math::normalized(d);
  rotation = engine::math::look_rotation(d, engine::math::up);
}

void cutter::start_movement(const engine::vec3& position, const engine::quat& rotation, int state) {
  // Starting from the present pose lets a release in mid-reach turn the arm back from where it is,
  // without a jump to the full reach first.
  m_anim_start_position = transform().local_position();
  m_anim_start_rotation = transform().local_rotation();
  m_anim_target_position = position;
  m_anim_target_rotation = rotation;
  m_anim_start_time = engine::time::now();
  m_anim_state = state;
}

particle_emission_controller* cutter::emitter(int choice) const {
  switch (choice) {
    case c_play_particles_blood: return m_blood_spray;
    case c_play_particles_metal: return m_metal_sparks;
    case c_play_particles_fatberg: return m_fatberg_chips;
    case c_play_particles_cream: return m_cream_spray;
    default: return nullptr;
  }
}

void cutter::on_instrument_state_update() {
  bool pressed = false, held = false, released = false;
  view_lib::get_fire_button_input(pressed, held, released);
  // The ray is cast even when fire is up, since the crosshair shows what is in reach before the
  // player presses.
  const auto aim = instrument_lib::cast(c_raycast_distance, physics_layers::aim_mask());
  int choice = c_play_particles_none;
  crosshair_answer answer = crosshair_answer::none;

  if (pressed && !m_fire_button_down) {
    // The target must be placed first, because aim_pose reads its position.
    instrument_lib::place_target(m_target, aim.hit ? aim.info.distance : c_raycast_distance);
    engine::vec3 p;
    engine::quat q;
    aim_pose(p, q);
    start_movement(p, q, c_anim_state_to_target);
    m_fire_button_down = true;
    // At zero, the first unsuitable thing touched after a press is refused at once instead of
    // after a full interval.
    m_refuse_timer = 0.0f;
  } else if (!held || !m_fire_button_down) {
    // Without the latch a held button does nothing. A button still down from before the cutter was
    // stowed must therefore be pressed again.
    if (released && m_fire_button_down) {
      start_movement(m_end_position, engine::math::identity, c_anim_state_to_origin);
      m_fire_button_down = false;
    }
  } else if (m_anim_state != c_anim_state_none) {
    // Still reaching: nothing is cut before the blade arrives.
  } else {
    if (!aim.hit) {
      instrument_lib::place_target(m_target, c_raycast_distance);
    } else {
      instrument_lib::place_target(m_target, aim.info.distance);
      if (thing* th = instrument_lib::thing_of(aim.info)) {
        // Copied before the cut, which may gib the thing, so that the answer and the sound below
        // need not read it again.
        const thing_type type = th->m_thing_type;
        bool ended = false;
        choice = cut(*th, aim.info, ended);
        // A shell went off and cut has already stopped the servo and the blade sounds. Going on to
        // step_blade would start the drill loop again.
        if (ended) return;
        if (can_harm(type)) {
          answer = crosshair_answer::working;
        } else {
          // The timer runs only while the blade is on something it cannot harm, so the refusal
          // repeats every c_refuse_interval of contact and not every frame.
          m_refuse_timer -= engine::time::delta();
          if (m_refuse_timer <= 0.0f) {
            m_refuse_timer = c_refuse_interval;
            auto* clips = sound_clips::get();
            instrument_lib::refuse(m_refused_audio, clips ? clips->m_instrument_refused : nullptr);
          }
        }
        // The sound follows the material and not the outcome, so a metal thing that the blade
        // cannot harm still rings.
        switch (kind_of(type).material) {
          case kind_material::flesh: play_drill_impact_flesh_sound(m_impact_audio); break;
          case kind_material::metal: play_drill_impact_metal_sound(m_impact_audio); break;
          case kind_material::brittle: play_drill_impact_fatberg_sound(m_impact_audio); break;
          case kind_material::none: break;
        }
      }
    }
    // The arrived arm follows the aim at once.
    aim_pose(m_anim_target_position, m_anim_target_rotation);
  }

  instrument_lib::set_crosshair(aim.hit, answer);

  // The loop relies on the spray choices being consecutive numbers from blood to cream. Visiting
  // them all switches off the previous frame's emitter when the blade moves to another material;
  // with no choice, all go quiet.
  for (int i = c_play_particles_blood; i <= c_play_particles_cream; ++i) {
    auto* e = emitter(i);
    if (i == choice) {
      instrument_lib::place(e, aim.info.point, aim.info.normal);
      instrument_lib::set_emission(e, 1.0f);
    } else {
      instrument_lib::set_emission(e, 0.0f);
    }
  }

  // After c_anim_time the share stays at 1, so the arm takes the target pose directly. That is how
  // a target changed above shows in the same frame.
  const float f = engine::math::clamp01((engine::time::now() - m_anim_start_time) / c_anim_time);
  transform().set_local_rotation(engine::math::lerp(m_anim_start_rotation, m_anim_target_rotation, f));
  transform().set_local_position(engine::math::lerp(m_anim_start_position, m_anim_target_position, f));
  // The state drops only after this frame's cutting test, so cutting begins on the frame after
  // arrival.
  if (engine::math::approximately(f, 1.0f) && m_anim_state != c_anim_state_none) m_anim_state = c_anim_state_none;

  step_blade();
}

void cutter::step_blade() {
  const float dt = engine::time::delta();
  // The speed is a straight ramp from 0 to 1, with its own rate each way. It follows the latch, so
  // the blade already spins up while the arm is reaching.
  m_blade_speed_mult = m_fire_button_down ? engine::math::move_towards(m_blade_speed_mult, 1.0f, c_spin_up_rate * dt)
                                          : engine::math::move_towards(m_blade_speed_mult, 0.0f, c_spin_down_rate * dt);
  if (m_blade_audio) {
    // Halfway up the ramp the volume is a quarter of the sound setting and the pitch 0.8; at full
    // speed they are a half and 1.0.
    m_blade_audio->set_volume(m_blade_speed_mult * 0.5f * instrument_lib::sound_volume());
    m_blade_audio->set_pitch(0.6f + 0.4f * m_blade_speed_mult);
    if (engine::math::approximately(m_blade_speed_mult, 0.0f))
      help_lib::stop_audio_if_playing(m_blade_audio);
    else
      help_lib::play_audio_if_not_playing(m_blade_audio);
  }
  if (auto* cam = gameplay_camera::get()) cam->m_jitter_weight = m_blade_speed_mult;
  if (m_blade_transform)
    m_blade_transform->rotate(engine::math::right,
                              engine::math::clamp01(m_blade_speed_mult) * c_blade_turn_rate * dt, engine::space::self);
}

// Health is seconds under the blade; what each kind does under it is the cutter's rule for it in
// the instrument table.
int cutter::cut(thing& th, const engine::raycast_hit& hit, bool& ended) {
  const kind_effect& effect = effect_of(c_instrument_id, th.m_thing_type);
  const wear_rule& rule = effect.wear;
  const int spray = spray_choice(effect.spray);
  // This comes before the switch, so a thing can wince at the touch even when its rule wears
  // nothing away.
  if (rule.wince == wear_wince::at_point) th.on_damaged(hit.point);
  // Kinds that do not wear return with their spray alone, and the wall has its own cycle. The rest
  // go on to lose health below.
  switch (rule.end) {
    case wear_end::none:
    case wear_end::cauterise:
      return spray;
    case wear_end::wall:
      grind_wall(th, hit);
      return spray;
    default:
      break;
  }
  // A thing with 2 health gives way after about two seconds of contact. Lifting the blade restores
  // nothing here, so contact adds up over several tries.
  th.m_hp -= engine::time::delta();
  if (rule.wince == wear_wince::every_frame) th.on_damaged();
  // The two tests differ at exactly zero: with past_zero the thing lasts one more frame, without
  // it the thing is spent now.
  const bool spent = rule.past_zero ? th.m_hp < 0.0f : th.m_hp <= 0.0f;
  if (!spent) {
    // These kinds wince only on frames they survive, while every_frame has already made its kinds
    // wince on the last one too.
    if (rule.wince == wear_wince::while_alive) th.on_damaged();
    return spray;
  }
  if (rule.end == wear_end::set_off) {
    // Going off replaces the gibbing, stain and hint below, and ended tells the caller to drop the
    // rest of its frame.
    if (auto* s = th.game_object().get_component<shell>()) s->on_death();
    instrument_lib::stop_servo();
    stop_blade_sounds();
    ended = true;
    return spray;
  }
  gib(th);
  if (rule.stain) stain_at(th);
  if (rule.bloody) make_cutter_bloody();
  // A negative hint means none. Otherwise the hint is marked as used and the one after it is
  // shown: 3 brings up 4.
  if (rule.hint >= 0 && hint_link::present()) {
    hint_link::hint_is_used(rule.hint);
    hint_link::show_ui(rule.hint + 1);
  }
  return spray;
}

int cutter::spray_choice(blade_spray spray) {
  switch (spray) {
    case blade_spray::blood: return c_play_particles_blood;
    case blade_spray::metal: return c_play_particles_metal;
    case blade_spray::chips: return c_play_particles_fatberg;
    case blade_spray::cream: return c_play_particles_cream;
    case blade_spray::none: break;
  }
  return c_play_particles_none;
}

// This decides only how the crosshair answers. What happens to the thing is settled in cut by the
// rule's end.
bool cutter::can_harm(thing_type type) { return effect_of(c_instrument_id, type).wear.works; }

void cutter::grind_wall(thing& wall, const engine::raycast_hit& hit) {
  wall.m_hp -= engine::time::delta();
  if (wall.m_hp > 0.0f) return;
  // Refilled before the spacing test, so a spot too near an earlier fountain also costs a full
  // wait before the next try.
  wall.m_hp = c_colon_hp;
  // Too near an earlier fountain, the stain, the bloody blade and the sound are left out as well.
  if (!can_create_colon_blood_fountain(hit.point)) return;
  // Without the template the wall is still stained and the sound still plays, but nothing joins
  // the list and later spacing ignores this spot.
  if (auto* fx = particle_fx::get(); fx && fx->m_blood_fountain) {
    auto& f = engine::instantiate(*fx->m_blood_fountain, hit.point, engine::math::look_rotation(hit.normal));
    m_colon_blood_foundtain_list.push_back(&f.transform());
  }
  if (auto* c = colon::get()) c->set_vertex_colour(hit.point, c_stain_radius, colon::c_blood_col);
  make_cutter_bloody();
  if (m_colon_damage_audio) {
    m_colon_damage_audio->set_volume(0.5f * instrument_lib::sound_volume());
    m_colon_damage_audio->play();
  }
}

// The pieces fly from the blade's target, given in world space here, or from the thing's own
// position when there is no target.
void cutter::gib(thing& th) { th.gib_and_explode(m_target ? m_target->position() : th.transform().position()); }

void cutter::stain_at(const thing& th) {
  if (auto* c = colon::get()) c->set_vertex_colour(th.m_start_position, c_stain_radius, colon::c_blood_col);
}

void cutter::make_cutter_bloody() {
  // The swap is made on the material itself and lasts until on_destroy puts the clean texture
  // back.
  if (m_material && m_bloody_texture) m_material->set_texture(help_lib::s_shader_maintex_prop, m_bloody_texture);
}

bool cutter::can_create_colon_blood_fountain(const engine::vec3& _p) const {
  if (m_colon_blood_foundtain_list.empty()) return true;
  // Only the nearest fountain matters. The starting 1000 is merely a large distance, which stands
  // when every entry is null.
  float nearest = 1000.0f;
  for (auto* f : m_colon_blood_foundtain_list)
    if (f) nearest = std::min(nearest, glm::distance(_p, f->position()));
  return nearest > c_fountain_spacing;
}

bool cutter::impact_due(float min_gap, float max_gap) {
  // One timer serves all three materials and runs only while one of them is under the blade. It
  // starts below zero, so the first touch sounds at once; gaps of 0.05 to 0.125 s then allow
  // roughly 8 to 20 impacts a second.
  m_sound_impact_timer -= engine::time::delta();
  if (m_sound_impact_timer > 0.0f) return false;
  m_sound_impact_timer = engine::random::range(min_gap, max_gap);
  return true;
}

namespace {
void play_impact(engine::audio_source* a, engine::audio_clip* clip, float pitch, float volume) {
  if (!a) return;
  // The clip is set on each play because one source serves every material.
  a->set_clip(clip);
  a->set_loop(false);
  a->set_pitch(pitch);
  a->set_volume(volume * instrument_lib::sound_volume());
  a->play();
}

engine::audio_clip* pick(const std::vector<engine::audio_clip*>& clips) {
  // An empty list has no valid index, so it must be caught before the draw. The draw relies on the
  // integer range leaving out its upper bound.
  return clips.empty() ? nullptr : clips[static_cast<std::size_t>(engine::random::range(0, static_cast<int>(clips.size())))];
}
}  // namespace

void cutter::play_drill_impact_flesh_sound(engine::audio_source* _a) {
  if (!impact_due(0.05f, 0.125f)) return;
  auto* s = sound_clips::get();
  play_impact(_a, s ? pick(s->m_cutter_flesh_impacts) : nullptr, engine::random::range(2.0f, 3.0f),
              engine::random::range(0.05f, 0.12f));
}

void cutter::play_drill_impact_metal_sound(engine::audio_source* _a) {
  if (!impact_due(0.07f, 0.125f)) return;
  auto* s = sound_clips::get();
  play_impact(_a, s ? s->m_cutter_metal_impact : nullptr, engine::random::range(1.0f, 1.5f),
              engine::random::range(0.05f, 0.12f));
}

void cutter::play_drill_impact_fatberg_sound(engine::audio_source* _a) {
  if (!impact_due(0.05f, 0.125f)) return;
  auto* s = sound_clips::get();
  play_impact(_a, s ? pick(s->m_cutter_fatberg_impacts) : nullptr, 1.0f, engine::random::range(0.15f, 0.3f));
}

void cutter::stop_blade_sounds() {
  help_lib::stop_audio_if_playing(m_blade_audio);
  help_lib::stop_audio_if_playing(m_impact_audio);
}

void cutter::on_game_pause() {
  // The blade speed and the fire latch are kept, so after the pause step_blade starts the drill
  // again at the speed it had.
  stop_blade_sounds();
  instrument_lib::stop_servo();
}

void cutter::stop_all_sounds_and_particles() {
  instrument_lib::stop_servo();
  m_blade_speed_mult = 0.0f;
  if (auto* cam = gameplay_camera::get()) cam->m_jitter_weight = 0.0f;
  stop_blade_sounds();
  // The arm is put at rest in one step, without the return movement that a release would start.
  transform().set_local_position(m_end_position);
}

namespace {
const engine::registration<cutter> k_cutter("cutter", [](auto& f) {
  held_instrument_fields(f);
  f.field("m_material", &cutter::m_material);
  f.field("m_clean_texture", &cutter::m_clean_texture);
  f.field("m_bloody_texture", &cutter::m_bloody_texture);
});
}  // namespace

}  // namespace pellimor
