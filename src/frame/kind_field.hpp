#pragma once
// The member "m_kind" by which a template or a scene says what kind of thing a component is
// ("m_kind": "polyp_gib"): every thing and every scan model must give it, by a kind's exact name,
// or the file is at fault. Only registrations include this.
#include <string>

#include "frame/kinds.hpp"
#include "platform/core/readable.hpp"
#include "platform/scene/registry.hpp"

namespace pellimor {

template <class T> void kind_field(engine::field_table<T>& f) {
  f.custom("m_kind", [](T& t, const engine::json& j, const engine::load_context& c) {
    if (!j.is_string()) c.fail("expected the name of a kind of thing");
    const thing_type kind = kind_named(j.get<std::string>());
    if (kind == thing_type::none) c.fail("\"" + engine::readable(j.get<std::string>()) + "\" is not a kind of thing");
    t.m_thing_type = kind;
  });
  f.required("m_kind");
}

}  // namespace pellimor
