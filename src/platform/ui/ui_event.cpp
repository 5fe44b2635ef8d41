/*
 * Turns a scene's JSON array of calls into functions an event can invoke. read_calls checks each
 * entry's shape at once but defers the lookup of object, component and method, because a path may
 * name an object that does not exist yet while the scene is being read. The deferred step builds a
 * function of one float, with the scene's argument fixed in it or the event's value passed on, and
 * hands it to add.
 */
#include "platform/ui/ui_event.hpp"

#include <nlohmann/json.hpp>

#include "platform/scene/scene_object.hpp"

namespace engine::ui {

namespace {

struct resolved_call {
  component* target = nullptr;
  const registered_method* method = nullptr;
  call_value fixed;  // the scene's argument, or empty
};

void check_call_shape(const json& call, const load_context& c) {
  if (!call.is_object() || !call.contains("target") || !call["target"].is_string() || !call.contains("method") ||
      !call["method"].is_string())
    c.fail("a call is {\"target\": path, \"component\": type, \"method\": name (, \"argument\": value)}");
  if (call.contains("component") && !call["component"].is_string()) c.fail("\"component\" must be a type name");
}

// Picks the first component, in the object's order, that passes the type filter and that a method
// of this name accepts. A component with an empty type name passes the filter too. The code counts
// on fail not returning: o is used right after the null test.
resolved_call resolve_call(const json& call, const load_context& c) {
  std::string path = call["target"].get<std::string>();
  std::string method = call["method"].get<std::string>();
  std::string type = call.value("component", std::string());
  scene_object* o = c.resolve(path);
  if (!o) c.fail("call target \"" + path + "\" resolves to nothing");
  auto candidates = method_registry::instance().find(method);
  if (candidates.empty()) c.fail("no component registers a method \"" + method + "\"");
  resolved_call r;
  for (auto& comp : o->components()) {
    if (!type.empty() && !comp->type_name().empty() && comp->type_name() != type) continue;
    for (auto* m : candidates) {
      if (!m->accepts(*comp)) continue;
      r.target = comp.get();
      r.method = m;
      break;
    }
    if (r.target) break;
  }
  if (!r.target)
    c.fail("object \"" + path + "\" has no " + (type.empty() ? std::string("component") : "\"" + type + "\"") +
           " with a method \"" + method + "\"");
  if (call.contains("argument")) {
    const json& a = call["argument"];
    switch (r.method->kind) {
      case argument_kind::none: c.fail("method \"" + method + "\" takes no argument");
      case argument_kind::integer:
        // 3 passes here and 3.0 does not; a number method takes both.
        if (!a.is_number_integer()) c.fail("method \"" + method + "\" takes an integer");
        r.fixed = a.get<int>();
        break;
      case argument_kind::number:
        if (!a.is_number()) c.fail("method \"" + method + "\" takes a number");
        r.fixed = a.get<float>();
        break;
      case argument_kind::boolean:
        if (!a.is_boolean()) c.fail("method \"" + method + "\" takes true or false");
        r.fixed = a.get<bool>();
        break;
      case argument_kind::text:
        if (!a.is_string()) c.fail("method \"" + method + "\" takes a string");
        r.fixed = a.get<std::string>();
        break;
    }
  }
  return r;
}

}  // namespace

void read_calls(const json& j, const load_context& c, bool event_has_value,
                std::function<void(std::function<void(float)>)> add) {
  if (!j.is_array()) c.fail("expected an array of calls");
  for (const json& call : j) {
    check_call_shape(call, c);
    // Everything is captured by value, since the loop variable and arguments may be gone when this
    // runs.
    c.defer([call, c, event_has_value, add] {
      resolved_call r = resolve_call(call, c);
      component* target = r.target;
      const registered_method* m = r.method;
      call_value fixed = r.fixed;
      // Without a scene argument, a method taking a number gets the event's value.
      bool dynamic = std::holds_alternative<std::monostate>(fixed) && m->kind != argument_kind::none;
      // The event's value can feed only number and integer methods; text and boolean ones need the
      // scene's argument on every event.
      if (dynamic && (!event_has_value || (m->kind != argument_kind::number && m->kind != argument_kind::integer)))
        c.fail("method \"" + m->name + "\" needs an \"argument\"");
      if (!dynamic) {
        // Holds bare pointers, so the component has to outlive the event's use of this function.
        add([target, m, fixed](float) { m->call(*target, fixed); });
      } else if (m->kind == argument_kind::integer) {
        // The cast drops the fraction: 2.9 calls the method with 2.
        add([target, m](float v) { m->call(*target, call_value(static_cast<int>(v))); });
      } else {
        add([target, m](float v) { m->call(*target, call_value(v)); });
      }
    });
  }
}

}  // namespace engine::ui
