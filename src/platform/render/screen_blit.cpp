/*
 * Keeps the enabled blits in a shared list and registers their scene fields; the list is in
 * enabling order, so m_order has to be applied by whoever draws them.
 */
#include "platform/render/screen_blit.hpp"

#include <algorithm>

#include "platform/render/render_fields.hpp"
#include "platform/scene/registry.hpp"

namespace engine {
namespace {
std::vector<screen_blit*>& registry() {
  static std::vector<screen_blit*> r;
  return r;
}
}  // namespace

void screen_blit::on_enable() {
  // The search keeps a blit that is enabled again from being listed twice.
  if (std::find(registry().begin(), registry().end(), this) == registry().end()) registry().push_back(this);
}
void screen_blit::on_disable() { std::erase(registry(), this); }
screen_blit::~screen_blit() { std::erase(registry(), this); }

const std::vector<screen_blit*>& screen_blit::all_blits() { return registry(); }

namespace {
const registration<screen_blit> reg("screen_blit", [](auto& f) {
  f.field("m_texture", &screen_blit::m_texture);
  f.field("m_order", &screen_blit::m_order);
});
}  // namespace

}  // namespace engine
