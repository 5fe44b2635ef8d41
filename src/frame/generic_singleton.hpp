#pragma once
#include "platform/scene/component.hpp"

namespace pellimor {

// The live instance of each manager. It stands apart from the managers' base so that code which
// only declares a manager (help_lib's accessors) can name it: naming a member of the base would
// instantiate the base and its awake(), whose cast needs the manager's full definition.
template <class T>
struct singleton_slot {
  inline static T* s_instance = nullptr;
};

// Base of the managers that exist once per scene. The last one created is the live instance;
// destroying any instance of the manager empties it.
template <class T>
class generic_singleton : public engine::component {
 public:
  inline static T*& s_instance = singleton_slot<T>::s_instance;

  static T* get() { return singleton_slot<T>::s_instance; }

  // Managers that override these call the base version first.
  void awake() override { singleton_slot<T>::s_instance = static_cast<T*>(this); }
  void on_destroy() override { singleton_slot<T>::s_instance = nullptr; }
};

}  // namespace pellimor
