// A camera script in its line form ("cinematic_data/level_N_cinematic_data").
#include "fuzz_support.hpp"
#include "platform/scene/data_error.hpp"
#include "story/cinematic_line_form.hpp"

// Parses the raw text straight into camera moves and drops the result; a data error counts as a
// normal outcome.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    (void)pellimor::cinematic_line_form::cinematic_file_data_to_camera_move_data(fuzz::text_of(data, size), "fuzz");
  } catch (const engine::data_error&) {
  }
  return 0;
}
