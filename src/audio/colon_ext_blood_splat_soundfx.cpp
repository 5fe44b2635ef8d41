/*
 * Keeps a pool of audio sources, created in awake, and on a random timer starts a randomly picked
 * clip on those that are idle. Enabling resets m_volume_mult to zero, so the splats stay silent
 * until other code raises it, and disabling stops the voices.
 */
#include "audio/colon_ext_blood_splat_soundfx.hpp"

#include "frame/help_lib.hpp"
#include "platform/audio/audio_clip.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/random.hpp"
#include "platform/core/time.hpp"
#include "platform/scene/registry.hpp"
#include "platform/scene/scene_object.hpp"
#include "settings/help_lib_settings.hpp"

namespace pellimor {
namespace {

const engine::registration<colon_ext_blood_splat_soundfx> k_splat_soundfx(
    "colon_ext_blood_splat_soundfx", [](auto& f) { f.field("m_splats", &colon_ext_blood_splat_soundfx::m_splats); });

}  // namespace

void colon_ext_blood_splat_soundfx::awake() {
  m_audio_src.clear();
  for (int i = 0; i < c_audio_source_num; ++i) {
    auto* src = game_object().add_component<engine::audio_source>();
    src->m_play_on_awake = false;
    src->stop();
    m_audio_src.push_back(src);
  }
}

void colon_ext_blood_splat_soundfx::on_enable() {
  m_volume_mult = 0.0f;
  Reset_Timer();
}

void colon_ext_blood_splat_soundfx::update() {
  m_timer -= engine::time::delta();
  if (m_timer > 0.0f) return;
  if (!m_splats.empty()) {
    for (auto* src : m_audio_src) {
      // A voice still sounding keeps its clip, pitch and loudness, so splats may overlap and are
      // not cut short.
      if (src->is_playing()) continue;
      engine::audio_clip* clip = m_splats[static_cast<std::size_t>(engine::random::range(0, static_cast<int>(m_splats.size())))];
      src->set_clip(clip);
      src->set_pitch(engine::random::range(c_min_pitch, c_max_pitch));
      // With m_volume_mult at 0.5 and the sound option at 1, the volume falls between 0.00625 and
      // 0.075. It is fixed at the start of the splat, so later changes reach only the next one.
      src->set_volume(engine::random::range(c_min_volume, c_max_volume) * m_volume_mult * help_lib::get_sound_volume());
      src->play();
    }
  }
  // Rearmed even when there are no clips or no idle voice.
  Reset_Timer();
}

void colon_ext_blood_splat_soundfx::on_disable() {
  for (auto* src : m_audio_src) src->stop();
}

void colon_ext_blood_splat_soundfx::Reset_Timer() { m_timer = engine::random::range(c_min_interval, c_max_interval); }

}  // namespace pellimor
