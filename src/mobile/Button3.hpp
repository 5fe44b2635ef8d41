#pragma once
// Buttons that open the SDK's privacy policy, more games and customer service pages.
#include "platform/scene/component.hpp"

class Button3 : public engine::component {
 public:
  void Onclick_Privacy();
  void Onclick_MoreWonderful();
  void Onclick_ContactGS();
};
