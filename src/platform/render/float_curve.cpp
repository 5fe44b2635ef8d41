/*
 * Sorts the keys once at construction, so evaluate can take the first key at or past t and blend
 * from the one before it.
 */
#include "platform/render/float_curve.hpp"

#include <algorithm>

namespace engine {

float_curve::float_curve(std::vector<std::pair<float, float>> keys) : m_keys(std::move(keys)) {
  std::stable_sort(m_keys.begin(), m_keys.end(), [](auto& a, auto& b) { return a.first < b.first; });
}

float float_curve::evaluate(float t) const {
  if (m_keys.empty()) return 1.0f;
  if (t <= m_keys.front().first) return m_keys.front().second;
  for (std::size_t i = 1; i < m_keys.size(); ++i) {
    if (t > m_keys[i].first) continue;
    const auto& [t0, v0] = m_keys[i - 1];
    const auto& [t1, v1] = m_keys[i];
    // Keys (0, 2) and (1, 4) give 2.5 at t = 0.25.
    return t1 > t0 ? v0 + (v1 - v0) * (t - t0) / (t1 - t0) : v1;
  }
  return m_keys.back().second;
}

}  // namespace engine
