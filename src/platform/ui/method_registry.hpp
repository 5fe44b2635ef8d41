/*
 * Wraps typed member functions in uniform records, so a caller that knows only a name and a
 * component can call them. The caller looks up the name, picks the record whose accepts matches
 * the component, builds a call_value of the record's kind and passes both to call. The argument
 * type is checked at compile time when registering, but the component and the value are checked
 * only when the call is made.
 */
#pragma once
// Methods of game components that scene files may bind to buttons and sliders by name:
//   engine::ui::register_method<main_menu_controller>("OnClick_Continue",
//                                                    &main_menu_controller::OnClick_Continue);
// or, at namespace scope, `const engine::ui::method_registration<T> r("name", &T::name);`.
// A method takes nothing, or one int, float, bool or string.
#include <functional>
#include <map>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/scene/component.hpp"

namespace engine::ui {

using call_value = std::variant<std::monostate, int, float, bool, std::string>;
// Tells the caller which alternative of call_value to fill in before calling.
enum class argument_kind { none, integer, number, boolean, text };

struct registered_method {
  std::string name;
  argument_kind kind = argument_kind::none;
  std::function<bool(component&)> accepts;
  // Needs a component that accepts approves and a value holding exactly the alternative for kind.
  // Otherwise the cast throws std::bad_cast or std::get throws std::bad_variant_access; an int is
  // not converted for a float method.
  std::function<void(component&, const call_value&)> call;
};

class method_registry {
 public:
  static method_registry& instance();
  void add(registered_method m);
  // Every registration of that name (one per component type).
  std::vector<const registered_method*> find(const std::string& name) const;

 private:
  // Nothing replaces an earlier entry: registering the same name and type twice keeps both.
  std::multimap<std::string, registered_method> m_methods;
};

namespace detail {
// Decay drops const and references, so const std::string& counts as text. Types are not converted,
// so a double parameter stops the build.
template <class A> constexpr argument_kind kind_of() {
  using D = std::decay_t<A>;
  if constexpr (std::is_same_v<D, int>) return argument_kind::integer;
  else if constexpr (std::is_same_v<D, float>) return argument_kind::number;
  else if constexpr (std::is_same_v<D, bool>) return argument_kind::boolean;
  else {
    static_assert(std::is_same_v<D, std::string>, "bound methods take nothing, an int, a float, a bool or a string");
    return argument_kind::text;
  }
}
}  // namespace detail

template <class T> void register_method(const std::string& name, void (T::*fn)()) {
  static_assert(std::is_base_of_v<component, T>, "methods are bound on components");
  registered_method m;
  m.name = name;
  m.kind = argument_kind::none;
  m.accepts = [](component& c) { return dynamic_cast<T*>(&c) != nullptr; };
  m.call = [fn](component& c, const call_value&) { (dynamic_cast<T&>(c).*fn)(); };
  method_registry::instance().add(std::move(m));
}

template <class T, class A> void register_method(const std::string& name, void (T::*fn)(A)) {
  static_assert(std::is_base_of_v<component, T>, "methods are bound on components");
  using arg = std::decay_t<A>;
  registered_method m;
  m.name = name;
  m.kind = detail::kind_of<A>();
  m.accepts = [](component& c) { return dynamic_cast<T*>(&c) != nullptr; };
  // v is const, so the method may take its argument by value or const reference, but not by
  // non-const reference.
  m.call = [fn](component& c, const call_value& v) { (dynamic_cast<T&>(c).*fn)(std::get<arg>(v)); };
  method_registry::instance().add(std::move(m));
}

template <class T> struct method_registration {
  // The parameter pack picks the overload: empty for the version without an argument, one type for
  // the other. Two or more match neither and do not compile.
  template <class... A> method_registration(const std::string& name, void (T::*fn)(A...)) {
    register_method<T>(name, fn);
  }
};

}  // namespace engine::ui
