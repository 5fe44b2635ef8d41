#pragma once
// An axis-aligned rectangle in some local space: its lower-left corner and its size.
#include "platform/core/math.hpp"

namespace engine::ui {

struct ui_rect {
  vec2 min{0.0f};
  vec2 size{0.0f};
  vec2 max() const { return min + size; }
  vec2 center() const { return min + size * 0.5f; }
  bool contains(vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y; }
  bool operator==(const ui_rect&) const = default;
};

}  // namespace engine::ui
