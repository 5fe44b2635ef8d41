// The command line: the input is split into arguments at newlines.
#include <string>
#include <vector>

#include "fuzz_support.hpp"
#include "platform/app/launch_options.hpp"

// Builds an argument list from the input, parses it and queries two options if parsing succeeds.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> args;
  std::string arg;
  for (char c : fuzz::text_of(data, size)) {
    if (c == '\n') {
      args.push_back(arg);
      arg.clear();
    } else {
      arg += c;
    }
  }
  // Keeps a last argument without a newline: "a\n\nb" gives "a", an empty argument and "b".
  if (!arg.empty()) args.push_back(arg);
  std::string error;
  bool help = false;
  auto o = engine::parse_launch_options(args, error, help);
  if (o) {
    (void)o->value("--ad-channel");
    (void)o->has("--autoplay");
  }
  return 0;
}
