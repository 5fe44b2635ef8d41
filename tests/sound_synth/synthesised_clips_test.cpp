// The clips the build wrote for the game (the tool's run over the real recipes), checked the way
// the game and a listener would notice problems: missing names, bad files, wrong lengths,
// clipping, silence, clicks at loop seams, and clips that do not sound like what they are called.
#include "../../tools/sound_synth/recipe_loader.hpp"
#include "signal_measure.hpp"
#include "wav_file.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

// Both folders come from macros that the build defines, so they are fixed at compile time. The
// recipes are the source, and the second folder holds the clips written from them, so the build
// step that writes the clips has to run before these tests.
const fs::path c_recipes = SOUND_SYNTH_RECIPE_DIR;
const fs::path c_sounds = SOUND_SYNTH_OUTPUT_DIR;

// The clips the game's sound catalogue loads by name.
const std::vector<std::string> c_catalogue = {
    "servo_motor", "polyp_grab", "grab_metal_clink", "fatberg_grab", "colon_elastic_stretch",
    "colon_elastic_snap", "scan_result_beep", "cutter_drill_drilling", "cutter_flesh_impact_0",
    "cutter_flesh_impact_1", "cutter_flesh_impact_2", "cutter_fatberg_impact_0", "cutter_fatberg_impact_1",
    "cutter_fatberg_impact_2", "cutter_metal_impact_0", "laser_beam", "flusher_stream", "scanner_scan",
    "shell_explosion", "laser_blood_poof", "bloody_impact_splat", "baby_cry_7", "baby_cry_8", "baby_cry_9",
    "flesh_burn", "grab_miss_clack", "instrument_refused"};

// Clips the game plays looping: their seams must be inaudible.
const std::vector<std::string> c_must_loop = {
    "servo_motor", "cutter_drill_drilling", "laser_beam", "flusher_stream", "scanner_scan", "flesh_burn",
    "colon_elastic_stretch", "baby_cry_7", "baby_cry_8", "baby_cry_9"};

// Shares one read-only load of the recipes and clips between the tests. The tests take clips by
// reference from the static map, so none of them may add, remove or change an entry.
class synthesised_clips : public ::testing::Test {
protected:
    // Runs once, before the first test of the suite. If the output folder is absent it returns
    // early, because directory_iterator would throw; s_wavs then stays empty and the ASSERT in the
    // first test names the missing folder.
    static void SetUpTestSuite() {
        s_recipes = sound_synth::recipe_loader::load_folder(c_recipes);
        if (!fs::is_directory(c_sounds)) return;  // the first test reports it
        // The key is the file name without its extension, so servo_motor.wav is found as
        // "servo_motor". Files with another extension are skipped and do not count towards the
        // size compared with the recipes.
        for (const auto& entry : fs::directory_iterator(c_sounds))
            if (entry.path().extension() == ".wav") s_wavs[entry.path().stem().string()] = wav_file::read(entry.path());
    }

    // Looks up with find, since operator[] would insert an empty clip for an unknown name and
    // change the map's size for the other tests. The exception fails only the test that asked for
    // the name.
    static const wav_file& clip(const std::string& name) {
        auto it = s_wavs.find(name);
        if (it == s_wavs.end()) throw std::runtime_error("no clip " + name);
        return it->second;
    }
    // With a start position of 0, rfind can match only at the front, so this is a prefix test:
    // "music_a" is music and "a_music_b" is not.
    static bool is_music(const std::string& name) { return name.rfind("music_", 0) == 0; }

    static inline std::vector<sound_synth::clip_recipe> s_recipes;
    static inline std::map<std::string, wav_file> s_wavs;
};

