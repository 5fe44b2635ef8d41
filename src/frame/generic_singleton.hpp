#pragma once
#include "platform/scene/component.hpp"

namespace pellimor {

// Base of the managers that exist once per scene. The last one created is the live instance;
// destroying any instance of the manager empties it.
template <class T>
class generic_singleton : public engine::component {
 public:
  inline static T* s_instance = nullptr;

  static T* get() { return s_instance; }

  // Managers that override these call the base version first.
  void awake() override { s_instance = static_cast<T*>(this); }
  void on_destroy() override { s_instance = nullptr; }
};

}  // namespace pellimor
