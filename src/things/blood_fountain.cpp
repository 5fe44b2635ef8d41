#include "things/blood_fountain.hpp"

#include <algorithm>

#include "platform/audio/audio_source.hpp"
#include "platform/core/random.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/scene/scene_object.hpp"

namespace pellimor {

void blood_fountain::awake() {
  thing::awake();
  m_hp = m_start_hp = engine::random::range(0.75f, 2.0f);
  m_jets.clear();
  for (auto* ps : game_object().get_components_in_children<engine::particle_system>(true))
    m_jets.push_back({ps, ps->emission_rate()});
  m_audio = get_component<engine::audio_source>();
  if (m_audio) {
    // Out of step with every other fountain: its own place in the loop, pitch and reach.
    m_start_time = engine::random::range(0.0f, m_audio->clip_length());
    m_audio->set_time(m_start_time);
    m_audio->play();
    m_audio->set_pitch(engine::random::range(0.85f, 1.15f));
    m_audio->m_max_distance = engine::random::range(9.0f, 13.0f);
  }
}

void blood_fountain::start() {
  thing::start();
  if (!m_audio) return;
  m_audio->set_volume(c_volume);
  // Prepared fountains are switched off right after they are made; the first showing starts
  // the gurgle where this fountain's loop was meant to begin.
  if (!m_audio->is_playing()) m_audio->play();
  m_audio->set_time(m_start_time);
}

void blood_fountain::fixed_update() { move_with_colon(); }

float blood_fountain::strength() const { return m_start_hp > 0.0f ? std::clamp(m_hp / m_start_hp, 0.0f, 1.0f) : 0.0f; }

void blood_fountain::update() {
  const float k = 0.15f + 0.85f * strength();
  for (const jet& j : m_jets)
    if (j.system->emission_rate() != j.rate * k) j.system->set_emission_rate(j.rate * k);
}

}  // namespace pellimor