// Ties four sets of names together: catalogue names are among the clips, README names are among
// the clips, recipe names are in the README, and there are as many clips as recipes. A new clip
// therefore needs its recipe, its README row and its output file together.
TEST_F(synthesised_clips, writes_every_catalogue_clip_and_every_clip_the_readme_lists) {
    ASSERT_TRUE(fs::is_directory(c_sounds)) << c_sounds << " is missing: build the generated_assets target";
    for (const auto& name : c_catalogue) EXPECT_TRUE(s_wavs.count(name)) << name;

    std::ifstream readme(c_recipes / "README.md");
    ASSERT_TRUE(readme) << "README.md beside the recipes";
    std::set<std::string> listed;
    // Takes the name from the first column of a table row, so a line starting "| `door_knock` |"
    // yields door_knock. The anchor keeps out names quoted in later columns or in running text,
    // and header rows have no backquotes to match.
    const std::regex row(R"(^\| `([a-z0-9_]+)` \|)");
    for (std::string line; std::getline(readme, line);) {
        std::smatch m;
        if (std::regex_search(line, m, row)) listed.insert(m[1]);
    }
    for (const auto& name : listed) EXPECT_TRUE(s_wavs.count(name)) << name << " is listed but not written";
    for (const auto& r : s_recipes) EXPECT_TRUE(listed.count(r.name)) << r.name << " is missing from README.md";
    // Catches what the name checks miss: a stray file left in the output folder makes the clips
    // outnumber the recipes, and two recipes sharing a name leave one clip too few.
    EXPECT_EQ(s_wavs.size(), s_recipes.size());
}

TEST_F(synthesised_clips, every_file_is_valid_mono_16_bit_pcm_at_its_rate) {
    // The error text is compared instead of a flag, so a failure prints what the reader found
    // wrong. Clips with the music prefix are expected at half the rate of the effects.
    for (const auto& [name, w] : s_wavs) {
        EXPECT_EQ(w.error(), "") << name;
        EXPECT_EQ(w.rate(), is_music(name) ? 22050 : 44100) << name;
    }
}

TEST_F(synthesised_clips, music_is_longer_than_a_minute_and_effects_are_short) {
    // The game treats clips over 60 s as music: looping, on the music volume.
    int tracks = 0;
    for (const auto& [name, w] : s_wavs) {
        if (is_music(name)) {
            ++tracks;
            // The half second above 60 keeps a track clear of the limit at which the game starts
            // to treat a clip as music. The 6 s ceiling for effects keeps them well below the same
            // limit.
            EXPECT_GT(w.seconds(), 60.5) << name;
            EXPECT_LT(w.seconds(), 120.0) << name;
        } else {
            EXPECT_GE(w.seconds(), 0.1) << name;
            EXPECT_LE(w.seconds(), 6.0) << name;
        }
    }
    // Guards the loop above, which would check no track at all if the prefix or the recipes
    // changed.
    EXPECT_GE(tracks, 10);
}

TEST_F(synthesised_clips, clips_whose_length_drives_the_game_keep_it) {
    struct expectation { const char* name; double lo, hi; };
    // The bounds are inclusive. For louse_scream, 2.09 to 2.11 s less 0.1 s gives a health of 1.99
    // to 2.01; for tubby_scream, 3.99 to 4.01 s less 0.4 s gives 3.59 to 3.61. Lengthening a
    // scream therefore makes its creature tougher.
    const expectation table[] = {
        {"louse_scream", 2.09, 2.11},    // health = length - 0.1 s
        {"tubby_scream", 3.99, 4.01},    // health = length - 0.4 s
        {"door_creak_open", 1.5, 4.0},   // the door opens over this length
        {"scan_result_beep", 0.15, 1.0},
    };
    for (const auto& e : table) {
        EXPECT_GE(clip(e.name).seconds(), e.lo) << e.name;
        EXPECT_LE(clip(e.name).seconds(), e.hi) << e.name;
    }
}

