/*
 * Ends the level step in two ways: at once when the shell is flushed out of play, or after a blast
 * and a wait when its health runs out. The blast sets off its effects in a single call and leaves
 * the ending to a routine, so the object stays active with its renderers and colliders off.
 */
#include "things/shell.hpp"

#include "colon/colon.hpp"
#include "frame/help_lib.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/physics/collider.hpp"
#include "platform/render/renderer.hpp"
#include "platform/scene/scene_loader.hpp"
#include "platform/scene/scene_object.hpp"
#include "settings/help_lib_settings.hpp"
#include "things/thing_links.hpp"

namespace pellimor {

void shell::awake() {
  grabbable::awake();
  m_audio = get_component<engine::audio_source>();
  if (m_audio) {
    m_audio->m_play_on_awake = false;
    m_audio->set_loop(false);
  }
}

void shell::start() {
  thing::start();
  if (m_audio) m_audio->set_clip(thing_links::shell_explosion_clip());
  // do_damage takes the frame time off this, so at 0.02 s a step the shell goes off after about 15
  // steps of burning.
  m_hp = c_hp;
}

void shell::on_death() {
  if (m_audio) {
    m_audio->set_volume(c_volume * help_lib::get_sound_volume());
    m_audio->play();
  }
  // Read while the renderers are still on; the blast, the wall marks and the push on the camera
  // share this point.
  const engine::vec3 at = rendered_centre();
  if (m_blast) engine::instantiate(*m_blast, at, engine::math::identity);
  // Nothing left of it but the blast; it stays in play for the wait before the step ends.
  for (auto* r : game_object().get_components_in_children<engine::renderer>()) r->set_enabled(false);
  for (auto* c : m_collider)
    if (c) c->set_enabled(false);
  if (colon* wall = colon::s_instance) {
    wall->set_vertex_blood(at, c_blood_radius);
    wall->set_vertex_burn(at, c_burn_radius);
  }
  thing_links::blast_camera(at, c_shake_degrees, c_shake_time, c_throw_speed);
  thing_links::show_flash();
  thing_links::hold_level_ultra_bad();
  thing_links::stop_music(0.0f);
  start_routine(delay_before_exiting());
}

engine::routine shell::delay_before_exiting() {
  co_await engine::wait_seconds{c_exit_delay};
  thing_links::end_step();
}

void shell::on_flush_completion() {
  // The base takes the shell out of play first; no wait is needed here, as there is no blast to
  // watch.
  thing::on_flush_completion();
  thing_links::end_step();
}

}  // namespace pellimor
