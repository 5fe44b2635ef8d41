// The local store client's record ("achievements.json" in the data folder), read when the
// client connects.
#include <fstream>

#include "fuzz_support.hpp"
#include "platform/app/headless_world.hpp"
#include "platform/io/file_system.hpp"
#include "platform/store/store_client.hpp"

// Writes the input as the saved record, connects the store client to it and queries one
// achievement if the connection succeeds.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::quiet_log();
  static engine::headless_world w;
  {
    // The inner block closes the file, and so flushes it, before init runs.
    std::ofstream out(engine::io::persistent_data_path() / engine::store::c_file_name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  engine::store::control::set_present(true);
  if (engine::store::init(480, false)) {
    bool achieved = false;
    (void)engine::store::get_achievement("ACH_OOPS", achieved);
  }
  // Disconnects so that the next input starts afresh.
  engine::store::control::reset();
  return 0;
}
