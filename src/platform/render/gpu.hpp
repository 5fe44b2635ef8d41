#pragma once
// Tracks the GL context the render service made. GPU objects remember the generation they
// were created in: after the context goes away (a test world ends, the window is rebuilt) their
// names are stale and are recreated on next use instead of being deleted in the wrong context.
#include <cstdint>

namespace engine::gpu {

// Whether a GL context made by the render service is current.
bool available();
// Changes whenever a context is made or destroyed; 0 means none ever existed.
std::uint32_t generation();

// Called by the render service.
void context_created();
void context_destroyed();

}  // namespace engine::gpu
