/*
 * Swaps the creature between an idle and a pain clip, with the scream following the pain clip. One
 * timer links the callbacks: each hurt zeroes it, late_update adds frame time, and the physics
 * step compares it with the calm delay. The audio found in awake also sets the health in start.
 */
#include "boss/tubby_end.hpp"

#include "audio/audio_controller.hpp"
#include "frame/clip_names.hpp"
#include "frame/help_lib.hpp"
#include "platform/anim/animation.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/time.hpp"
#include "platform/scene/scene_object.hpp"

namespace pellimor {

namespace {
audio_controller* controller_on(engine::transform& root, const char* child) {
  engine::transform* t = root.find(child);
  return t ? t->game_object().get_component<audio_controller>() : nullptr;
}
}  // namespace

void tubby_end::awake() {
  cuttable::awake();
  m_anim = get_component<engine::animation>();
  m_squirm_audio = controller_on(transform(), "squirm_audio");
  m_scream_audio = controller_on(transform(), "scream_audio");
}

void tubby_end::start() {
  thing::start();
  // Its health is its scream: it bursts just before the scream would end.
  const float scream = m_scream_audio && m_scream_audio->m_audio ? m_scream_audio->m_audio->clip_length() : 0.0f;
  // A 3 s scream gives 2.6 health.
  m_hp = scream - c_hp_short_of_scream;
  if (m_anim) m_anim->play(help_lib::s_tubby_end_clips[0]);
  m_no_pain_time = 0.0f;
  if (m_squirm_audio) m_squirm_audio->play(c_squirm_fade_in);
}

void tubby_end::on_damaged() {
  const std::string& pain = help_lib::s_tubby_end_clips[1];
  // Further hurts during the pain clip must not restart the fade or the scream.
  if (m_anim && !m_anim->is_playing(pain)) {
    m_anim->cross_fade(pain, c_clip_fade);
    if (m_scream_audio) m_scream_audio->play(c_scream_fade_in);
  }
  // Outside the check above, so continued hurt keeps putting off the calm.
  m_no_pain_time = 0.0f;
}

void tubby_end::on_fixed_update() {
  const std::string& idle = help_lib::s_tubby_end_clips[0];
  // Once idle plays, the clip check keeps later steps from fading and stopping again.
  if (m_no_pain_time > c_calm_after && m_anim && !m_anim->is_playing(idle)) {
    m_anim->cross_fade(idle, c_clip_fade);
    if (m_scream_audio) m_scream_audio->stop(c_scream_fade_out);
  }
}

void tubby_end::late_update() { m_no_pain_time += engine::time::delta(); }

void tubby_end::on_explode() {
  if (m_tubby_gib) m_tubby_gib->set_active(true);
}

}  // namespace pellimor
