/*
 * Reads a whole regular file into memory, up to a limit, and returns either its text or a fault
 * with a message. Type and size are checked on the opened file, and the limit again while reading,
 * since the file may change in between.
 */
#include "platform/io/file_read.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/core/readable.hpp"

namespace engine::io {
namespace {

std::filesystem::path& unreadable_path() {
  static std::filesystem::path p;
  return p;
}

// Closes the file on every way out of read_file.
struct descriptor {
  int fd = -1;
  ~descriptor() {
    if (fd >= 0) ::close(fd);
  }
};

const char* kind_of(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISFIFO(mode)) return "a pipe";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a regular file";
}

}  // namespace

std::string size_text(std::size_t bytes) {
  char buf[32];
  // Whole megabytes print without a fraction, others with one digit: 1572864 is 1.5 MB. Kilobytes
  // round up, so 1025 bytes is 2 KB.
  if (bytes >= (std::size_t{1} << 20) && bytes % (std::size_t{1} << 20) == 0)
    std::snprintf(buf, sizeof buf, "%zu MB", bytes >> 20);
  else if (bytes >= (std::size_t{1} << 20))
    std::snprintf(buf, sizeof buf, "%.1f MB", static_cast<double>(bytes) / (1 << 20));
  else if (bytes >= (std::size_t{1} << 10))
    std::snprintf(buf, sizeof buf, "%zu KB", (bytes + 1023) >> 10);
  else
    std::snprintf(buf, sizeof buf, "%zu bytes", bytes);
  return buf;
}

file_text read_file(const std::filesystem::path& p, std::size_t limit) {
  file_text r;
  auto fail = [&](read_fault f, const std::string& why) {
    r.fault = f;
    // Cleared so that a failed read never hands out part of a file.
    r.text.clear();
    r.reason = why;
    r.error = readable(p.string(), 400) + (f == read_fault::unreadable ? ": cannot be read: " : ": ") + why;
    return r;
  };
  if (!unreadable_path().empty() && p == unreadable_path()) return fail(read_fault::unreadable, std::strerror(EACCES));
  descriptor d;
  // Non-blocking, so that a pipe or a terminal cannot hold the game at the open.
  d.fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (d.fd < 0) {
    const int e = errno;
    if (e == ENOENT || e == ENOTDIR) return fail(read_fault::missing, "no such file");
    return fail(read_fault::unreadable, std::strerror(e));
  }
  struct stat st {};
  // Asked of the descriptor, not the path, so the answer is about the very file that is read, even
  // if the path is replaced meanwhile.
  if (::fstat(d.fd, &st) != 0) return fail(read_fault::unreadable, std::strerror(errno));
  if (!S_ISREG(st.st_mode)) return fail(read_fault::not_a_file, std::string("is ") + kind_of(st.st_mode) + ", not a file");
  const auto too_large = [&](std::size_t seen) {
    // Reading stops at limit + 1 bytes, so at that count the real size is unknown and the message
    // says "over".
    return fail(read_fault::too_large, "is " + (seen > limit + 1 ? size_text(seen) : "over " + size_text(limit)) +
                                           "; at most " + size_text(limit) + " is read");
  };
  if (st.st_size < 0 || static_cast<std::uintmax_t>(st.st_size) > limit) return too_large(static_cast<std::size_t>(st.st_size));
  // One byte more than the limit tells a file that grew since it was measured.
  r.text.resize(static_cast<std::size_t>(st.st_size) + 1);
  std::size_t got = 0;
  while (true) {
    if (got == r.text.size()) {
      if (got > limit) return too_large(got);
      // Reached when the file holds more than was measured. got is at most limit here, so the
      // buffer always gains room; a read into no room would return 0 and pass for the end of the
      // file.
      r.text.resize(std::min(limit + 1, r.text.size() * 2 + 4096));
    }
    const ssize_t n = ::read(d.fd, r.text.data() + got, r.text.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return fail(read_fault::unreadable, std::strerror(errno));
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  if (got > limit) return too_large(got);
  // Drops the spare byte, and more if the file shrank.
  r.text.resize(got);
  return r;
}

namespace control {
void set_unreadable(const std::filesystem::path& p) { unreadable_path() = p; }
}  // namespace control

}  // namespace engine::io
