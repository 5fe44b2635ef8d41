/*
 * Checks that a text file is replaced as a whole or not at all, and that reading an absent file
 * yields an empty value. The new text is renamed into place at the end, so after a failed write
 * the old text can still be read back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

#include "platform/app/headless_world.hpp"
#include "platform/io/file_system.hpp"

namespace {
namespace io = engine::io;

TEST(atomic_write, replaces_the_whole_file) {
  engine::headless_world w;
  auto p = io::persistent_data_path() / "save.json";
  ASSERT_TRUE(io::write_text_atomic(p, "first version, rather long"));
  ASSERT_TRUE(io::write_text_atomic(p, "second"));
  EXPECT_EQ(io::read_text(p).value(), "second");
  EXPECT_FALSE(io::exists(p.string() + ".tmp"));
}

TEST(atomic_write, a_crash_before_the_rename_keeps_the_old_file) {
  engine::headless_world w;
  auto p = io::persistent_data_path() / "save.json";
  ASSERT_TRUE(io::write_text_atomic(p, "old"));
  // The switch stays on until it is turned off below. EXPECT, unlike ASSERT, carries on after a
  // failure, so that line is reached.
  io::control::set_fail_before_rename(true);
  EXPECT_FALSE(io::write_text_atomic(p, "new"));
  io::control::set_fail_before_rename(false);
  EXPECT_EQ(io::read_text(p).value(), "old");
}

TEST(atomic_write, an_unwritable_folder_reports_failure) {
  if (geteuid() == 0) {
    // root writes anywhere; a folder that does not exist fails for everyone.
    EXPECT_FALSE(io::write_text_atomic("/nonexistent_folder_for_pellimor/x.json", "data"));
    return;
  }
  engine::headless_world w;
  auto dir = io::persistent_data_path() / "locked";
  io::create_folder(dir);
  ASSERT_TRUE(io::write_text_atomic(dir / "x.json", "old"));
  // Mode 0500 takes away the right to create entries in the folder, which stops the write even
  // though x.json itself keeps its own permissions.
  chmod(dir.c_str(), 0500);
  EXPECT_FALSE(io::write_text_atomic(dir / "x.json", "new"));
  chmod(dir.c_str(), 0700);
  EXPECT_EQ(io::read_text(dir / "x.json").value(), "old");
}

TEST(data_folder, missing_files_read_as_nothing) {
  engine::headless_world w;
  EXPECT_FALSE(io::read_text(io::persistent_data_path() / "nothing_here").has_value());
  EXPECT_TRUE(io::create_folder(io::persistent_data_path() / "a" / "b"));
  EXPECT_TRUE(io::exists(io::persistent_data_path() / "a" / "b"));
}

}  // namespace
