/*
 * Turns an object on each update and registers the type so scene files can place it.
 */
#include "platform/scene/rotator.hpp"

#include "platform/core/time.hpp"
#include "platform/scene/registry.hpp"
#include "platform/scene/transform.hpp"

namespace engine {

void rotator::update() {
  // At the default rate, a delta of 0.02 turns 0.9 degrees about y.
  transform().rotate(m_degrees_per_second * time::delta(), m_local ? space::self : space::world);
}

namespace {
const registration<rotator> k_rotator("rotator", [](auto& f) {
  f.field("m_degrees_per_second", &rotator::m_degrees_per_second);
  f.field("m_local", &rotator::m_local);
});
}  // namespace

}  // namespace engine
