/*
 * Gathers the animations in awake() so that start() can pace them, draw the sack's health and set
 * off the squirming sound.
 */
#include "things/egg_sack.hpp"

#include "frame/help_lib.hpp"
#include "platform/anim/animation.hpp"
#include "platform/core/random.hpp"
#include "platform/scene/scene_object.hpp"
#include "settings/help_lib_settings.hpp"
#include "things/creature_anim.hpp"

namespace pellimor {

void egg_sack::awake() {
  cuttable::awake();
  m_anims = game_object().get_components_in_children<engine::animation>();
}

void egg_sack::start() {
  thing::start();
  m_hp = engine::random::range(1.0f, 3.0f);
  // One draw per animation: all states of one animation share a speed, while the animations differ
  // among themselves.
  for (auto* a : m_anims) creature_anim::set_speeds(a, engine::random::range(0.9f, 1.6f));
  creature_anim::start_squirm(m_squirm_audio, m_squirm_clips, 0.2f * help_lib::get_sound_volume());
}

}  // namespace pellimor
