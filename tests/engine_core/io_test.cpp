/*
 * Tests file writing in the data folder and path lookup in the asset folders. The write tests rest
 * on one scheme: the text goes to a ".tmp" file beside the target, which is then renamed over it,
 * so the target holds either the old text or the new. A switch in io::control stops a write just
 * before the rename to imitate a crash. The lookup test checks that paths in data cannot lead out
 * of the asset roots.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

#include "platform/app/headless_world.hpp"
#include "platform/io/file_read.hpp"
#include "platform/io/file_system.hpp"
#include "platform/io/resources.hpp"
#include "platform/scene/data_error.hpp"

namespace {
namespace io = engine::io;

TEST(atomic_write, replaces_the_whole_file) {
  engine::headless_world w;
  auto p = io::persistent_data_path() / "save.json";
  ASSERT_TRUE(io::write_text_atomic(p, "first version, rather long"));
  // The second text is shorter on purpose: if the old file were written over in place, the tail of
  // the first would remain.
  ASSERT_TRUE(io::write_text_atomic(p, "second"));
  EXPECT_EQ(io::read_file(p, 1 << 20).text, "second");
  EXPECT_FALSE(io::exists(p.string() + ".tmp"));
}

TEST(atomic_write, a_crash_before_the_rename_keeps_the_old_file) {
  engine::headless_world w;
  auto p = io::persistent_data_path() / "save.json";
  ASSERT_TRUE(io::write_text_atomic(p, "old"));
  io::control::set_fail_before_rename(true);
  EXPECT_FALSE(io::write_text_atomic(p, "new"));
  // The switch is global and stays on until it is turned off, so later writes would fail too.
  io::control::set_fail_before_rename(false);
  EXPECT_EQ(io::read_file(p, 1 << 20).text, "old");
}

TEST(atomic_write, an_unwritable_folder_reports_failure) {
  // Permission bits do not stop root, so the locked folder below would prove nothing there.
  if (geteuid() == 0) {
    // root writes anywhere; a folder that does not exist fails for everyone.
    EXPECT_FALSE(io::write_text_atomic("/nonexistent_folder_for_pellimor/x.json", "data"));
    return;
  }
  engine::headless_world w;
  auto dir = io::persistent_data_path() / "locked";
  io::create_folder(dir);
  ASSERT_TRUE(io::write_text_atomic(dir / "x.json", "old"));
  // Without write permission on the folder, no temporary can be created in it and no rename can
  // take place, although x.json itself is still writable.
  chmod(dir.c_str(), 0500);
  EXPECT_FALSE(io::write_text_atomic(dir / "x.json", "new"));
  // Write permission has to return before anything in the folder can be deleted.
  chmod(dir.c_str(), 0700);
  EXPECT_EQ(io::read_file(dir / "x.json", 1 << 20).text, "old");
}

TEST(atomic_write, clears_what_a_cut_short_save_left_and_flushes_the_folder) {
  engine::headless_world w;
  const auto dir = io::persistent_data_path();
  const auto p = dir / "save.json";
  // A temporary left by a crash: a plain file, then a link that the save must not write through.
  io::control::set_fail_before_rename(true);
  EXPECT_FALSE(io::write_text_atomic(p, "interrupted"));
  io::control::set_fail_before_rename(false);
  ASSERT_TRUE(io::exists(p.string() + ".tmp"));
  const int syncs = io::control::folder_syncs();
  ASSERT_TRUE(io::write_text_atomic(p, "saved"));
  EXPECT_EQ(io::read_file(p, 1 << 20).text, "saved");
  EXPECT_FALSE(io::exists(p.string() + ".tmp"));
  EXPECT_GT(io::control::folder_syncs(), syncs) << "the rename is flushed with its folder";

  ASSERT_TRUE(io::write_text_atomic(dir / "other.json", "keep me"));
  // Creating the link throws if the name is taken, so this also depends on the previous write
  // having removed its temporary.
  std::filesystem::create_symlink(dir / "other.json", p.string() + ".tmp");
  ASSERT_TRUE(io::write_text_atomic(p, "saved again"));
  EXPECT_EQ(io::read_file(dir / "other.json", 1 << 20).text, "keep me");
  // Had the link itself been renamed into place, the save would now be a link to other.json.
  EXPECT_FALSE(std::filesystem::is_symlink(p));
  EXPECT_EQ(io::read_file(p, 1 << 20).text, "saved again");
}

TEST(atomic_write, a_data_folder_that_is_a_file_is_named_as_such) {
  engine::headless_world w;
  const auto file = io::persistent_data_path() / "not_a_folder";
  ASSERT_TRUE(io::write_text_atomic(file, "x"));
  std::string why;
  // The parent of this path is a plain file, so no folder can be made there; the reason comes back
  // through the third argument.
  EXPECT_FALSE(io::write_text_atomic(file / "options.json", "{}", &why));
  EXPECT_NE(why.find("is a file, not a folder"), std::string::npos) << why;
}

TEST(data_folder, missing_files_read_as_nothing) {
  engine::headless_world w;
  EXPECT_EQ(io::read_file(io::persistent_data_path() / "nothing_here", 1 << 20).fault, io::read_fault::missing);
  // Neither "a" nor "b" exists yet, so one call has to create both levels.
  EXPECT_TRUE(io::create_folder(io::persistent_data_path() / "a" / "b"));
  EXPECT_TRUE(io::exists(io::persistent_data_path() / "a" / "b"));
}

TEST(resource_paths, stay_inside_the_asset_folders) {
  // A file outside every asset root that an absolute path in data would otherwise reach.
  const auto outside = std::filesystem::temp_directory_path() / "pellimor_outside_the_assets.json";
  ASSERT_TRUE(io::write_text_atomic(outside, "{\"name\": \"stolen\"}"));
  // The extension is left off because find adds ".json" itself; joined, the two would name exactly
  // the file written above.
  const std::string bare = (outside.parent_path() / outside.stem()).string();
  // An absolute path, then ".." in the middle, at the start and at the end. Each must throw and
  // not merely count as not found.
  for (const std::string& path : {bare, std::string("gameobjects/../../etc/hostname"), std::string("../assets/x"),
                                  std::string("sounds/..")}) {
    EXPECT_THROW(engine::resources::find(path, ".json"), engine::data_error) << path;
    EXPECT_THROW(engine::resources::load_text(path), engine::data_error) << path;
    EXPECT_THROW(engine::resources::load_template(path), engine::data_error) << path;
  }
  std::filesystem::remove(outside);
  // Ordinary paths, including names with dots in them, are fine.
  EXPECT_TRUE(engine::resources::find("scenes/scene_list", ".json").has_value());
  // Two dots inside a name are no step upwards, so this is an ordinary missing file: an empty
  // result and no exception.
  EXPECT_FALSE(engine::resources::find("sounds/a..b", ".wav").has_value());
}

}  // namespace
