#pragma once
// What the process holds: resident memory as the system counts it, its peak, and the bytes the
// main thread's heap has handed out and not had back (what a leak there grows, whatever the
// allocator keeps; other threads' heaps are not counted).
#include <cstdint>

namespace engine::memory {

std::uint64_t resident_bytes();
std::uint64_t peak_resident_bytes();
// Of the resident memory, the pages mapped from files (mostly the code of the libraries, the GL
// driver's compiler first of all): the system can drop them, and the game's data is the rest.
std::uint64_t file_resident_bytes();
std::uint64_t heap_in_use_bytes();

// Hands the heap's free pages back to the system. The allocator keeps what a scene freed for
// reuse; after a scene is left that can be tens of megabytes the next scene may never need.
void release_free_heap();

}  // namespace engine::memory
