/*
 * Swaps ordinary spaces for no-break spaces once at start and again on each dirty-vertices
 * callback of the text.
 */
#include "settings/NonBreakingSpaceText.hpp"

#include "platform/scene/scene_object.hpp"
#include "platform/ui/text.hpp"

namespace pellimor {

void NonBreakingSpaceText::start() {
  mytext = get_component<engine::ui::text>();
  if (!mytext) return;
  m_callback = mytext->register_dirty_vertices_callback([this] { SetMyText(); });
  SetMyText();
}

void NonBreakingSpaceText::on_destroy() {
  if (mytext && m_callback) mytext->unregister_dirty_vertices_callback(m_callback);
  m_callback = 0;
}

void NonBreakingSpaceText::SetMyText() {
  if (!mytext) return;
  const std::string& s = mytext->get_text();
  // This exit also ends recursion: if set_text below raises the callback again, the second pass
  // finds no ordinary space and stops.
  if (s.find(' ') == std::string::npos) return;
  std::string replaced;
  replaced.reserve(s.size() + 8);
  for (char c : s) {
    if (c == ' ') replaced += no_breaking_space;
    else replaced += c;
  }
  mytext->set_text(replaced);
}

}  // namespace pellimor