TEST_F(synthesised_clips, nothing_clips_and_nothing_is_silent) {
    // Half a decibel below full scale: 10^(-0.025) is about 0.944, and 0.944 times 32767 truncates
    // to 30934. The raw peak has to stay under that and above 16383, which is half of full scale.
    const int limit = static_cast<int>(32767 * std::pow(10.0, -0.5 / 20.0));
    for (const auto& [name, w] : s_wavs) {
        EXPECT_LT(w.peak_raw(), limit) << name << " reaches full scale";
        EXPECT_GT(w.peak_raw(), 32767 / 2) << name << " is not normalised";
        // The peak alone would pass a clip with one loud sample and nothing else, so the level
        // over the whole clip is checked too.
        EXPECT_GT(signal_measure::rms(w.samples()), 0.01) << name << " is nearly silent";
    }
}

TEST_F(synthesised_clips, loop_seams_are_continuous) {
    std::set<std::string> loops;
    for (const auto& r : s_recipes)
        if (r.loop) loops.insert(r.name);
    // A name in c_must_loop without the loop flag in its recipe fails here. The loop below then
    // checks each flagged recipe, including those outside that list.
    for (const auto& name : c_must_loop) EXPECT_TRUE(loops.count(name)) << name << " must be a loop";
    for (const auto& name : loops) {
        const auto& x = clip(name).samples();
        // The seam arithmetic reads x[n - 2], and n is unsigned, so a shorter clip would wrap the
        // index round.
        ASSERT_GT(x.size(), 3u);
        const std::size_t n = x.size();
        // Across the seam the signal must step and bend no more than it normally does.
        const double step = x[0] - x[n - 1];
        // The step across the seam less the last step before it. A ramp ending 0.2, 0.3 that
        // restarts at 0.4 steps by 0.1 and bends by 0; restarting at 0 it steps by -0.3 and bends
        // by -0.4, which is heard as a click.
        const double bend = step - (x[n - 1] - x[n - 2]);
        // The allowance scales with the clip's own usual step, so noise may jump further at its
        // seam than a smooth tone. The added 1e-3 keeps a very smooth clip from failing over
        // rounding.
        EXPECT_LE(std::fabs(step), 4.0 * signal_measure::rms_difference(x, 1) + 1e-3) << name;
        EXPECT_LE(std::fabs(bend), 4.0 * signal_measure::rms_difference(x, 2) + 1e-3) << name;
    }
}

TEST_F(synthesised_clips, the_drill_whines_at_its_pitch) {
    const auto& w = clip("cutter_drill_drilling");
    // Power is compared at single frequencies, two below and two above the whine. A factor of 30
    // in power is about 15 dB, so the pitch has to stand out clearly from the motor noise around
    // it.
    const double whine = signal_measure::band_power(w.samples(), w.rate(), 1760.0);
    for (double off : {1200.0, 1500.0, 2100.0, 2600.0})
        EXPECT_GT(whine, 30.0 * signal_measure::band_power(w.samples(), w.rate(), off)) << off;
}

TEST_F(synthesised_clips, the_beep_is_a_tone_and_the_stream_is_broadband_noise) {
    const auto& beep = clip("scan_result_beep");
    const auto& stream = clip("flusher_stream");
    // Both clips are measured over the same 24 bands from 300 to 8000 Hz, so the two flatness
    // values can be compared. The gap between the limits 0.05 and 0.3 leaves room to retune either
    // recipe.
    const double beep_flatness = signal_measure::flatness(beep.samples(), beep.rate(), 300, 8000, 24);
    const double stream_flatness = signal_measure::flatness(stream.samples(), stream.rate(), 300, 8000, 24);
    EXPECT_LT(beep_flatness, 0.05);
    EXPECT_GT(stream_flatness, 0.3);
    const double tone = signal_measure::band_power(beep.samples(), beep.rate(), 1319.0);
    EXPECT_GT(tone, 100.0 * signal_measure::band_power(beep.samples(), beep.rate(), 1700.0));
}

TEST_F(synthesised_clips, the_explosion_is_bass_heavy_and_the_sizzle_is_bright) {
    const auto& boom = clip("shell_explosion");
    const auto& sizzle = clip("flesh_burn");
    EXPECT_GT(signal_measure::band_power(boom.samples(), boom.rate(), 60.0),
              100.0 * signal_measure::band_power(boom.samples(), boom.rate(), 4000.0));
    EXPECT_GT(signal_measure::band_power(sizzle.samples(), sizzle.rate(), 5000.0),
              10.0 * signal_measure::band_power(sizzle.samples(), sizzle.rate(), 150.0));
}

