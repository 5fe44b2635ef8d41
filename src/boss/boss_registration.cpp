// The boss encounter's components, by the names scene and template files use.
#include "boss/tubby_end.hpp"
#include "platform/scene/registry.hpp"

namespace pellimor {
namespace {

const engine::registration<tubby_end> k_tubby_end("tubby_end", [](auto& f) {
  f.field("m_tubby_gib", &tubby_end::m_tubby_gib);
});

}  // namespace
}  // namespace pellimor
