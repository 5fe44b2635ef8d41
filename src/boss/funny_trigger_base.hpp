#pragma once
// A trigger volume through which the level drives the monster: the endoscope entering it runs
// the trigger's action once, then the volume switches itself off.
#include "platform/scene/component.hpp"

namespace pellimor {

class funny_base;

class funny_trigger_base : public engine::component {
 public:
  funny_base* m_funny = nullptr;  // the scene's monster

  void awake() override;
  void on_trigger_enter(engine::collider& other) final;
  virtual void on_trigger_enter() = 0;
};

}  // namespace pellimor
