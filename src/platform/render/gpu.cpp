/*
 * Keeps one alive flag and a counter raised by both creation and destruction: the first context
 * reads 1, none reads 0, the next reads 3.
 */
#include "platform/render/gpu.hpp"

namespace engine::gpu {
namespace {
struct state {
  bool alive = false;
  std::uint32_t generation = 0;
};
state& st() {
  static state s;
  return s;
}
}  // namespace

bool available() { return st().alive; }
std::uint32_t generation() { return st().alive ? st().generation : 0; }

void context_created() {
  st().alive = true;
  ++st().generation;
}

void context_destroyed() {
  st().alive = false;
  ++st().generation;
}

}  // namespace engine::gpu
