// The real binary draws the engine gallery headless and writes its screenshot.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <stb_image.h>

namespace {

TEST(gallery, screenshot_shows_a_red_tunnel_in_dark_fog) {
  const auto png = std::filesystem::temp_directory_path() / ("pellimor_gallery_" + std::to_string(::getpid()) + ".png");
  std::filesystem::remove(png);
  const std::string cmd = std::string("SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null SDL_AUDIODRIVER=dummy '") + PELLIMOR_BINARY +
                          "' --headless --scene engine_gallery --frames 6 --fixed-frame-time 0.033 --size 640x360"
                          " --screenshot '" + png.string() + "' > /dev/null 2>&1";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  int w = 0, h = 0, n = 0;
  stbi_set_flip_vertically_on_load(0);
  unsigned char* px = stbi_load(png.string().c_str(), &w, &h, &n, 4);
  ASSERT_NE(px, nullptr);
  EXPECT_EQ(w, 640);
  EXPECT_EQ(h, 360);
  double r = 0, g = 0, b = 0;
  for (int i = 0; i < w * h; ++i) {
    r += px[i * 4];
    g += px[i * 4 + 1];
    b += px[i * 4 + 2];
  }
  const double count = static_cast<double>(w) * h;
  // Flesh: clearly red, neither black nor washed out.
  EXPECT_GT(r / count, 40.0);
  EXPECT_LT(r / count, 200.0);
  EXPECT_GT(r, 1.4 * g);
  EXPECT_GT(r, 1.4 * b);
  // The far end of the tunnel, in the middle of the view, is lost in the dark fog.
  const unsigned char* centre = px + ((h / 2) * w + w / 2) * 4;
  EXPECT_LT(centre[0] + centre[1] + centre[2], 60);
  stbi_image_free(px);
  std::filesystem::remove(png);
}

}  // namespace
