/*
 * Passes activation and newly attached components on to the world, and works out whether an object
 * is really active by walking up its parents.
 */
#include "platform/scene/scene_object.hpp"

#include "platform/scene/world.hpp"

namespace engine {

scene_object::scene_object(std::string name) : m_name(std::move(name)), m_transform(*this) {}
scene_object::~scene_object() = default;

bool scene_object::active_in_hierarchy() const {
  for (const auto* t = &m_transform; t; t = t->parent())
    if (!t->game_object().m_active_self) return false;
  return true;
}

void scene_object::set_active(bool value) { world::instance().set_active(*this, value); }

void scene_object::attach(std::unique_ptr<component> c, std::string type_name) {
  // The owner and type name are set before the world is told, since the component's own lookups go
  // through m_object.
  c->m_object = this;
  c->m_type_name = std::move(type_name);
  component& ref = *c;
  m_components.push_back(std::move(c));
  world::instance().attached(ref);
}

component* scene_object::add_component(std::unique_ptr<component> c, std::string type_name) {
  component* raw = c.get();
  attach(std::move(c), std::move(type_name));
  return raw;
}

}  // namespace engine
