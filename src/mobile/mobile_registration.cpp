// The advert layer's components as scene files name them, their fields, and the methods their
// on-screen buttons bind to. The templates under gameobjects/mobile/ keep the components' first
// names (TreasureBox, TreasureBoxManager, EyeManager, AD30, AD_30S, GameScene, APKManager).
#include <cstdint>

#include "mobile/advert_cycle_timer.hpp"
#include "mobile/advert_timers.hpp"
#include "mobile/age_verification_setup.hpp"
#include "mobile/channel_buttons.hpp"
#include "mobile/eye_care_panel.hpp"
#include "mobile/hint_prompt.hpp"
#include "mobile/reward_registry.hpp"
#include "mobile/treasure_box.hpp"
#include "platform/scene/registry.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/method_registry.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/text.hpp"

namespace pellimor {
namespace {

using engine::registration;
using engine::ui::method_registration;

// The timers' switches and intervals come from the build's advert settings, not the scene.
const registration<advert_timers> advert_timers_reg("TreasureBox", [](auto& f) {
  // Scene files find the member by the string, so the member can be renamed freely while the
  // string must stay as the files have it.
  f.field("boxPanel", &advert_timers::m_box_panel);
  // Lets a scene grant the permission from the start; otherwise it stays false until allow_panel
  // runs.
  f.field("isADBlock", &advert_timers::m_panel_allowed);
});
// Buttons are bound by this exact spelling, so it has to match the scene files letter for letter.
const method_registration<advert_timers> box_show("ShowBoxHanler", &advert_timers::show_box_handler);
// Differs from the field isADBlock by its first letter: the field holds the permission, this
// method sets it to true.
const method_registration<advert_timers> box_block("IsADBlock", &advert_timers::allow_panel);

// Easy to confuse with the name above: "TreasureBox" creates advert_timers, "TreasureBoxManager"
// creates treasure_box. The values here do come from the scene.
const registration<treasure_box> treasure_box_reg("TreasureBoxManager", [](auto& f) {
  f.field("BoxSlider", &treasure_box::m_slider);
  f.field("MaxValue", &treasure_box::m_max_value);
  f.field("LostSpeed", &treasure_box::m_lost_speed);
  f.field("Increment", &treasure_box::m_increment);
});
const method_registration<treasure_box> box_open("OnClickOpenBox", &treasure_box::OnClickOpenBox);

// Just the panel is offered to scenes, since awake overwrites the switch and both intervals from
// the settings.
const registration<eye_care_panel> eye_care_panel_reg("EyeManager", [](auto& f) { f.field("eyePanel", &eye_care_panel::m_eye_panel); });
const method_registration<eye_care_panel> eye_hide("HideEye", &eye_care_panel::hide_eye);
// A button bound to this opens the panel and asks for an interstitial at once, without shifting
// the timer.
const method_registration<eye_care_panel> eye_show("ShowEye", &eye_care_panel::show_eye);

// hint_prompt checks the panel, buttons and text for null before use, so a template may leave some
// out. The interval is not listed because awake overwrites it.
const registration<hint_prompt> hint_prompt_reg("AD30", [](auto& f) {
  f.field("m_panelGo", &hint_prompt::m_panel);
  f.field("c_cancelBtn", &hint_prompt::m_cancel_button);
  f.field("c_closeBtn", &hint_prompt::m_close_button);
  f.field("c_okBtn", &hint_prompt::m_ok_button);
  f.field("c_text", &hint_prompt::m_text);
  f.field("m_tips", &hint_prompt::m_tips);
});

// Registered by name alone: a scene can place the component but has no fields to set.
const registration<advert_cycle_timer> advert_cycle_timer_reg("AD_30S");
const registration<age_verification_setup> age_verification_setup_reg("GameScene");
// Also added from code by reward_registry::instance on first use, so no scene has to contain it.
const registration<reward_registry> reward_registry_reg("reward_registry");

// The click actions need no method registration, because channel_buttons::awake attaches them
// itself.
const registration<channel_buttons> channel_buttons_reg("APKManager", [](auto& f) {
  f.field("privacy", &channel_buttons::m_privacy);
  f.field("service", &channel_buttons::m_service);
  f.field("more", &channel_buttons::m_more);
  f.field("clean", &channel_buttons::m_clean);
});

}  // namespace
}  // namespace pellimor
