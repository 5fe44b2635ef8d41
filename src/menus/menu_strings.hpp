#pragma once
// Reading the scene's language tables and finding menu elements by name.
#include <string>
#include <string_view>

namespace engine {
class scene_object;
class transform;
namespace ui {
class text;
}
}  // namespace engine

namespace pellimor {

class language_table;

class menu_strings {
 public:
  // The text at a position in the shown language; empty when the table lacks it.
  static std::string get(const language_table& table, int position);
  // Sets a text from a table when the scene has language tables; a missing text is left as the
  // scene gave it.
  static void set(engine::ui::text* text, const language_table& table, int position);

  // The first descendant (depth first, inactive ones included) with that name.
  static engine::scene_object* find_descendant(const engine::transform& root, std::string_view name);
  static engine::ui::text* find_text(const engine::transform& root, std::string_view name);
};

}  // namespace pellimor
