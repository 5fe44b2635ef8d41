/*
 * Gathers memory figures from the kernel's status file for resident pages and from the C library's
 * allocator for the heap. Where the platform has no such figure the result is 0, so callers can't
 * tell 0 from unknown.
 */
#include "platform/core/memory.hpp"

#include <cstdio>
#include <cstring>

#if defined(__GLIBC__) || defined(__EMSCRIPTEN__)
#include <malloc.h>
#endif
#ifdef __EMSCRIPTEN__
#include <emscripten/heap.h>
#endif

namespace engine::memory {
namespace {
// A "Vm...: N kB" line of /proc/self/status; 0 where there is none.
std::uint64_t status_kib(const char* key) {
  std::FILE* f = std::fopen("/proc/self/status", "r");
  if (!f) return 0;
  char line[256];
  std::uint64_t kib = 0;
  const std::size_t n = std::strlen(key);
  while (std::fgets(line, sizeof line, f)) {
    // The colon must follow the key directly, so a longer name that starts with it doesn't match.
    // line[n] is at worst the terminator, since n characters have matched.
    if (std::strncmp(line, key, n) == 0 && line[n] == ':') {
      unsigned long long v = 0;
      if (std::sscanf(line + n + 1, "%llu", &v) == 1) kib = v;
      break;
    }
  }
  std::fclose(f);
  return kib;
}
}  // namespace

#ifdef __EMSCRIPTEN__
// The browser's game has one block of memory, which only grows: that is what it holds.
std::uint64_t resident_bytes() { return emscripten_get_heap_size(); }
#else
std::uint64_t resident_bytes() { return status_kib("VmRSS") * 1024; }
#endif
std::uint64_t peak_resident_bytes() { return status_kib("VmHWM") * 1024; }
std::uint64_t file_resident_bytes() { return status_kib("RssFile") * 1024; }

std::uint64_t heap_in_use_bytes() {
#if defined(__EMSCRIPTEN__)
  const struct mallinfo m = mallinfo();
  return static_cast<std::uint64_t>(m.uordblks) + static_cast<std::uint64_t>(m.hblkhd);
#elif defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 33))
  // uordblks leaves out large blocks that have their own mapping; hblkhd adds them. The fields of
  // mallinfo2 are size_t, where the int ones of mallinfo wrap at large heaps.
  const struct mallinfo2 m = mallinfo2();
  return static_cast<std::uint64_t>(m.uordblks) + static_cast<std::uint64_t>(m.hblkhd);
#else
  return 0;
#endif
}

void release_free_heap() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

}  // namespace engine::memory
