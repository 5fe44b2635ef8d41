// Checks the shipped language assets: every key the game loads is present, parses, has the
// language arrays the loader maps, and holds as many strings as the screens index into.

#include <gtest/gtest.h>
#include <iconv.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path k_language_dir = fs::path(PELLIMOR_SOURCE_ASSETS) / "language";

// These are the member names inside each asset. English stays first because the shape test takes
// the first array's size as the length the others must match.
const std::array<const char*, 12> k_languages = {
    "english", "chinese_simplified", "chinese_traditional", "russian", "spanish", "brazilian",
    "german",  "french",             "japanese",            "polish",  "korean",  "turkish"};

// The largest size_t plays two parts: as max_length it sets no upper bound, and in the shape test
// it marks a length not yet read.
constexpr std::size_t k_any = std::numeric_limits<std::size_t>::max();

// Both bounds are inclusive, so equal ones demand an exact count. The key is the file's stem and
// also becomes the test's name, so it must be unique and hold only letters, digits and
// underscores.
struct asset_case {
    const char* key;
    std::size_t min_length;
    std::size_t max_length;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// asset_case.
void PrintTo(const asset_case& c, std::ostream* os) { *os << c.key; }

// Lengths are what the screens index: positions by kind, instrument id, option row, level index.
const std::vector<asset_case> k_assets = {
    {"scan_progress_language_data", 2, 2},
    {"scan_result_language_data", 45, 45},
    {"level_1_intro_language_data", 8, 20},
    {"level_2_intro_language_data", 8, 20},
    {"level_3_intro_language_data", 8, 20},
    {"level_4_intro_language_data", 8, 20},
    {"level_5_intro_language_data", 8, 20},
    {"skip_language_data", 1, k_any},
    {"days_language_data", 5, 5},
    {"titles_language_data", 5, 5},
    {"options_language_data", 12, 12},
    {"options_language_values", 12, 12},
    {"off_on_language_data", 2, 2},
    {"pause_header_language_data", 1, 1},
    {"pause_menu_language_data", 4, 4},
    {"main_menu_language_data", 6, 6},
    {"loading_language_data", 1, 1},
    {"weapon_name_language_data", 6, 6},
    {"tutorial_language_data", 4, 4},
    {"instrument_desc_language_data", 5, 5},
    {"new_game_intro_language_data", 1, k_any},
    {"hints_language_data", 4, 4},
    {"new_game_menu_language_data", 3, 3},
    {"level_1_outro_good_language_data", 1, k_any},
    {"level_1_outro_bad_language_data", 1, k_any},
    {"level_2_outro_good_language_data", 1, k_any},
    {"level_2_outro_bad_language_data", 1, k_any},
    {"level_2_outro_ultra_bad_language_data", 1, k_any},
    {"level_3_outro_bad_language_data", 1, k_any},
    {"level_3_outro_good_language_data", 1, k_any},
    {"level_4_outro_bad_language_data", 1, k_any},
    {"level_4_outro_good_language_data", 1, k_any},
    {"level_5_outro_bad_language_data", 1, k_any},
    {"level_5_outro_good_language_data", 1, k_any},
    {"hints_level_1_2_language_data", 3, 3},
    {"gamepad_disconnect_language_data", 1, 1},
    {"the_end", 1, 1},
};

// The one asset the game stores with its English array only.
bool is_english_only(const std::string& key) { return key == "options_language_values"; }

// Returns false both for a file that does not open and for bad JSON. With exceptions turned off,
// parse reports an error as a discarded value, which is then left in out; a file that does not
// open leaves out untouched.
bool read_json(const fs::path& path, json& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::stringstream text;
    text << in.rdbuf();
    out = json::parse(text.str(), nullptr, false);
    return !out.is_discarded();
}

// Expects well-formed UTF-8, which the JSON parser has already enforced for strings that come from
// an asset. The lead byte alone decides the length, and nothing is validated here.
std::vector<std::uint32_t> code_points(const std::string& s) {
    std::vector<std::uint32_t> out;
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        // For the bytes E5 8C BB the lead is below 0xF0, so n is 3. The masks leave 5, 0x0C and
        // 0x3B, which join six bits at a time into 0x533B.
        std::size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        std::uint32_t cp = n == 1 ? c : n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
        for (std::size_t k = 1; k < n && i + k < s.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out.push_back(cp);
        i += n;
    }
    return out;
}

// The inverse of code_points for one character, needed because iconv is fed each character on its
// own.
std::string utf8(std::uint32_t cp) {
    std::string s;
    if (cp < 0x80) {
        s += static_cast<char>(cp);
    } else if (cp < 0x800) {
        s += static_cast<char>(0xC0 | (cp >> 6));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        // For example 0x20AC gives 0xE0 | 2, 0x80 | 2 and 0x80 | 0x2C, that is E2 82 AC.
        s += static_cast<char>(0xE0 | (cp >> 12));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (cp >> 18));
        s += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return s;
}

// The characters of a Chinese string that the GB2312 repertoire (and so the font's core set)
// lacks. The em dash and the middle dot are GB2312 A1AA and A1A4 in the mapping Chinese text
// uses, though iconv's strict table names other code points for them.
std::vector<std::uint32_t> outside_gb2312(const std::string& s) {
    // Characters are kept in order of appearance and with repeats, so the size counts occurrences
    // and the front is the first one met.
    std::vector<std::uint32_t> bad;
    iconv_t cd = iconv_open("GB2312", "UTF-8");
    // Without a converter nothing can be checked, so a value that is no code point is returned to
    // make the caller's emptiness check fail instead of pass.
    if (cd == reinterpret_cast<iconv_t>(-1)) return {0xFFFFFFFFu};
    for (std::uint32_t cp : code_points(s)) {
        if (cp < 0x80 || cp == 0x2014 || cp == 0x00B7) continue;
        std::string in = utf8(cp);
        // A GB2312 character takes two bytes, so eight leave room to spare and a failed conversion
        // cannot be due to a full buffer.
        char out[8];
        char* in_ptr = in.data();
        char* out_ptr = out;
        std::size_t in_left = in.size();
        std::size_t out_left = sizeof out;
        // Puts the converter back in its initial state, so that a character that failed cannot
        // affect the next one.
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        // iconv gives -1 for a character the target set cannot hold. Input left over counts as a
        // failure too.
        if (iconv(cd, &in_ptr, &in_left, &out_ptr, &out_left) == static_cast<std::size_t>(-1) ||
            in_left != 0)
            bad.push_back(cp);
    }
    iconv_close(cd);
    return bad;
}

// An empty string is blank as well, since the search then finds nothing. Only ASCII white space is
// considered.
bool is_blank(const std::string& s) { return s.find_first_not_of(" \t\r\n") == std::string::npos; }

class language_asset_test : public ::testing::TestWithParam<asset_case> {};

TEST_P(language_asset_test, has_the_shape_and_length_the_screens_read) {
    const asset_case& c = GetParam();
    const fs::path path = k_language_dir / (std::string(c.key) + ".json");
    json asset;
    // The fatal checks guard the lines after them, which would throw on a value of the wrong type.
    // They end the test for this key only.
    ASSERT_TRUE(read_json(path, asset)) << path << " is missing or not JSON";
    ASSERT_TRUE(asset.is_object()) << c.key;

    std::vector<std::string> expected;
    if (is_english_only(c.key))
        expected = {"english"};
    else
        expected.assign(k_languages.begin(), k_languages.end());

    // A misspelt member would silently be ignored by the loader and leave a language missing.
    for (const auto& [name, value] : asset.items()) {
        // Together with the contains check below, this makes the members exactly the expected set.
        EXPECT_TRUE(std::find(expected.begin(), expected.end(), name) != expected.end())
            << c.key << ": unknown member " << name;
    }

    std::size_t length = k_any;
    for (const std::string& lang : expected) {
        ASSERT_TRUE(asset.contains(lang)) << c.key << ": no " << lang << " array";
        const json& arr = asset.at(lang);
        ASSERT_TRUE(arr.is_array()) << c.key << "." << lang;
        // Checked before any get<std::string>(), which throws on an element of another type.
        for (const json& s : arr) ASSERT_TRUE(s.is_string()) << c.key << "." << lang;
        if (length == k_any) length = arr.size();
        EXPECT_EQ(arr.size(), length) << c.key << "." << lang << " differs in length from english";
    }
    // One comparison is enough for all languages, because the loop has already reported any array
    // whose size differs.
    EXPECT_GE(length, c.min_length) << c.key;
    EXPECT_LE(length, c.max_length) << c.key;

    // Only these two languages must have text in every slot; a blank string in another language
    // passes.
    for (const char* lang : {"english", "chinese_simplified"}) {
        if (!asset.contains(lang)) continue;
        const json& arr = asset.at(lang);
        for (std::size_t i = 0; i < arr.size(); ++i)
            EXPECT_FALSE(is_blank(arr[i].get<std::string>())) << c.key << "." << lang << "[" << i << "]";
    }

    if (asset.contains("chinese_simplified")) {
        const json& arr = asset.at("chinese_simplified");
        for (std::size_t i = 0; i < arr.size(); ++i) {
            const auto bad = outside_gb2312(arr[i].get<std::string>());
            // std::hex comes after the count, so the count prints in decimal and the code point in
            // hexadecimal.
            EXPECT_TRUE(bad.empty()) << c.key << ".chinese_simplified[" << i << "] has "
                                     << bad.size() << " character(s) outside GB2312, first U+"
                                     << std::hex << (bad.empty() ? 0u : bad.front());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(all_keys, language_asset_test, ::testing::ValuesIn(k_assets),
                         [](const ::testing::TestParamInfo<asset_case>& param_info) {
                             return std::string(param_info.param.key);
                         });

TEST(language_assets, folder_holds_exactly_the_loaded_keys) {
    std::set<std::string> expected;
    for (const asset_case& c : k_assets) expected.insert(c.key);
    // A key listed twice would collapse in the set and fall short of 37. The number has to change
    // whenever a row is added or removed.
    ASSERT_EQ(expected.size(), 37u);

    std::set<std::string> found;
    // Looks at the folder's top level only, and files with other extensions are ignored.
    for (const auto& entry : fs::directory_iterator(k_language_dir))
        if (entry.path().extension() == ".json") found.insert(entry.path().stem().string());
    // The two loops compare in both directions, so each missing or stray file is named.
    for (const std::string& key : expected) EXPECT_TRUE(found.count(key)) << "missing " << key << ".json";
    for (const std::string& key : found) EXPECT_TRUE(expected.count(key)) << "stray " << key << ".json";
}

// The result of read_json is dropped: after a failure the value is null or discarded, and neither
// is an object.
json load_intro(int level) {
    json asset;
    read_json(k_language_dir / ("level_" + std::to_string(level) + "_intro_language_data.json"), asset);
    return asset;
}

// Camera scripts and the talk/listen clips rely on the doctor speaking the even lines.
TEST(language_assets, intros_alternate_doctor_then_patient) {
    for (int level = 1; level <= 5; ++level) {
        const json asset = load_intro(level);
        ASSERT_TRUE(asset.is_object()) << "level " << level;
        for (const auto& [lang, doctor] :
             {std::pair<const char*, std::string>{"english", "Doctor: "},
              std::pair<const char*, std::string>{"chinese_simplified", "医生："}}) {
            const json& lines = asset.at(lang);
            for (std::size_t i = 0; i < lines.size(); ++i) {
                const bool by_doctor = lines[i].get<std::string>().rfind(doctor, 0) == 0;
                EXPECT_EQ(by_doctor, i % 2 == 0) << "level " << level << " " << lang << " line " << i;
            }
        }
    }
}

// A camera move keyed to a line the intro does not have would never start.
TEST(language_assets, camera_scripts_name_existing_intro_lines) {
    int checked = 0;
    for (int level = 1; level <= 5; ++level) {
        const fs::path script = fs::path(PELLIMOR_SOURCE_ASSETS) / "cinematic_data_json" /
                                ("level_" + std::to_string(level) + "_cinematic_data.json");
        json moves;
        // A level whose script is absent or does not parse is passed over and not counted.
        if (!read_json(script, moves)) continue;
        ++checked;
        // The Chinese array can stand for every language because the shape test holds all arrays
        // of an asset to one length.
        const std::size_t lines = load_intro(level).at("chinese_simplified").size();
        ASSERT_TRUE(moves.contains("array")) << script;
        for (const json& move : moves.at("array")) {
            // Indices count from zero: an intro of 8 lines accepts 0 to 7.
            const int index = move.at("dialogue_index").get<int>();
            EXPECT_GE(index, 0) << script;
            EXPECT_LT(index, static_cast<int>(lines)) << script;
        }
    }
    // Reports a skip when no script was read, so that a run that compared nothing does not show as
    // a pass.
    if (checked == 0) GTEST_SKIP() << "no camera scripts in the source assets yet";
}

}  // namespace
