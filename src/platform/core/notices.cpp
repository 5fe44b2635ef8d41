#include "platform/core/notices.hpp"

#include "platform/core/log.hpp"

namespace engine::notices {
namespace {
// A run that keeps posting (a test, a fuzzer) keeps only the latest.
constexpr std::size_t c_kept = 64;

struct state {
  std::vector<std::string> pending;
  std::vector<std::string> posted;
};
state& st() {
  static state s;
  return s;
}
}  // namespace

void post(std::string_view log_line, const std::string& screen_text) {
  log::error(log_line);
  for (auto* list : {&st().pending, &st().posted}) {
    if (list->size() >= c_kept) list->erase(list->begin());
    list->push_back(screen_text);
  }
}

std::vector<std::string> take_pending() {
  std::vector<std::string> out;
  out.swap(st().pending);
  return out;
}

const std::vector<std::string>& posted() { return st().posted; }

namespace control {
void reset() { st() = {}; }
}

}  // namespace engine::notices
