/*
 * Checks how the saved progress is loaded, repaired, reset and written. A test usually puts a text
 * in the world's data folder, creates a persistent_data component, which reads the file as it is
 * added, and then looks at its fields; creating another component serves as a reload. Text that
 * can't be read as a record gives a new game, while a single bad member falls back alone and
 * leaves the others as saved. The position is the exception: outside the sequence it takes the
 * levels' progress with it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "frame/persistent_data.hpp"
#include "platform/app/headless_world.hpp"
#include "platform/io/file_system.hpp"

using pellimor::persistent_data;

namespace {

// Builds the text of an array of n numbers, the first one given and the rest 0: sa_json(3) is
// "[1,0,0]" and sa_json(0) is "[]". The leading 1 lets a test tell a record that was kept from one
// that was zeroed.
std::string sa_json(std::size_t n, int first = 1) {
  std::string s = "[";
  for (std::size_t i = 0; i < n; ++i) s += (i ? "," : "") + std::to_string(i == 0 ? first : 0);
  return s + "]";
}

// A record in which every member is valid. Several tests spoil one member of it and check what
// happens to the others, so its values differ from the defaults wherever a test looks.
const std::string k_full = R"({"seq": 7, "prog0": [5, 9], "prog1": [2, 3], "prog2": [0, 0], "prog3": [0, 0],
  "prog4": [0, 0], "wh": [1, 1, 0, 0, 0], "sa": )" + sa_json(45) + "}";

// write() has to come before make(), because the component loads the file when it is added and
// does not look again.
struct progress : ::testing::Test {
  engine::headless_world w;
  std::filesystem::path file() const { return std::filesystem::path(w.data_dir()) / "pdata.colon"; }
  void write(const std::string& text) const {
    std::filesystem::create_directories(w.data_dir());
    std::ofstream(file(), std::ios::binary) << text;
  }
  persistent_data* make() { return w.create("progress").add_component<persistent_data>(); }
  // The switch does not belong to the fixture's world, so it is put back here as well; a test that
  // ends early must not make later saves fail.
  void TearDown() override { engine::io::control::set_fail_before_rename(false); }
};

// Leaves m_sa out on purpose: the scans can outlive a new game, so each test states what it
// expects of them.
void expect_new_game(const persistent_data& pd) {
  EXPECT_EQ(pd.m_seq, 0);
  for (const auto& p : pd.m_prog) EXPECT_EQ(p, (std::array<int, 2>{0, 0}));
  EXPECT_EQ(pd.m_wh, (std::array<int, 5>{}));
}

TEST_F(progress, no_file_is_a_new_game_and_writes_nothing) {
  auto* pd = make();
  expect_new_game(*pd);
  EXPECT_EQ(pd->m_sa, std::vector<int>(45, 0));
  EXPECT_FALSE(std::filesystem::exists(file()));
}

TEST_F(progress, a_saved_record_reads_back_whole) {
  write(k_full);
  auto* pd = make();
  EXPECT_EQ(pd->m_seq, 7);
  EXPECT_EQ(pd->m_prog[0], (std::array<int, 2>{5, 9}));
  EXPECT_EQ(pd->m_prog[1], (std::array<int, 2>{2, 3}));
  EXPECT_EQ(pd->m_wh, (std::array<int, 5>{1, 1, 0, 0, 0}));
  EXPECT_EQ(pd->m_sa[0], 1);

  // Values that the file did not hold, one of them negative, so the second component can only have
  // them from the new save.
  pd->m_prog[4] = {-1, 12};
  ASSERT_TRUE(pd->write_p_file());
  auto again = make();
  EXPECT_EQ(again->m_prog[4], (std::array<int, 2>{-1, 12}));
  // Pretty-printed, members in their order.
  std::ifstream in(file());
  std::string text((std::istreambuf_iterator<char>(in)), {});
  EXPECT_NE(text.find('\n'), std::string::npos);
  EXPECT_LT(text.find("\"seq\""), text.find("\"prog0\""));
  EXPECT_LT(text.find("\"prog4\""), text.find("\"wh\""));
  EXPECT_LT(text.find("\"wh\""), text.find("\"sa\""));
}

// A save the game wrote while playing level 1 through (the autopilot, seed 7): a later build
// reads the same record from it and, saving it unchanged, writes the same bytes.
TEST_F(progress, a_save_written_by_an_earlier_build_reads_the_same_and_writes_back_unchanged) {
  // Both files are read in binary, so no line ending is translated and the last comparison holds
  // byte for byte.
  std::ifstream in(std::filesystem::path(PELLIMOR_TEST_DATA) / "earlier_save" / "pdata.colon", std::ios::binary);
  const std::string saved((std::istreambuf_iterator<char>(in)), {});
  ASSERT_FALSE(saved.empty());
  write(saved);
  auto* pd = make();
  EXPECT_EQ(pd->m_seq, 6);
  EXPECT_EQ(pd->m_prog[0], (std::array<int, 2>{94, 95}));
  for (std::size_t level = 1; level < 5; ++level) EXPECT_EQ(pd->m_prog[level], (std::array<int, 2>{0, 0}));
  EXPECT_EQ(pd->m_wh, (std::array<int, 5>{1, 1, 1, 1, 1}));
  std::vector<int> scanned(45, 0);
  for (int kind : {1, 3, 4, 10, 12, 13, 15, 16, 38, 39}) scanned[static_cast<std::size_t>(kind)] = 1;
  EXPECT_EQ(pd->m_sa, scanned);

  // With the copy gone, the bytes compared below can only come from write_p_file().
  std::filesystem::remove(file());
  ASSERT_TRUE(pd->write_p_file());
  std::ifstream back(file(), std::ios::binary);
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(back)), {}), saved);
}

TEST_F(progress, damaged_files_give_a_new_game) {
  // The cut-off record names position 3 yet must load as 0: nothing is salvaged from text that
  // doesn't parse. The cases after it parse as JSON but are not objects, apart from the last,
  // which is not text at all.
  const char* cases[] = {"", "   ", "not json at all", "{\"seq\": 3, \"prog0\": [1,", "[1, 2, 3]", "42", "null",
                         "\x89PNG\r\n\x1a\n"};
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    write(text);
    auto* pd = make();
    expect_new_game(*pd);
    EXPECT_EQ(pd->m_sa, std::vector<int>(45, 0));
  }
}

TEST_F(progress, scan_record_of_the_wrong_length_is_zeroed_and_the_rest_kept) {
  // One entry short, one too many, and none. The record is not padded or cut to fit, so the
  // leading 1 of the first two is lost as well.
  for (std::size_t n : {44u, 46u, 0u}) {
    SCOPED_TRACE(n);
    nlohmann::json doc = nlohmann::json::parse(k_full);
    doc["sa"] = nlohmann::json::parse(sa_json(n));
    write(doc.dump());
    auto* pd = make();
    EXPECT_EQ(pd->m_sa, std::vector<int>(45, 0));
    EXPECT_EQ(pd->m_seq, 7);
    EXPECT_EQ(pd->m_prog[0], (std::array<int, 2>{5, 9}));
    EXPECT_EQ(pd->m_wh[0], 1);
  }
}

TEST_F(progress, members_missing_short_or_not_integers_take_their_defaults) {
  // An array that is too short is dropped whole: prog0 does not become {5, 0}, nor does wh keep
  // its two ones.
  write(R"({"seq": 4, "prog0": [5], "prog1": "lots", "prog2": [1, 2, 3], "wh": [1, 1], "sa": )" + sa_json(45) +
        "}");
  auto* pd = make();
  EXPECT_EQ(pd->m_seq, 4);
  EXPECT_EQ(pd->m_prog[0], (std::array<int, 2>{0, 0}));
  EXPECT_EQ(pd->m_prog[1], (std::array<int, 2>{0, 0}));
  EXPECT_EQ(pd->m_prog[2], (std::array<int, 2>{1, 2}));  // longer: its first two
  EXPECT_EQ(pd->m_prog[3], (std::array<int, 2>{0, 0}));  // missing
  EXPECT_EQ(pd->m_wh, (std::array<int, 5>{}));
  EXPECT_EQ(pd->m_sa[0], 1);

  // 2.5 is not an integer and 99999999999 does not fit a 32-bit int. One such number resets its
  // whole array, so the leading 1 of wh goes too, while prog0 beside it is kept.
  write(R"({"seq": 2.5, "prog0": [3, 4], "wh": [1, 0, 0, 0, 99999999999]})");
  pd = make();
  EXPECT_EQ(pd->m_seq, 0);
  EXPECT_EQ(pd->m_prog[0], (std::array<int, 2>{3, 4}));
  EXPECT_EQ(pd->m_wh, (std::array<int, 5>{}));
}

TEST_F(progress, a_position_outside_the_sequence_starts_a_new_game_keeping_scans) {
  // The sequence has 26 entries, 0 to 25, so 26 is the first position past its end.
  for (int seq : {26, -1, 1000}) {
    SCOPED_TRACE(seq);
    nlohmann::json doc = nlohmann::json::parse(k_full);
    doc["seq"] = seq;
    write(doc.dump());
    auto* pd = make();
    expect_new_game(*pd);
    EXPECT_EQ(pd->m_sa[0], 1);
  }
}

TEST_F(progress, a_new_game_keeps_the_kinds_already_scanned) {
  write(k_full);
  auto* pd = make();
  pd->m_sa[30] = 1;
  pd->set_default_values();
  expect_new_game(*pd);
  EXPECT_EQ(pd->m_sa[0], 1);
  EXPECT_EQ(pd->m_sa[30], 1);
  // A scan record of the wrong length can't be kept, so the reset replaces it with 45 zeros,
  // losing the two marks checked above.
  pd->m_sa.resize(44);
  pd->set_default_values();
  EXPECT_EQ(pd->m_sa, std::vector<int>(45, 0));
}

TEST_F(progress, a_crash_during_a_save_leaves_the_old_save_readable) {
  write(k_full);
  auto* pd = make();
  pd->m_seq = 12;
  // The save fails before the new file takes the old one's place, so a fresh load still finds 7.
  // The component keeps 12 in memory, and the second attempt saves it.
  engine::io::control::set_fail_before_rename(true);
  EXPECT_FALSE(pd->write_p_file());
  engine::io::control::set_fail_before_rename(false);
  EXPECT_EQ(make()->m_seq, 7);
  ASSERT_TRUE(pd->write_p_file());
  EXPECT_EQ(make()->m_seq, 12);
}

TEST_F(progress, the_data_folder_is_made_when_missing) {
  std::filesystem::remove_all(w.data_dir());
  auto* pd = make();
  EXPECT_TRUE(std::filesystem::is_directory(w.data_dir()));
  pd->m_seq = 1;
  // The folder is removed again under a live component: saving must make it too, not rely on the
  // load having done so.
  std::filesystem::remove_all(w.data_dir());
  EXPECT_TRUE(pd->write_p_file());
  EXPECT_TRUE(std::filesystem::exists(file()));
}

}  // namespace
