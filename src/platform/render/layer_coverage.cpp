/*
 * Marks the grid cells that drawn rectangles touch, one bit per column in one word per row, so
 * merging and testing work on whole words.
 */
#include "platform/render/layer_coverage.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

void layer_coverage::cover(float x0, float y0, float x1, float y1, int width, int height) {
  if (width <= 0 || height <= 0) return;
  if (!(x0 <= x1) || !(y0 <= y1)) return;  // empty, or NaN
  // Clamping puts the far edge in the last cell: v = size would give cell 64 of 64 columns and
  // becomes 63.
  const auto cell = [](float v, int size, int cells) {
    const float c = std::floor(v / static_cast<float>(size) * static_cast<float>(cells));
    return static_cast<int>(std::clamp(c, 0.0f, static_cast<float>(cells - 1)));
  };
  const float lo_x = x0 - c_margin, hi_x = x1 + c_margin, lo_y = y0 - c_margin, hi_y = y1 + c_margin;
  if (hi_x < 0.0f || hi_y < 0.0f || lo_x > static_cast<float>(width) || lo_y > static_cast<float>(height)) return;
  const int c0 = cell(lo_x, width, c_columns), c1 = cell(hi_x, width, c_columns);
  const int r0 = cell(lo_y, height, c_rows), r1 = cell(hi_y, height, c_rows);
  // A shift by 64 is undefined, so a full row takes the all-ones word instead. For x 100 to 200 in
  // a 640-pixel picture, the margin gives 97 to 203, thus columns 9 to 20: twelve ones shifted
  // left by 9.
  const std::uint64_t bits = (c1 - c0 + 1 >= 64 ? ~std::uint64_t{0} : ((std::uint64_t{1} << (c1 - c0 + 1)) - 1)) << c0;
  for (int r = r0; r <= r1; ++r) m_rows[static_cast<std::size_t>(r)] |= bits;
}

bool layer_coverage::any() const {
  return std::any_of(m_rows.begin(), m_rows.end(), [](std::uint64_t r) { return r != 0; });
}

bool layer_coverage::full() const {
  return std::all_of(m_rows.begin(), m_rows.end(), [](std::uint64_t r) { return r == ~std::uint64_t{0}; });
}

layer_coverage& layer_coverage::operator|=(const layer_coverage& o) {
  for (std::size_t i = 0; i < m_rows.size(); ++i) m_rows[i] |= o.m_rows[i];
  return *this;
}

}  // namespace engine
