/*
 * Sets the lights and ambient of a room for the current level and lets the first light fail at
 * random. start picks the level's table entries and keeps the resulting intensities in m_base,
 * from which update restores the light after each dark spell.
 */
#include "story/intro_room_mood.hpp"

#include "frame/help_lib.hpp"
#include "frame/level_sequence.hpp"
#include "platform/core/random.hpp"
#include "platform/core/time.hpp"
#include "platform/render/light.hpp"
#include "platform/render/render_settings.hpp"
#include "platform/scene/registry.hpp"
#include "story/level_outcome.hpp"

namespace pellimor {
namespace {

const engine::registration<intro_room_mood> k_intro_room_mood("intro_room_mood", [](auto& f) {
  f.field("m_lights", &intro_room_mood::m_lights);
  f.field("m_intensities", &intro_room_mood::m_intensities);
  f.field("m_flicker", &intro_room_mood::m_flicker);
  f.field("m_settings", &intro_room_mood::m_settings);
  f.field("m_ambient", &intro_room_mood::m_ambient);
});

constexpr float c_dark_time = 0.12f;
constexpr float c_dark_level = 0.08f;

}  // namespace

void intro_room_mood::start() {
  // A negative index would become a huge one here, fail the size checks below and leave the
  // scene's own lighting.
  const auto level = static_cast<std::size_t>(level_outcome::level_index_of(help_lib::get_level_sequence()));
  m_base.clear();
  for (std::size_t i = 0; i < m_lights.size(); ++i) {
    float v = m_lights[i] ? m_lights[i]->intensity() : 0.0f;
    if (level < m_intensities.size() && i < m_intensities[level].size()) v = m_intensities[level][i];
    // Pushed for a null light too, so m_base keeps the same indices as m_lights.
    m_base.push_back(v);
    if (m_lights[i]) m_lights[i]->set_intensity(v);
  }
  m_flicker_rate = level < m_flicker.size() ? m_flicker[level] : 0.0f;
  if (m_settings && level < m_ambient.size()) m_settings->m_ambient = m_ambient[level];
}

void intro_room_mood::update() {
  if (m_flicker_rate <= 0.0f || m_lights.empty() || !m_lights[0]) return;
  const float now = engine::time::now();
  if (now < m_dark_until) return;
  // Scaling by frame time keeps the failure rate independent of frame rate: rate 0.5 with a 0.02 s
  // frame gives a chance of 0.01.
  const bool fail = engine::random::value() < m_flicker_rate * engine::time::delta();
  // Lasts between 0.06 and 0.24 s.
  if (fail) m_dark_until = now + c_dark_time * engine::random::range(0.5f, 2.0f);
  m_lights[0]->set_intensity(fail ? m_base[0] * c_dark_level : m_base[0]);
}

}  // namespace pellimor
