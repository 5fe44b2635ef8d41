// The advert layer's components as scene files name them, their fields, and the methods their
// on-screen buttons bind to.
#include <cstdint>

#include "mobile/AD30.hpp"
#include "mobile/AD_30S.hpp"
#include "mobile/APKManager.hpp"
#include "mobile/AdEventManager.hpp"
#include "mobile/EyeManager.hpp"
#include "mobile/GameScene.hpp"
#include "mobile/TreasureBox.hpp"
#include "mobile/TreasureBoxManager.hpp"
#include "platform/scene/registry.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/method_registry.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/text.hpp"

namespace {

using engine::registration;
using engine::ui::method_registration;

// The timers' switches and intervals come from the build's advert settings, not the scene.
const registration<TreasureBox> treasure_box_reg("TreasureBox", [](auto& f) {
  f.field("boxPanel", &TreasureBox::boxPanel);
  f.field("isADBlock", &TreasureBox::isADBlock);
});
const method_registration<TreasureBox> box_show("ShowBoxHanler", &TreasureBox::ShowBoxHanler);
const method_registration<TreasureBox> box_block("IsADBlock", &TreasureBox::IsADBlock);

const registration<TreasureBoxManager> box_manager_reg("TreasureBoxManager", [](auto& f) {
  f.field("BoxSlider", &TreasureBoxManager::BoxSlider);
  f.field("MaxValue", &TreasureBoxManager::MaxValue);
  f.field("LostSpeed", &TreasureBoxManager::LostSpeed);
  f.field("Increment", &TreasureBoxManager::Increment);
});
const method_registration<TreasureBoxManager> box_open("OnClickOpenBox", &TreasureBoxManager::OnClickOpenBox);

const registration<EyeManager> eye_reg("EyeManager", [](auto& f) { f.field("eyePanel", &EyeManager::eyePanel); });
const method_registration<EyeManager> eye_hide("HideEye", &EyeManager::HideEye);
const method_registration<EyeManager> eye_show("ShowEye", &EyeManager::ShowEye);

const registration<AD30> ad30_reg("AD30", [](auto& f) {
  f.field("m_panelGo", &AD30::m_panelGo);
  f.field("c_cancelBtn", &AD30::c_cancelBtn);
  f.field("c_closeBtn", &AD30::c_closeBtn);
  f.field("c_okBtn", &AD30::c_okBtn);
  f.field("c_text", &AD30::c_text);
  f.field("m_tips", &AD30::m_tips);
});

const registration<AD_30S> ad_30s_reg("AD_30S");
const registration<GameScene> game_scene_reg("GameScene");
const registration<AdEventManager> event_manager_reg("AdEventManager");

const registration<APKManager> apk_reg("APKManager", [](auto& f) {
  f.field("privacy", &APKManager::privacy);
  f.field("service", &APKManager::service);
  f.field("more", &APKManager::more);
  f.field("clean", &APKManager::clean);
});

}  // namespace
