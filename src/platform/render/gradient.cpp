/*
 * Sorts the colour keys once, then blends all four channels between the two keys around t; outside
 * the keys the end colours hold.
 */
#include "platform/render/gradient.hpp"

#include <algorithm>

namespace engine {

gradient::gradient(std::vector<std::pair<float, color>> keys) : m_keys(std::move(keys)) {
  std::stable_sort(m_keys.begin(), m_keys.end(), [](auto& a, auto& b) { return a.first < b.first; });
}

color gradient::evaluate(float t) const {
  if (m_keys.empty()) return color();
  if (t <= m_keys.front().first) return m_keys.front().second;
  for (std::size_t i = 1; i < m_keys.size(); ++i) {
    if (t > m_keys[i].first) continue;
    const auto& [t0, c0] = m_keys[i - 1];
    const auto& [t1, c1] = m_keys[i];
    // Keys at 0.2 and 0.6 give f = 0.5 at t = 0.4.
    float f = t1 > t0 ? (t - t0) / (t1 - t0) : 1.0f;
    return color(c0.r + (c1.r - c0.r) * f, c0.g + (c1.g - c0.g) * f, c0.b + (c1.b - c0.b) * f, c0.a + (c1.a - c0.a) * f);
  }
  return m_keys.back().second;
}

}  // namespace engine
