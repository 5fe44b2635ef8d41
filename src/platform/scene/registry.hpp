#pragma once
// The component registry: maps each component type name to its class and a field loader, so
// scene and template files can name components and set their fields. Only registrations include
// it; headers that declare how their own field types are read include field_io.hpp.
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/scene/component.hpp"
#include "platform/scene/data_error.hpp"
#include "platform/scene/field_io.hpp"
#include "platform/scene/scene_object.hpp"

namespace engine {

template <class E> struct field_io<E, std::enable_if_t<std::is_enum_v<E>>> {
  static void read(const json& j, E& v, const load_context& c) {
    int i = 0;
    field_io<int>::read(j, i, c);
    v = static_cast<E>(i);
  }
};
template <class T> struct field_io<std::vector<T>> {
  static void read(const json& j, std::vector<T>& v, const load_context& c) {
    if (!j.is_array()) c.fail("expected an array");
    v.clear();
    v.resize(j.size());
    for (std::size_t i = 0; i < j.size(); ++i) field_io<T>::read(j[i], v[i], c);
  }
};
template <class T, std::size_t N> struct field_io<std::array<T, N>> {
  static void read(const json& j, std::array<T, N>& v, const load_context& c) {
    if (!j.is_array() || j.size() != N) c.fail("expected an array of " + std::to_string(N));
    for (std::size_t i = 0; i < N; ++i) field_io<T>::read(j[i], v[i], c);
  }
};
// References to objects and components are scene paths, resolved after the scene is built.
// JSON null leaves the reference empty.
template <> struct field_io<scene_object*> {
  static void read(const json& j, scene_object*& v, const load_context& c);
};
template <> struct field_io<transform*> {
  static void read(const json& j, transform*& v, const load_context& c);
};
template <class T> struct field_io<T*, std::enable_if_t<std::is_base_of_v<component, T>>> {
  static void read(const json& j, T*& v, const load_context& c) {
    v = nullptr;
    if (j.is_null()) return;
    if (!j.is_string()) c.fail("expected a scene path");
    std::string path = j.get<std::string>();
    T** target = &v;
    c.defer([c, path, target] {
      scene_object* o = c.resolve(path);
      if (!o) c.fail("reference \"" + path + "\" resolves to nothing");
      T* comp = o->get_component<T>();
      if (!comp) c.fail("object \"" + path + "\" has no component of the referenced type");
      *target = comp;
    });
  }
};

struct component_type_info {
  std::string name;
  std::function<std::unique_ptr<component>()> create;
  // Reads one member; returns false for an unknown member name.
  std::function<bool(component&, const std::string&, const json&, const load_context&)> read_member;
  // Members a file must give: one left out is a data error naming the file.
  std::vector<std::string> required;
};

class component_registry {
 public:
  static component_registry& instance();
  void add(component_type_info info);
  const component_type_info* find(const std::string& name) const;
  std::vector<std::string> names() const;

 private:
  std::map<std::string, component_type_info> m_types;
};

// Declares the fields of a component type; used inside a registration.
template <class T> class field_table {
 public:
  template <class M, class C> field_table& field(const std::string& name, M C::*member) {
    static_assert(std::is_base_of_v<C, T>, "the member must belong to the component or a base");
    m_readers[name] = [member](T& obj, const json& j, const load_context& c) {
      field_io<M>::read(j, obj.*member, c);
    };
    return *this;
  }
  // A member read by hand: the function gets the component, the value and the context.
  field_table& custom(const std::string& name, std::function<void(T&, const json&, const load_context&)> fn) {
    m_readers[name] = std::move(fn);
    return *this;
  }
  // A member every file that places the component must give.
  field_table& required(const std::string& name) {
    m_required.push_back(name);
    return *this;
  }
  const std::vector<std::string>& required_members() const { return m_required; }
  bool read(T& obj, const std::string& name, const json& j, const load_context& c) const {
    auto it = m_readers.find(name);
    if (it == m_readers.end()) return false;
    it->second(obj, j, c);
    return true;
  }

 private:
  std::map<std::string, std::function<void(T&, const json&, const load_context&)>> m_readers;
  std::vector<std::string> m_required;
};

// Registers a component type at start-up:
//   const engine::registration<my_component> k_my_component("my_component", [](auto& f) {
//     f.field("m_speed", &my_component::m_speed);
//   });
template <class T> class registration {
 public:
  explicit registration(const std::string& name, std::function<void(field_table<T>&)> declare = {}) {
    auto table = std::make_shared<field_table<T>>();
    if (declare) declare(*table);
    component_registry::instance().add(
        {name, [] { return std::unique_ptr<component>(std::make_unique<T>()); },
         [table](component& c, const std::string& member, const json& j, const load_context& ctx) {
           return table->read(static_cast<T&>(c), member, j, ctx);
         },
         table->required_members()});
  }
};

}  // namespace engine
