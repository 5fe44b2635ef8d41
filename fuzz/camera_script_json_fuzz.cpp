// A camera script in its JSON form ("cinematic_data_json/level_N_cinematic_data").
#include "fuzz_support.hpp"
#include "platform/scene/data_error.hpp"
#include "story/cam_data_json_array.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    (void)pellimor::cam_data_json_array::parse(fuzz::text_of(data, size), "fuzz").to_camera_move_data();
  } catch (const engine::data_error&) {
  }
  return 0;
}
