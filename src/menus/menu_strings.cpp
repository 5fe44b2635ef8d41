/*
 * Picks menu texts by shown language and position, and finds menu elements by name below a given
 * root; a miss gives an empty string or null.
 */
#include "menus/menu_strings.hpp"

#include "frame/help_lib.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/ui/text.hpp"
#include "settings/help_lib_settings.hpp"
#include "settings/language_table.hpp"

namespace pellimor {

std::string menu_strings::get(const language_table& table, int position) {
  const auto& strings = table[help_lib::get_current_language()];
  // The bound is that of the shown language's own list: with 3 strings, position 3 gives an empty
  // string.
  if (position < 0 || static_cast<std::size_t>(position) >= strings.size()) return {};
  return strings[static_cast<std::size_t>(position)];
}

void menu_strings::set(engine::ui::text* text, const language_table& table, int position) {
  if (!text) return;
  std::string s = get(table, position);
  if (!s.empty()) text->set_text(s);
}

engine::scene_object* menu_strings::find_descendant(const engine::transform& root, std::string_view name) {
  for (engine::transform* child : root.children()) {
    // Each child is tested before its own subtree; root itself is not tested.
    if (child->game_object().name() == name) return &child->game_object();
    if (auto* found = find_descendant(*child, name)) return found;
  }
  return nullptr;
}

engine::ui::text* menu_strings::find_text(const engine::transform& root, std::string_view name) {
  // Just the first object of that name is tried, even if a later one holds the text.
  engine::scene_object* o = find_descendant(root, name);
  return o ? o->get_component<engine::ui::text>() : nullptr;
}

}  // namespace pellimor
