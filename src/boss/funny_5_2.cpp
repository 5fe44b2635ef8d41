/*
 * Steps a scripted monster through a state machine, one fixed_update at a time. start() resolves
 * sounds, points and bite marks by scene name and leaves it waiting; the code here never leaves
 * the waiting or chewing state by itself, so m_state has to be set from outside for the charge and
 * the flight. The walking, turning and lookups come from funny_base, and both paths shrink as they
 * are walked.
 */
#include "boss/funny_5_2.hpp"

#include <string>

#include "audio/audio_controller.hpp"
#include "colon/instancer_base.hpp"
#include "frame/clip_names.hpp"
#include "frame/help_lib.hpp"
#include "platform/anim/animation.hpp"
#include "platform/core/time.hpp"
#include "platform/scene/scene_object.hpp"

namespace pellimor {

namespace {

template <class T> T* part(engine::scene_object* o) { return o ? o->get_component<T>() : nullptr; }

const std::string& clip(std::size_t i) { return help_lib::s_clown_clips[i]; }

}  // namespace

void funny_5_2::start() {
  // The chase's monster cannot be fought here, only survived; it is counted in its lair (5-3).
  m_counts_as_ailment = false;
  thing::start();
  // Comes after the base start, so the monster begins by waiting whatever that call leaves in
  // m_state.
  m_state = c_wait_state;
  m_roar1_sound = part<audio_controller>(find_go("/clown_roar_sound"));
  m_runup_sound = part<audio_controller>(find_go("/runup_sniff_sound"));
  m_first_bite_sound = part<audio_controller>(find_go("/clown_first_bite_sound"));
  m_first_retreat_sound = part<audio_controller>(find_go("/clown_first_retreat_sound"));
  m_chewing_sound = part<audio_controller>(find_go("/clown_chewing_sound"));
  m_position_0 = find_pos("/position_0");
  m_retreat_list_0.clear();
  m_retreat_list_1.clear();
  for (int i = 1; i <= 9; ++i) {
    // A missing number is skipped because find_pos would otherwise answer with the monster's own
    // position and add a false stop to the path.
    if (!find_go("/position_" + std::to_string(i))) continue;
    (i <= 5 ? m_retreat_list_0 : m_retreat_list_1).push_back(find_pos("/position_" + std::to_string(i)));
  }
  m_bite_instancer_0.clear();
  m_bite_instancer_1.clear();
  // Marks that aren't found are left out, so the lists hold no null and show() can be called on
  // them unchecked.
  for (const char* n : {"/blood_bite_0", "/fang_bite_0"})
    if (auto* b = find_inst(n)) m_bite_instancer_0.push_back(b);
  for (const char* n : {"/blood_bite_1", "/fang_bite_1", "/fang_bite_2"})
    if (auto* b = find_inst(n)) m_bite_instancer_1.push_back(b);
  if (m_anim) m_bite_clip_length = m_anim->state(clip(1)).length();
}

void funny_5_2::fixed_update() {
  const float now = engine::time::now();
  switch (m_state) {
    case c_charge_state:
      if (!is_playing(clip(0))) {
        if (m_anim) m_anim->play(clip(0));
        if (m_runup_sound) m_runup_sound->play(0.0f);
      }
      if (move_towards_position(m_position_0, c_charge_speed)) {
        m_state = c_roar_state;
        if (m_anim) m_anim->cross_fade(clip(1), 0.3f);
        m_anim_start_time = now;
        if (m_runup_sound) m_runup_sound->stop(1.0f);
      }
      break;
    case c_roar_state: {
      const float played = now - m_anim_start_time;
      // Both cues count from the start of the cross-fade. With a 3 s clip the roar sounds from
      // 0.222 * 3 = 0.666 s and the bite lands at 3 - 0.366 = 2.634 s. The length test also
      // prevents a division by zero when no clip length was read.
      if (m_roar1_sound && !m_roar1_sound->m_is_playing && m_bite_clip_length > 0.0f &&
          played / m_bite_clip_length >= c_roar_sound_at)
        m_roar1_sound->play(0.0f);
      if (played >= m_bite_clip_length - c_bite_before_end) {
        for (auto* b : m_bite_instancer_0) b->show();
        if (m_first_bite_sound) m_first_bite_sound->play(0.0f);
        if (m_first_retreat_sound) m_first_retreat_sound->play(0.125f);
        m_state = c_retreat_state;
      }
      break;
    }
    case c_retreat_state:
      cross_fade_unless_playing(clip(2), 0.3f);
      if (m_retreat_list_0.empty() || move_through_position_list(m_retreat_list_0, c_retreat_speed)) {
        m_state = c_chew_state;
        if (m_anim) m_anim->cross_fade(clip(3), 0.3f);
        if (m_chewing_sound) m_chewing_sound->play(0.125f);
      }
      break;
    case c_flee_state:
      cross_fade_unless_playing(clip(2), 0.5f);
      // The list doubles as a once-only flag: it is emptied on the first step of the flight, so
      // later steps only walk.
      if (!m_bite_instancer_1.empty()) {
        if (m_first_retreat_sound) m_first_retreat_sound->play(0.0f);
        if (m_first_bite_sound) m_first_bite_sound->play(0.0f);
        if (m_chewing_sound) m_chewing_sound->stop(0.125f);
        while (!m_bite_instancer_1.empty()) {
          m_bite_instancer_1.back()->show();
          m_bite_instancer_1.pop_back();
        }
      }
      if (m_retreat_list_1.empty() || move_through_position_list(m_retreat_list_1, c_retreat_speed))
        m_state = c_gone_state;
      break;
    default:  // waiting, chewing, gone: the triggers move it on
      break;
  }
  rotate_to_match_reverse_wp_direction(4.0f);
}

}  // namespace pellimor
