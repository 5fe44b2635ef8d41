/*
 * Runs the fight on two variables: m_state is the stage and m_anim_state the mood within it.
 * Damage enters through on_damaged, which spends hit points in degrade_hp and, when a target
 * falls, moves the stage on to a retreat or to dying. fixed_update plays the clip and sounds of
 * the mood, walks the retreats and ends the fight, while late_update keeps destroyed eyes hidden
 * and runs the clock that turns pain into a roar. start() has to come first, as it fills the
 * paths, looks up the parts and prepares the bursts.
 */
#include "boss/funny_5_3.hpp"

#include <limits>
#include <string>

#include "audio/audio_controller.hpp"
#include "audio/music_player.hpp"
#include "frame/clip_names.hpp"
#include "frame/help_lib.hpp"
#include "frame/particle_fx.hpp"
#include "platform/anim/animation.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/random.hpp"
#include "platform/core/time.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/scene/scene_loader.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/scene/transform.hpp"
#include "settings/help_lib_settings.hpp"
#include "things/worm_instancer.hpp"
#include "view/gameplay_camera.hpp"

namespace pellimor {

using engine::vec3;

namespace {

template <class T> T* component_of(engine::scene_object* o) { return o ? o->get_component<T>() : nullptr; }

const std::string& clown_clip(std::size_t i) { return help_lib::s_clown_clips[i]; }

// Sounds are optional: a controller the scene lacks is null, and these two helpers then do
// nothing.
void play(audio_controller* a, float fade) {
  if (a) a->play(fade);
}
void stop(audio_controller* a, float fade) {
  if (a) a->stop(fade);
}

// The burst is created ahead of time and kept inactive until burst() places it. Without a template
// the result is null, which burst() accepts.
engine::scene_object* prepared_burst(const engine::object_template* tpl) {
  if (!tpl) return nullptr;
  auto& o = engine::instantiate(*tpl, vec3(0.0f), engine::math::identity);
  o.set_active(false);
  return &o;
}

}  // namespace

void funny_5_3::start() {
  thing::start();
  // -1 matches no case in fixed_update; the first stand is set only after the lookups below.
  m_state = -1;
  m_retreat_list_0.clear();
  m_retreat_list_1.clear();
  m_retreat_list_2.clear();
  m_retreat_list_3.clear();
  for (int i = 1; i <= 13; ++i) {
    const std::string n = "/position_" + std::to_string(i);
    if (!find_go(n)) continue;
    // The bounds are inclusive: position 8 ends the second path and position 9 begins the third.
    // Numbers absent from the scene were skipped above, so a path may be shorter or empty.
    auto& list = i <= 3 ? m_retreat_list_0 : i <= 8 ? m_retreat_list_1 : i <= 12 ? m_retreat_list_2 : m_retreat_list_3;
    list.push_back(find_pos(n));
  }
  m_worm_instancer = component_of<worm_instancer>(find_go("/mouth_worm_instancer"));
  m_cream_spray_particle = component_of<engine::particle_system>(find_go("/cream_spray"));
  m_cream_spray_audio = component_of<engine::audio_source>(find_go("/cream_spray"));
  if (auto* o = find_go("left_eye_jnt")) m_left_eye_tr = &o->transform();
  if (auto* o = find_go("right_eye_jnt")) m_right_eye_tr = &o->transform();
  m_left_eye_blood_particle = component_of<engine::particle_system>(find_go("/left_eye_blood"));
  m_left_eye_blood_audio = component_of<engine::audio_source>(find_go("/left_eye_blood"));
  m_right_eye_blood_particle = component_of<engine::particle_system>(find_go("/right_eye_blood"));
  m_right_eye_blood_audio = component_of<engine::audio_source>(find_go("/right_eye_blood"));
  m_dissolve_blood_particle = component_of<engine::particle_system>(find_go("/dissolve_blood"));
  for (std::size_t i = 0; i < m_death_worms.size(); ++i)
    m_death_worms[i] = component_of<worm_instancer>(find_go("/death_worm_instancer_" + std::to_string(i)));
  m_chewing_sound = component_of<audio_controller>(find_go("/clown_chewing_sound"));
  m_roar2_sound = component_of<audio_controller>(find_go("/clown_roar2_sound"));
  m_pain_sound = component_of<audio_controller>(find_go("/clown_pain_sound"));
  m_first_retreat_sound = component_of<audio_controller>(find_go("/clown_first_retreat_sound"));
  m_cry_sound = component_of<audio_controller>(find_go("/clown_cry_sound"));
  m_death_sound = component_of<audio_controller>(find_go("/clown_death_sound"));
  m_music_close = component_of<audio_controller>(find_go("/boss_music_close"));

  m_left_eye_hp = m_right_eye_hp = m_final_hp = m_hp = c_hp_max;
  m_anim_state = c_calm;
  // Has to be read before an eye is hidden, since late_update builds the hidden position from this
  // one.
  if (m_left_eye_tr) m_left_eye_start_pos = m_left_eye_tr->local_position();
  if (m_right_eye_tr) m_right_eye_start_pos = m_right_eye_tr->local_position();
  if (particle_fx* fx = particle_fx::get()) {
    m_left_eye_death_explosion = prepared_burst(fx->m_cream_explosion);
    m_right_eye_death_explosion = prepared_burst(fx->m_cream_explosion);
    m_face_death_explosion = prepared_burst(fx->m_blood_explosion);
    m_final_death_explosion = prepared_burst(fx->m_blood_explosion);
  }
  m_state = c_first_stand;
  m_death_time = 0.0f;
  play(m_chewing_sound, 1.0f);
}

void funny_5_3::die_into_remains() {
  if (m_end_gib) m_end_gib->set_active(true);
  // The last cry dies away after the body is gone.
  if (m_cry_sound) {
    // fixed_update deactivates this object right after this call, so the sound is detached first;
    // as a child it would go inactive along with the body and the fade would be lost.
    m_cry_sound->transform().set_parent(nullptr, true);
    stop(m_cry_sound, c_last_cry_fade);
  }
  if (auto* cam = gameplay_camera::get(); cam && m_end_gib)
    cam->hold_on(&m_end_gib->transform(), c_watch_remains, c_watch_distance);
}

void funny_5_3::burst(engine::scene_object* explosion, const vec3& point) {
  if (!explosion) return;
  explosion->transform().set_position(point);
  explosion->set_active(true);
  // The volume below is worked out at the moment of the burst, not in start(), so a sound setting
  // changed during the fight still counts.
  if (auto* ps = explosion->get_component_in_children<engine::particle_system>()) ps->emit(engine::random::range(60, 90));
  for (auto* a : explosion->get_components_in_children<engine::audio_source>())
    a->set_volume(0.3f * help_lib::get_sound_volume());
}

// Targets already at zero stay destroyed. If the left eye falls with the right eye at 1.0 and the
// face at 2.0, both go back to 3.4, so damage can't be spread over several targets in advance.
// m_final_hp is not in the list and is never refilled.
void funny_5_3::refill_except(const float* destroyed) {
  for (float* hp : {&m_left_eye_hp, &m_right_eye_hp, &m_hp})
    if (hp != destroyed && *hp > 0.0f) *hp = c_hp_max;
}

// Takes one frame's seconds off a single target, so c_hp_max is a time in seconds only if this is
// called once a frame; at 0.02 s a frame, 3.4 lasts about 170 calls. A living eye within reach
// comes first, left before right, and the face takes what hits neither.
bool funny_5_3::degrade_hp(const vec3& point) {
  const float dt = engine::time::delta();
  auto near_eye = [&](const engine::transform* eye) {
    return eye && glm::length(point - eye->position()) < c_eye_reach;
  };
  // hp is a reference so that &hp is the address of the member itself, which refill_except
  // compares against its list.
  auto hurt_eye = [&](float& hp, engine::scene_object* explosion, engine::particle_system* blood,
                      engine::audio_source* spurt) {
    hp -= dt;
    if (hp > 0.0f) return false;
    burst(explosion, point);
    if (blood) blood->play();
    if (spurt) {
      spurt->set_volume(help_lib::get_sound_volume() * 0.3f);
      spurt->play();
    }
    refill_except(&hp);
    return true;
  };

  if (m_left_eye_hp > 0.0f && near_eye(m_left_eye_tr))
    return hurt_eye(m_left_eye_hp, m_left_eye_death_explosion, m_left_eye_blood_particle, m_left_eye_blood_audio);
  if (m_right_eye_hp > 0.0f && near_eye(m_right_eye_tr))
    return hurt_eye(m_right_eye_hp, m_right_eye_death_explosion, m_right_eye_blood_particle, m_right_eye_blood_audio);
  // The face has no reach test. Once it is destroyed, damage away from the living eyes falls
  // through to the check below and costs nothing.
  if (m_hp > 0.0f) {
    m_hp -= dt;
    if (m_hp <= 0.0f) {
      burst(m_face_death_explosion, point);
      refill_except(&m_hp);
      return true;
    }
  }
  if (m_left_eye_hp > 0.0f || m_right_eye_hp > 0.0f || m_hp > 0.0f) return false;
  // The call that uses up the last of this pool still returns false; the next one finds it empty,
  // shows the burst and reports the kill.
  if (m_final_hp > 0.0f) {
    m_final_hp -= dt;
    return false;
  }
  burst(m_final_death_explosion, point);
  return true;
}

void funny_5_3::play_cream_spray() {
  if (m_cream_spray_particle) m_cream_spray_particle->play();
  if (m_cream_spray_audio) {
    m_cream_spray_audio->set_volume(help_lib::get_sound_volume() * 0.3f);
    m_cream_spray_audio->play();
  }
}

void funny_5_3::stop_cream_spray() {
  if (m_cream_spray_audio) m_cream_spray_audio->stop();
  if (m_cream_spray_particle) m_cream_spray_particle->stop();
}

void funny_5_3::on_damaged(const vec3& point) {
  // Set in every stage, even those where no hit points are lost. A hit during a retreat changes
  // only the mood and the clock, and arrive_at_stand makes the mood calm again.
  m_anim_state = c_in_pain;
  m_no_pain_time = 0.0f;
  if (m_state == c_first_stand || m_state == c_second_stand || m_state == c_third_stand) {
    if (!degrade_hp(point)) return;
    if (m_worm_instancer) start_routine(m_worm_instancer->emit(c_mouth_worms));
    play_cream_spray();
    // Relies on the numbering of the stages, where each of these stands is followed by its
    // retreat: 0 to 1, 2 to 3, 4 to 5.
    m_state += 1;
    m_anim_state = c_calm;
    to_retreat_anim(0.3f);
    stop(m_pain_sound, 0.125f);
    play(m_first_retreat_sound, 0.125f);
  } else if (m_state == c_last_stand) {
    if (!degrade_hp(point)) return;
    play_cream_spray();
    if (m_dissolve_blood_particle) m_dissolve_blood_particle->play();
    // By now three stands have each cost a target, so only the final pool was left to spend.
    for (std::size_t i = 0; i < m_death_worms.size(); ++i)
      if (m_death_worms[i]) m_death_worms[i]->emit_array(static_cast<int>(i), c_death_worms);
    m_state = c_dying;
    m_anim_state = c_calm;
    to_death_anim();
    play(m_death_sound, 0.15f);
    stop(m_pain_sound, 0.125f);
    stop(m_cry_sound, 0.125f);
    if (auto* mp = music_player::get()) {
      if (m_music_close)
        mp->play(*m_music_close, 1.5f);
      else
        mp->stop(10.0f);
    }
    if (auto* cam = gameplay_camera::get()) cam->hold_on(&transform(), c_watch_dying, c_watch_distance);
  }
}

// Runs each fixed step while the mood is pain. on_damaged zeroes the clock and late_update
// advances it, so after a last hit at 10.0 s the mood turns just past 10.5 s. The roar itself
// begins on the following step, through the roaring branch, and lasts until the next hit.
void funny_5_3::pain_step() {
  if (m_no_pain_time > c_roar_after) {
    m_anim_state = c_roaring;
    return;
  }
  to_pain_anim(0.5f);
  play(m_pain_sound, 0.125f);
  stop(m_roar2_sound, 0.125f);
}

void funny_5_3::arrive_at_stand(int next_state) {
  // The spray started when the target fell keeps going for the whole retreat and ends here.
  stop_cream_spray();
  play(m_cry_sound, 0.1f);
  stop(m_pain_sound, 0.1f);
  stop(m_first_retreat_sound, 0.1f);
  m_anim_state = c_calm;
  m_state = next_state;
  to_waiting_anim();
}

void funny_5_3::fixed_update() {
  switch (m_state) {
    case c_first_stand:
      // The clip is requested on every step; cross_fade_unless_playing ignores the request while
      // that clip is already playing.
      if (m_anim_state == c_calm) {
        to_chewing_anim(0.5f);
        play(m_chewing_sound, 0.5f);
      } else if (m_anim_state == c_roaring) {
        to_roar2_anim();
        play(m_roar2_sound, 0.125f);
        stop(m_chewing_sound, 0.125f);
        stop(m_pain_sound, 0.125f);
      } else {
        pain_step();
      }
      break;
    case c_first_retreat:
      // An empty path counts as walked, so without its points the monster arrives at the next
      // stand on the first step of the retreat.
      if (move_through_position_list(m_retreat_list_0, c_retreat_speed)) arrive_at_stand(c_second_stand);
      break;
    case c_second_retreat:
      if (move_through_position_list(m_retreat_list_1, c_retreat_speed)) arrive_at_stand(c_third_stand);
      break;
    case c_third_retreat:
      if (move_through_position_list(m_retreat_list_2, c_retreat_speed)) arrive_at_stand(c_last_stand);
      break;
    case c_second_stand:
    case c_third_stand:
    case c_last_stand:
      if (m_anim_state == c_calm) {
        to_waiting_anim();
        play(m_cry_sound, 0.1f);
      } else if (m_anim_state == c_roaring) {
        to_roar2_anim();
        play(m_roar2_sound, 0.5f);
        stop(m_pain_sound, 0.125f);
        stop(m_cry_sound, 0.125f);
      } else {
        pain_step();
      }
      break;
    case c_dying:
      // The time stays above c_last_cry_at on later steps, so the flag is what limits the cry to
      // one.
      if (m_death_time >= c_last_cry_at && !m_last_cry_given) {
        m_last_cry_given = true;
        play(m_cry_sound, 0.05f);
      }
      // With no point 13 in the scene this is true at once, and the body vanishes on the first
      // step of dying.
      if (move_through_position_list(m_retreat_list_3, c_death_speed)) {
        stop_cream_spray();
        m_state = c_dead;
        die_into_remains();
      }
      m_death_time += engine::time::delta();
      if (m_death_time > c_dissolve_time) {
        // From -1000 it would take another 1008 s of dying to pass the limit again.
        m_death_time = -1000.0f;
        if (m_dissolve_blood_particle && m_dissolve_blood_particle->is_playing()) m_dissolve_blood_particle->stop();
      }
      break;
    default:
      break;
  }
  // Checked after the switch so that the step which finishes the walk also removes the body, and
  // no turn is applied to it afterwards.
  if (m_state == c_dead) {
    // Dissolved: what is left of it is the end gib; the way past is free and the level counts
    // the monster among the cleared.
    game_object().set_active(false);
    return;
  }
  if (m_anim_state == c_roaring)
    rotate_to_look_at_player(4.0f);
  else
    rotate_to_match_reverse_wp_direction(4.0f);
}

void funny_5_3::late_update() {
  const vec3 hidden(0.0f, 500.0f, 0.0f);
  // The offset is added to the stored start, not to the current position, so repeating it each
  // frame does not add up: an eye that started at height 0.2 stays at 500.2.
  if (m_left_eye_tr && m_left_eye_hp <= 0.0f) m_left_eye_tr->set_local_position(m_left_eye_start_pos + hidden);
  if (m_right_eye_tr && m_right_eye_hp <= 0.0f) m_right_eye_tr->set_local_position(m_right_eye_start_pos + hidden);
  m_no_pain_time += engine::time::delta();
}

void funny_5_3::to_chewing_anim(float fade_speed) { cross_fade_unless_playing(clown_clip(3), fade_speed); }
void funny_5_3::to_pain_anim(float fade_speed) { cross_fade_unless_playing(clown_clip(6), fade_speed); }
void funny_5_3::to_retreat_anim(float fade_speed) { cross_fade_unless_playing(clown_clip(5), fade_speed); }
// This and the next two ignore the fade they are passed and take 0.3 s.
void funny_5_3::to_roar2_anim(float) { cross_fade_unless_playing(clown_clip(7), 0.3f); }
void funny_5_3::to_waiting_anim(float) { cross_fade_unless_playing(clown_clip(8), 0.3f); }
void funny_5_3::to_death_anim(float) { cross_fade_unless_playing(clown_clip(9), 0.3f); }

}  // namespace pellimor
