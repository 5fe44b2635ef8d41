// The menu and screen components as scene files name them, their fields, and the methods
// their on-screen buttons bind to.
#include "menus/controls_ui.hpp"
#include "menus/fade_from_black_graphic.hpp"
#include "menus/fade_to_black_graphic.hpp"
#include "menus/flash_ui.hpp"
#include "menus/flashing_graphic.hpp"
#include "menus/gamepad_connection_checker.hpp"
#include "menus/loading_screen.hpp"
#include "menus/options_ui.hpp"
#include "menus/pause_ui.hpp"
#include "menus/text_display.hpp"
#include "menus/transition_ui.hpp"
#include "menus/transition_ui_trigger.hpp"
#include "platform/scene/registry.hpp"
#include "platform/ui/method_registry.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/text.hpp"

namespace pellimor {
namespace {

using engine::registration;
using engine::ui::method_registration;

// Nothing in this file reads these constants; constructing them is what registers the type. The
// sliders and their percent texts are listed as fields, while the row texts are not, because
// options_ui::awake finds those by name.
const registration<options_ui> options_reg("options_ui", [](auto& f) {
  f.field("slider_music", &options_ui::slider_music);
  f.field("slider_sound", &options_ui::slider_sound);
  f.field("text_music", &options_ui::text_music);
  f.field("text_sound", &options_ui::text_sound);
});
// controls_ui binds the same method name below; the template argument keeps the two apart.
const method_registration<options_ui> options_back("OnClick_Back", &options_ui::OnClick_Back);
// The row, left and right methods take a row index, so one method can serve the buttons of
// different rows.
const method_registration<options_ui> options_row("OnClick_Row", &options_ui::OnClick_Row);
const method_registration<options_ui> options_left("OnClick_Left", &options_ui::OnClick_Left);
const method_registration<options_ui> options_right("OnClick_Right", &options_ui::OnClick_Right);

// No field list is passed, so this entry offers the scene a type name and no settable fields.
const registration<pause_ui> pause_reg("pause_ui");
const method_registration<pause_ui> pause_item("OnClick_Item", &pause_ui::OnClick_Item);
const method_registration<pause_ui> pause_resume("OnClick_Resume", &pause_ui::OnClick_Resume);
const method_registration<pause_ui> pause_back_main("OnClick_BackMain", &pause_ui::OnClick_BackMain);

const registration<controls_ui> controls_reg("controls_ui");
const method_registration<controls_ui> controls_back("OnClick_Back", &controls_ui::OnClick_Back);

// Neither fields nor button methods are registered for this one; a scene can name it and nothing
// more.
const registration<gamepad_connection_checker> checker_reg("gamepad_connection_checker");

// Their durations are set by the scene's controllers, in code, before the first frame.
const registration<fade_from_black_graphic> fade_from_reg("fade_from_black_graphic");
// This entry and the ones after it register a name alone. A value that a scene file is to set
// needs a field entry, as options_ui has above.
const registration<fade_to_black_graphic> fade_to_reg("fade_to_black_graphic");
const registration<flashing_graphic> flashing_reg("flashing_graphic");
const registration<flash_ui> flash_reg("flash_ui");
const registration<transition_ui> transition_reg("transition_ui");
const registration<transition_ui_trigger> transition_trigger_reg("transition_ui_trigger");
const registration<text_display> text_display_reg("text_display");
const registration<loading_screen> loading_reg("loading_screen");

}  // namespace
}  // namespace pellimor
