// A broken recipe must stop the build with a message that names the file and the field.
#include "../../tools/sound_synth/command_line.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Gives each test its own recipe folder and runs the tool inside the test process, with its
// streams captured.
class recipe_errors : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs that run side by side out of each other's folders.
        // Leftovers under the same id are removed before use, since a stray recipe would be read
        // along with the test's own.
        m_dir = fs::temp_directory_path() / ("sound_synth_bad_" + std::to_string(::getpid()));
        fs::remove_all(m_dir);
        fs::create_directories(m_dir / "recipes");
    }
    void TearDown() override { fs::remove_all(m_dir); }

    // Writing to the same name again replaces the old text, so a loop over cases leaves just one
    // recipe in the folder.
    void write(const std::string& file, const std::string& text) { std::ofstream(m_dir / "recipes" / file) << text; }

    // Returns the tool's exit code and overwrites err with its error text, so nothing from an
    // earlier run remains. Normal output is dropped.
    int run(std::string& err) {
        std::ostringstream out, e;
        const int rc = sound_synth::command_line::run({(m_dir / "recipes").string(), (m_dir / "out").string()}, out, e);
        err = e.str();
        return rc;
    }

    fs::path m_dir;
};

// Wraps the fields of one clip into a whole recipe. The name bad_clip is the reason why the
// expected paths start with clips.bad_clip.
std::string clip(const std::string& body) { return R"({"clips": {"bad_clip": {)" + body + "}}}"; }
// A layer without faults, so that a case using it fails for its own reason only.
const std::string c_layer = R"("layers": [{"source": {"type": "sine", "freq": 440}}])";

struct bad_case {
    const char* what;
    std::string text;
    const char* field;    // expected in the message
    const char* message;  // expected in the message
};

TEST_F(recipe_errors, stop_the_tool_naming_file_and_field) {
    // Each case breaks one thing, so the message can be tied to it. Paths count from zero:
    // vowels[1] is the "y", after an accepted "a". A repeat needs a length on the layer even
    // though the clip has one. A gain of 0 is a valid field, so that case is blamed on the clip as
    // a whole. 1e400 is past the largest double, about 1.8e308.
    const bad_case cases[] = {
        {"syntax", R"({"clips": {"x": )", "", "not valid JSON"},
        // A number past a double is the parser's range error, not its syntax error (found by fuzzing).
        {"number out of range", clip(R"("description": "d", "length": 1e400, )" + c_layer), "", "not valid JSON"},
        {"no clips table", R"({"sounds": {}})", "clips", "is missing"},
        {"missing description", clip(R"("length": 1, )" + c_layer), "clips.bad_clip.description", "is missing"},
        {"length not a number", clip(R"("description": "d", "length": "long", )" + c_layer), "clips.bad_clip.length",
         "expected a number"},
        {"negative frequency",
         clip(R"("description": "d", "length": 1, "layers": [{"source": {"type": "sine", "freq": -5}}])"),
         "clips.bad_clip.layers[0].source.freq", "must be between"},
        {"misspelt field",
         clip(R"("description": "d", "length": 1, "layers": [{"source": {"type": "sine", "freq": 5}, "gian": 2}])"),
         "clips.bad_clip.layers[0].gian", "not a known field"},
        {"unknown source",
         clip(R"("description": "d", "length": 1, "layers": [{"source": {"type": "sinus", "freq": 5}}])"),
         "clips.bad_clip.layers[0].source.type", "expected one of"},
        {"unknown vowel",
         clip(R"("description": "d", "length": 1, "layers": [{"source": {"type": "saw", "freq": 99},
              "chain": [{"type": "formant", "vowels": ["a", "y"]}]}])"),
         "clips.bad_clip.layers[0].chain[0].vowels[1]", "unknown vowel"},
        {"repeat without event length",
         clip(R"("description": "d", "length": 1, "layers": [{"source": {"type": "sine", "freq": 5},
              "repeat": {"interval": 0.2}}])"),
         "clips.bad_clip.layers[0].length", "is needed with repeat"},
        {"no layers", clip(R"("description": "d", "length": 1, "layers": [])"), "clips.bad_clip.layers",
         "at least one layer"},
        {"silent", clip(R"("description": "d", "length": 1, "layers": [{"source": {"type": "sine", "freq": 5}, "gain": 0}])"),
         "clips.bad_clip", "renders silence"},
        {"bad name", R"({"clips": {"Bad Name": {"description": "d", "length": 1, )" + c_layer + "}}}",
         "clips.Bad Name", "snake_case"},
    };
    for (const auto& c : cases) {
        write("broken.json", c.text);
        std::string err;
        // Code 1 alone would not show which fault was found, so file, field and wording are looked
        // for separately, and what tells the cases apart in the output.
        EXPECT_EQ(run(err), 1) << c.what;
        EXPECT_NE(err.find("broken.json"), std::string::npos) << c.what << ": " << err;
        EXPECT_NE(err.find(c.field), std::string::npos) << c.what << ": " << err;
        EXPECT_NE(err.find(c.message), std::string::npos) << c.what << ": " << err;
    }
}

TEST_F(recipe_errors, a_name_defined_twice_names_both_files) {
    // Valid when it stands alone, so the failure can only come from the second definition. The two
    // files are identical, which shows that equal content is no excuse for a repeated name.
    const std::string good = R"({"clips": {"twice": {"description": "d", "length": 0.2, )" + c_layer + "}}}";
    write("a.json", good);
    write("b.json", good);
    std::string err;
    EXPECT_EQ(run(err), 1);
    EXPECT_NE(err.find("a.json"), std::string::npos) << err;
    EXPECT_NE(err.find("b.json"), std::string::npos) << err;
}

TEST_F(recipe_errors, usage_errors_and_a_missing_folder_fail) {
    std::ostringstream out, err;
    // Wrong arguments give 2, while a run that starts and then fails gives 1, so a build script
    // can tell them apart.
    EXPECT_EQ(sound_synth::command_line::run({"only_one_argument"}, out, err), 2);
    EXPECT_EQ(sound_synth::command_line::run({(m_dir / "nowhere").string(), (m_dir / "out").string()}, out, err), 1);
    // Both runs write to the same stream, but only the second was given this folder name, so
    // finding it proves that the second one reported it.
    EXPECT_NE(err.str().find("nowhere"), std::string::npos) << err.str();
}

}  // namespace