TEST_F(synthesised_clips, the_level_ambiences_sit_where_their_names_put_them) {
    // Metal squeals high, water and flopping fish thump low, bubbles blip in the middle.
    struct band_check {
        const char* name;
        double louder, quieter, factor;
    };
    // The factors are ratios of power: 10 is 10 dB, 100 is 20 dB and 1000 is 30 dB. Comparing two
    // frequencies within one clip makes the result independent of how loud that clip is.
    const band_check checks[] = {
        {"metal_scrape", 1900.0, 300.0, 100.0},
        {"junk_rattle", 1900.0, 700.0, 10.0},
        {"water_slosh", 170.0, 3000.0, 100.0},
        {"bubble_stream", 950.0, 4000.0, 1000.0},
        {"fish_flop", 100.0, 4000.0, 1000.0},
    };
    for (const auto& c : checks) {
        const auto& w = clip(c.name);
        EXPECT_GT(signal_measure::band_power(w.samples(), w.rate(), c.louder),
                  c.factor * signal_measure::band_power(w.samples(), w.rate(), c.quieter))
            << c.name << " at " << c.louder << " and " << c.quieter << " Hz";
    }
}

TEST_F(synthesised_clips, the_tubby_and_funny_ambiences_sound_like_their_names) {
    // Grease spits high, the hum in his belly and the knocks on the door are low, the cackle
    // is a voice above its own rumble.
    struct band_check {
        const char* name;
        double louder, quieter, factor;
    };
    const band_check checks[] = {
        {"fat_sizzle", 5000.0, 150.0, 10.0},
        {"belly_hum", 118.0, 3000.0, 100.0},
        {"distant_cackle", 800.0, 60.0, 10.0},
        {"door_knock", 100.0, 4000.0, 100.0},
    };
    for (const auto& c : checks) {
        const auto& w = clip(c.name);
        EXPECT_GT(signal_measure::band_power(w.samples(), w.rate(), c.louder),
                  c.factor * signal_measure::band_power(w.samples(), w.rate(), c.quieter))
            << c.name << " at " << c.louder << " and " << c.quieter << " Hz";
    }
    // Knock knock: two loud moments a third of a second apart, then only the echo.
    const auto& knock = clip("door_knock");
    // At 44100 Hz this is 882 samples. The loop below steps by whole windows and drops an
    // incomplete one at the end.
    const std::size_t window = static_cast<std::size_t>(knock.rate() / 50);  // 20 ms
    std::vector<double> level;
    for (std::size_t i = 0; i + window <= knock.samples().size(); i += window)
        level.push_back(signal_measure::rms({knock.samples().begin() + static_cast<long>(i),
                                             knock.samples().begin() + static_cast<long>(i + window)}));
    // Needs a clip of at least one full window, as max_element on an empty list returns the end
    // iterator.
    const double loudest = *std::max_element(level.begin(), level.end());
    std::vector<double> onsets;
    // An onset is a window above half the loudest level whose predecessor was not, so a knock
    // lasting several windows counts once. The search starts at window 1 because it looks back, so
    // the clip has to open quietly for its first knock to count.
    for (std::size_t i = 1; i < level.size(); ++i)
        if (level[i] > 0.5 * loudest && level[i - 1] <= 0.5 * loudest) onsets.push_back(0.02 * static_cast<double>(i));
    ASSERT_EQ(onsets.size(), 2u);
    // Onset times are multiples of 0.02 s: rises in windows 3 and 19 give 0.06 and 0.38, which are
    // 0.32 apart. Anything from 0.27 to 0.37 passes.
    EXPECT_NEAR(onsets[1] - onsets[0], 0.32, 0.05);
}

}  // namespace
