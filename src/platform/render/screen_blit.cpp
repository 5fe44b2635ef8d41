/*
 * Tracks the enabled blits in one list, in enabling order; m_order is not applied here.
 */
#include "platform/render/screen_blit.hpp"

#include <algorithm>

#include "platform/render/render_fields.hpp"
#include "platform/scene/registry.hpp"

namespace engine {
namespace {
std::vector<screen_blit*>& live_blits() {
  static std::vector<screen_blit*> r;
  return r;
}
}  // namespace

void screen_blit::on_enable() {
  // The search keeps a second enable from listing the blit twice. The destructor also erases it,
  // so no dangling pointer stays behind.
  if (std::find(live_blits().begin(), live_blits().end(), this) == live_blits().end()) live_blits().push_back(this);
}
void screen_blit::on_disable() { std::erase(live_blits(), this); }
screen_blit::~screen_blit() { std::erase(live_blits(), this); }

const std::vector<screen_blit*>& screen_blit::all_blits() { return live_blits(); }

namespace {
const registration<screen_blit> k_screen_blit("screen_blit", [](auto& f) {
  f.field("m_texture", &screen_blit::m_texture);
  f.field("m_order", &screen_blit::m_order);
});
}  // namespace

}  // namespace engine
