/*
 * Turns posted notices into panels on screen and removes them when their time is up. At the end of
 * each frame new texts join a waiting queue, shown notices age, expired ones are destroyed, and
 * free slots are filled from the front of the queue. The overlay holds plain pointers to panels
 * the world can destroy on its own, so a component on each panel's root reports its destruction
 * and the pointer is cleared.
 */
#include "platform/ui/notice_overlay.hpp"

#include <algorithm>

#include "platform/app/engine_loop.hpp"
#include "platform/core/log.hpp"
#include "platform/core/notices.hpp"
#include "platform/core/time.hpp"
#include "platform/io/resources.hpp"
#include "platform/scene/data_error.hpp"
#include "platform/scene/scene_loader.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"

namespace engine::ui {
namespace {

const subsystem_registration<notice_overlay> registered(35);

const char* const k_template = "gameobjects/menus/player_notice";
// Each notice below the one before it, from the top of the screen.
constexpr float c_top = -12.0f;
constexpr float c_step = 70.0f;

}  // namespace

notice_overlay* notice_overlay::current() {
  auto* loop = engine_loop::current();
  return loop ? loop->find_subsystem<notice_overlay>() : nullptr;
}

void notice_overlay::end_frame() {
  for (auto& t : notices::take_pending()) m_waiting.push_back(std::move(t));
  const float dt = time::delta();
  bool changed = false;
  for (auto& n : m_shown) {
    n.left -= dt;
    if (n.left <= 0.0f && n.root) {
      scene_object* root = n.root;
      // Cleared before destroying, so the panel's own forget() call finds no match here.
      n.root = nullptr;
      world::instance().destroy(*root);
      changed = true;
    }
  }
  std::erase_if(m_shown, [](const notice& n) { return n.left <= 0.0f; });
  // With five notices posted at once, three show and two wait; a waiting one starts its ten
  // seconds only when shown.
  while (!m_waiting.empty() && m_shown.size() < c_at_once) {
    show(m_waiting.front());
    m_waiting.erase(m_waiting.begin());
    changed = true;
  }
  if (changed) place();
}

// Drops the records only; no panel is destroyed here.
void notice_overlay::shutdown() {
  m_shown.clear();
  m_waiting.clear();
}

std::vector<std::string> notice_overlay::shown() const {
  std::vector<std::string> out;
  for (const auto& n : m_shown) out.push_back(n.text);
  return out;
}

// Only the pointer goes. The entry keeps its slot and its text until its time runs out.
void notice_overlay::forget(const scene_object& root) {
  for (auto& n : m_shown)
    if (n.root == &root) n.root = nullptr;
}

void notice_overlay::show(const std::string& message) {
  notice n{message, nullptr, c_seconds};
  // A broken panel costs the player the sight of it, never the game: the log has the line.
  try {
    if (const object_template* t = resources::load_template(k_template)) {
      scene_object& root = instantiate(*t);
      root.add_component<notice_panel>();
      world::instance().dont_destroy_on_load(root);
      if (auto* tr = root.transform().find("background/text"))
        if (auto* label = tr->game_object().get_component<text>()) label->set_text(message);
      n.root = &root;
    } else {
      log::error(std::string("no notice panel ") + k_template);
    }
  } catch (const data_error& e) {
    log::error(std::string("notice panel: ") + e.what());
  }
  // Added even when no panel could be made: the entry then has a null root, yet it still counts
  // towards the limit and expires normally.
  m_shown.push_back(std::move(n));
}

void notice_overlay::place() {
  for (std::size_t i = 0; i < m_shown.size(); ++i) {
    auto* b = m_shown[i].root ? m_shown[i].root->transform().find("background") : nullptr;
    auto* r = b ? b->game_object().get_component<rect_transform>() : nullptr;
    // Offsets run -12, -82, -152 from the oldest down, so the rest move up when one expires.
    if (r) r->set_anchored_position({0.0f, c_top - c_step * static_cast<float>(i)});
  }
}

void notice_panel::on_destroy() {
  // There may be no running loop or overlay by the time the panel is destroyed.
  if (auto* o = notice_overlay::current()) o->forget(game_object());
}

}  // namespace engine::ui
