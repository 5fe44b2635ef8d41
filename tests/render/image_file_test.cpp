// Image files are read bounded: the size a header claims is checked before anything is
// allocated, a file cut short or claiming more than it holds is a data error naming it, and
// a picture that turns out damaged when decoded is said and drawn transparent.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include <gtest/gtest.h>
#include <stb_image_write.h>

#include "platform/core/log.hpp"
#include "platform/io/file_read.hpp"
#include "platform/io/resources.hpp"
#include "platform/render/texture.hpp"
#include "platform/scene/data_error.hpp"

namespace {
namespace fs = std::filesystem;

std::uint32_t crc32(const std::string& bytes) {
  std::uint32_t c = 0xFFFFFFFFu;
  for (unsigned char b : bytes) {
    c ^= b;
    for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
  }
  return ~c;
}
std::string be32(std::uint32_t v) {
  return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8), static_cast<char>(v)};
}
std::string chunk(const std::string& type, const std::string& data) {
  return be32(static_cast<std::uint32_t>(data.size())) + type + data + be32(crc32(type + data));
}

struct image_files : ::testing::Test {
  fs::path root = fs::temp_directory_path() / ("pellimor_images_" + std::to_string(::getpid()));
  std::vector<fs::path> roots = engine::resources::roots();
  std::string valid;  // a 4 x 2 picture as the image writer makes it

  void SetUp() override {
    fs::create_directories(root / "sprites");
    engine::resources::add_root_front(root);
    engine::texture::clear_cache();
    const std::uint8_t px[4 * 2 * 4] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255,
                                        10, 20, 30, 255, 40, 50, 60, 255, 70, 80, 90, 255, 1, 2, 3, 255};
    ASSERT_TRUE(stbi_write_png((root / "sprites" / "valid.png").c_str(), 4, 2, 4, px, 16));
    valid = engine::io::read_file(root / "sprites" / "valid.png", 1 << 20).text;
  }
  void TearDown() override {
    engine::texture::clear_cache();
    engine::resources::set_roots(roots);
    fs::remove_all(root);
  }
  void write(const std::string& name, const std::string& bytes) {
    std::ofstream(root / "sprites" / (name + ".png"), std::ios::binary) << bytes;
  }
  // The valid picture with another header and everything after it.
  std::string with_header(std::uint32_t w, std::uint32_t h) const {
    return valid.substr(0, 8) + chunk("IHDR", be32(w) + be32(h) + std::string("\x08\x06\x00\x00\x00", 5)) + valid.substr(33);
  }
};

TEST_F(image_files, what_a_header_claims_is_checked_before_anything_is_allocated) {
  struct refused {
    const char* name;
    std::string bytes;
    const char* reason;
  };
  const std::string idat_at = valid.substr(33);
  const refused cases[] = {
      // Found by the image fuzz harness, or a 69-byte file that made the game take 2.2 GB.
      {"claims_16384x16383", with_header(16384, 16383), "16384×16383 pixels"},
      {"claims_5000x1", with_header(5000, 1), "at most 4096 on a side"},
      {"claims_4096x4097", with_header(4096, 4097), "4 million pixels"},
      {"a_chunk_claims_more_than_the_file", valid.substr(0, 33) + be32(0x7FFFFFF0u) + idat_at.substr(4), "damaged"},
      {"cut_in_a_chunk_header", valid.substr(0, 37), "cut short"},
      {"not_a_png", "GIF89a and then some", "not a readable PNG"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    write(c.name, c.bytes);
    try {
      engine::texture::load(std::string("sprites/") + c.name);
      ADD_FAILURE() << "loaded";
    } catch (const engine::data_error& e) {
      const std::string what = e.what();
      EXPECT_NE(what.find((root / "sprites" / c.name).string()), std::string::npos) << what;
      EXPECT_NE(what.find(c.reason), std::string::npos) << what;
    }
  }
}

TEST_F(image_files, pictures_decode_and_damage_found_late_is_said_and_drawn_transparent) {
  // An empty first data chunk (found by the image fuzz harness: the decoder copied it from a
  // null pointer) adds nothing to the picture.
  const std::size_t idat = valid.find("IDAT") - 4;
  write("empty_data_chunk", valid.substr(0, idat) + chunk("IDAT", "") + valid.substr(idat));
  const std::string damaged = valid.substr(0, idat) + chunk("IDAT", "not zlib at all") + chunk("IEND", "");
  write("damaged_data", damaged);
  engine::texture* plain = engine::texture::load("sprites/valid");
  engine::texture* empty_chunk = engine::texture::load("sprites/empty_data_chunk");
  EXPECT_EQ(empty_chunk->pixels(), plain->pixels());
  EXPECT_EQ(plain->pixels()[3], 255);
  engine::log::capture log;
  engine::texture* bad = engine::texture::load("sprites/damaged_data");
  EXPECT_EQ(bad->width(), 4);
  EXPECT_EQ(bad->pixels(), std::vector<std::uint8_t>(4 * 2 * 4, 0)) << "drawn transparent";
  EXPECT_NE(log.text().find("damaged_data.png: damaged"), std::string::npos) << log.text();
}

}  // namespace
