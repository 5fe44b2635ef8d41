/*
 * Loads sound recipes by walking the JSON from the outside in: load_folder gathers files,
 * load_file reads one into a string, and parse hands each clip to read_clip, which descends
 * through layers, sources, processors, envelopes and repeats. Each object has its own reader
 * function, which asks a json_reader for the keys it knows and then calls finish(), so a leftover
 * key is an error. What counts as known depends on the values already read, such as a source's
 * type. The range limits sit in these functions, so a new field needs its bounds here as well as a
 * member in recipe.hpp.
 */
#include "recipe_loader.hpp"

#include "json_reader.hpp"
#include "recipe_error.hpp"
#include "rng.hpp"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <tuple>

namespace sound_synth {

namespace {

// Seconds. Besides clip lengths, this caps breakpoint times, layer starts, envelope stages and
// repeat timing.
constexpr double c_max_length = 600.0;
constexpr double c_max_freq = 20000.0;

// Accepts 1 to 64 characters starting with a letter, so "hit_2" passes while "2_hit" and "_hit" do
// not. The explicit character ranges keep the result independent of the locale.
bool valid_clip_name(const std::string& name) {
    if (name.empty() || name.size() > 64 || !(name[0] >= 'a' && name[0] <= 'z')) return false;
    return std::all_of(name.begin(), name.end(),
                       [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'; });
}

// Reads [time, value] pairs, with lo and hi bounding the value only. An empty list is not an error
// here; a caller that needs a point must check for itself, as read_envelope does.
std::vector<breakpoint> read_points(json_reader& r, const std::string& key, double lo, double hi) {
    std::vector<breakpoint> out;
    for (auto [t, v] : r.pairs(key, 0.0, c_max_length, lo, hi)) out.push_back({t, v});
    // Equal times pass, so a curve can jump: (0.5, 1) followed by (0.5, 0) is accepted.
    for (std::size_t i = 1; i < out.size(); ++i)
        if (out[i].time < out[i - 1].time) r.fail(key, "times must not decrease");
    return out;
}

// A missing key yields rate 0 and depth 0, which modulation::active() reports as off. Depth may be
// negative, and a depth of 0 also counts as off.
modulation read_modulation(json_reader& parent, const std::string& key, double max_depth) {
    modulation m;
    if (!parent.has(key)) return m;
    json_reader r = parent.object(key);
    m.rate = r.number("rate", 0.001, 200.0);
    m.depth = r.number("depth", -max_depth, max_depth);
    r.finish();
    return m;
}

// Shared by oscillators, modal sources and impulses. The caller picks freq_lo, since the same key
// is a pitch for some and a pulse rate for impulses. In number(), three arguments mean key, lowest
// and highest; with four, the second is the fallback.
void read_pitch_controls(json_reader& r, source_recipe& s, double freq_lo) {
    s.freq = r.number("freq", freq_lo, c_max_freq);
    s.freq_end = r.optional_number("freq_end", freq_lo, c_max_freq);
    // Index 0 is "exp" and also the fallback, so only an explicit "linear" turns the exponential
    // sweep off.
    s.exponential_sweep = r.choice("sweep", {"exp", "linear"}, 0) == 0;
    s.pitch = read_points(r, "pitch", -72.0, 72.0);
    s.vibrato = read_modulation(r, "vibrato", 24.0);
    s.jitter = read_modulation(r, "jitter", 24.0);
}

source_recipe read_source(json_reader r) {
    source_recipe s;
    // The position of a word is cast straight to source_type, so this list must keep the order of
    // the enum: "modal" is index 6 in both.
    static const std::vector<std::string> types = {"sine",  "saw",   "square", "triangle",
                                                   "noise", "grains", "modal", "impulses"};
    // choice() takes a fallback, so without this test a missing type would be read as index 0, a
    // sine.
    if (!r.has("type")) r.fail("type", "is missing");
    s.type = static_cast<source_type>(r.choice("type", types, 0));
    switch (s.type) {
    case source_type::sine:
    case source_type::saw:
    case source_type::square:
    case source_type::triangle:
        read_pitch_controls(r, s, 0.01);
        s.voices = r.integer("voices", 1, 1, 16);
        s.detune = r.number("detune", 0.0, 0.0, 2400.0);
        s.width = r.number("width", 0.5, 0.01, 0.99);
        // Without "fm" the ratio stays 0, which recipe.hpp defines as no frequency modulation;
        // that is why a ratio given here must be at least 0.001.
        if (r.has("fm")) {
            json_reader fm = r.object("fm");
            s.fm_ratio = fm.number("ratio", 0.001, 64.0);
            s.fm_index = fm.number("index", 0.0, 100.0);
            s.fm_index_end = fm.optional_number("index_end", 0.0, 100.0);
            fm.finish();
        }
        break;
    case source_type::noise:
        s.color = static_cast<noise_color>(r.choice("color", {"white", "pink", "brown"}, 0));
        break;
    case source_type::grains: {
        s.density = r.number("density", 0.01, 5000.0);
        // Unlike the starting density, the end may be 0, so grains can thin out to nothing.
        s.density_end = r.optional_number("density_end", 0.0, 5000.0);
        // range() returns its pair in ascending order, so [0.04, 0.01] still gives grain_min 0.01
        // and grain_max 0.04.
        std::tie(s.grain_min, s.grain_max) = r.range("grain", 0.0005, 2.0);
        std::tie(s.grain_freq_min, s.grain_freq_max) = r.range("freq", 10.0, c_max_freq);
        s.chirp = r.number("chirp", 0.0, -48.0, 48.0);
        s.noise_mix = r.number("noise", 0.0, 0.0, 1.0);
        s.grain_q = r.number("q", 4.0, 0.3, 100.0);
        s.shape = static_cast<grain_shape>(r.choice("shape", {"hann", "percussive"}, 0));
        break;
    }
    case source_type::modal: {
        read_pitch_controls(r, s, 1.0);
        auto modes = r.raw("modes");
        // raw() gives null for an absent key, so this test catches a missing list as well as a
        // wrong or empty one.
        if (!modes.is_array() || modes.empty()) r.fail("modes", "expected an array of [ratio, gain, decay]");
        for (std::size_t i = 0; i < modes.size(); ++i) {
            const auto& m = modes[i];
            std::string key = "modes[" + std::to_string(i) + "]";
            // The size is tested before the elements are indexed, and their types before
            // get<double>(), which would otherwise throw the JSON library's own exception without
            // naming the field.
            if (!m.is_array() || m.size() != 3 || !m[0].is_number() || !m[1].is_number() || !m[2].is_number())
                r.fail(key, "expected [ratio, gain, decay]");
            // For example, [2.0, 0.5, 0.3] on a 440 Hz source is a partial at 880 Hz with gain 0.5
            // that falls by 1/e in 0.3 seconds.
            mode md{m[0].get<double>(), m[1].get<double>(), m[2].get<double>()};
            if (md.ratio <= 0 || md.ratio > 64 || md.gain < 0 || md.gain > 10 || md.decay <= 0 || md.decay > 60)
                r.fail(key, "ratio must be in (0, 64], gain in [0, 10], decay in (0, 60] seconds");
            s.modes.push_back(md);
        }
        break;
    }
    case source_type::impulses:
        read_pitch_controls(r, s, 0.1);
        s.irregularity = r.number("irregularity", 0.0, 0.0, 1.0);
        s.amplitude_jitter = r.number("amplitude_jitter", 0.0, 0.0, 1.0);
        break;
    }
    // Only the keys of the chosen type have been read by now, so "freq" on a noise source is
    // refused here.
    r.finish();
    return s;
}

// The table is built on first use and lives until exit, so the returned reference stays valid. The
// names are repeated in read_processor's unknown-vowel message, and the two lists must be kept in
// step.
const std::map<std::string, std::array<double, 3>>& vowel_table() {
    // Adult formants; the recipe's "shift" scales them for small or uncanny voices.
    static const std::map<std::string, std::array<double, 3>> table = {
        {"a", {730, 1090, 2440}},  {"ae", {660, 1720, 2410}}, {"e", {530, 1840, 2480}},
        {"i", {270, 2290, 3010}},  {"o", {570, 840, 2410}},   {"u", {300, 870, 2240}},
        {"er", {490, 1350, 1690}}, {"uh", {640, 1190, 2390}},
    };
    return table;
}

// The fallbacks given here, not the member initialisers in recipe.hpp, decide what an omitted key
// means for the chosen type: echo's mix becomes 0.4 and reverb's 0.3, though the member starts at
// 1.0.
processor_recipe read_processor(json_reader r) {
    processor_recipe p;
    // Cast by position to processor_type, so the order must match that enum.
    static const std::vector<std::string> types = {
        "lowpass", "highpass", "bandpass", "notch",   "peak", "onepole_lowpass", "onepole_highpass",
        "formant", "distort",  "tremolo",  "ringmod", "echo", "reverb"};
    if (!r.has("type")) r.fail("type", "is missing");
    p.type = static_cast<processor_type>(r.choice("type", types, 0));
    switch (p.type) {
    case processor_type::lowpass:
    case processor_type::highpass:
    case processor_type::bandpass:
    case processor_type::notch:
    case processor_type::peak:
        p.q = r.number("q", 0.707, 0.1, 100.0);
        p.gain_db = r.number("gain_db", 0.0, -48.0, 48.0);
        p.stages = r.integer("stages", 1, 1, 4);
        p.lfo = read_modulation(r, "lfo", 8.0);
        p.wander = read_modulation(r, "wander", 8.0);
        // The five second-order filters go on to read the same frequency keys as the one-pole
        // filters. The one-pole types enter below, so "q" or "stages" on them is left unread and
        // rejected by finish().
        [[fallthrough]];
    case processor_type::onepole_lowpass:
    case processor_type::onepole_highpass:
        p.freq = r.number("freq", 10.0, c_max_freq);
        p.freq_end = r.optional_number("freq_end", 10.0, c_max_freq);
        p.freq_points = read_points(r, "freq_points", 10.0, c_max_freq);
        break;
    case processor_type::formant: {
        const auto& v = r.raw("vowels");
        if (!v.is_array() || v.empty()) r.fail("vowels", "expected an array of vowel names or [f1, f2, f3]");
        for (std::size_t i = 0; i < v.size(); ++i) {
            std::string key = "vowels[" + std::to_string(i) + "]";
            // Names and triples may be mixed in one list: ["a", [500, 1500, 2500]] gives two
            // entries, in that order.
            if (v[i].is_string()) {
                auto it = vowel_table().find(v[i].get<std::string>());
                if (it == vowel_table().end()) r.fail(key, "unknown vowel (a, ae, e, i, o, u, er, uh)");
                p.formants.push_back(it->second);
            } else if (v[i].is_array() && v[i].size() == 3 && v[i][0].is_number() && v[i][1].is_number() &&
                       v[i][2].is_number()) {
                // Stored before its range check, which is harmless because fail() never returns
                // and p is then discarded.
                p.formants.push_back({v[i][0].get<double>(), v[i][1].get<double>(), v[i][2].get<double>()});
                for (double f : p.formants.back())
                    if (f < 50 || f > 12000) r.fail(key, "formant frequencies must be between 50 and 12000 Hz");
            } else {
                r.fail(key, "expected a vowel name or [f1, f2, f3]");
            }
        }
        p.shift = r.number("shift", 1.0, 0.25, 4.0);
        p.q = r.number("q", 8.0, 0.5, 60.0);
        p.wander = read_modulation(r, "wander", 2.0);
        break;
    }
    case processor_type::distort:
        p.drive = r.number("drive", 0.1, 100.0);
        p.mix = r.number("mix", 1.0, 0.0, 1.0);
        break;
    case processor_type::tremolo:
        p.rate = r.number("rate", 0.01, 500.0);
        p.depth = r.number("depth", 0.5, 0.0, 1.0);
        p.shape = static_cast<tremolo_shape>(r.choice("shape", {"sine", "square", "random"}, 0));
        break;
    case processor_type::ringmod:
        p.freq = r.number("freq", 0.1, c_max_freq);
        p.mix = r.number("mix", 1.0, 0.0, 1.0);
        break;
    case processor_type::echo:
        p.delay = r.number("delay", 0.001, 4.0);
        p.feedback = r.number("feedback", 0.3, 0.0, 0.95);
        p.damp = r.number("damp", 0.3, 0.0, 1.0);
        p.mix = r.number("mix", 0.4, 0.0, 1.0);
        break;
    case processor_type::reverb:
        p.size = r.number("size", 0.7, 0.0, 1.0);
        p.damp = r.number("damp", 0.4, 0.0, 1.0);
        p.mix = r.number("mix", 0.3, 0.0, 1.0);
        break;
    }
    r.finish();
    return p;
}

std::vector<processor_recipe> read_chain(json_reader& r, const std::string& key) {
    std::vector<processor_recipe> out;
    for (auto& p : r.objects(key)) out.push_back(read_processor(p));
    return out;
}

// The presence of "points" selects the kind. The ADSR keys are then not read, so giving "attack"
// beside "points" is an error, while "curve" is accepted with both.
envelope_recipe read_envelope(json_reader r) {
    envelope_recipe e;
    if (r.has("points")) {
        e.type = envelope_recipe::kind::points;
        e.points = read_points(r, "points", 0.0, 10.0);
        if (e.points.empty()) r.fail("points", "needs at least one point");
    } else {
        e.type = envelope_recipe::kind::adsr;
        e.attack = r.number("attack", 0.005, 0.0, c_max_length);
        e.decay = r.number("decay", 0.1, 0.0, c_max_length);
        e.sustain = r.number("sustain", 1.0, 0.0, 10.0);
        e.release = r.number("release", 0.05, 0.0, c_max_length);
    }
    e.curve = r.number("curve", 1.0, 0.1, 10.0);
    r.finish();
    return e;
}

// Being present at all is what switches repetition on; there is no separate flag in the JSON.
repeat_recipe read_repeat(json_reader r) {
    repeat_recipe p;
    p.active = true;
    p.interval = r.number("interval", 0.005, c_max_length);
    p.count = r.integer("count", 0, 0, 100000);
    p.jitter = r.number("jitter", 0.0, 0.0, c_max_length);
    p.pitch_jitter = r.number("pitch_jitter", 0.0, 0.0, 48.0);
    p.gain_jitter = r.number("gain_jitter", 0.0, 0.0, 1.0);
    r.finish();
    return p;
}

// Needs clip.loop and clip.length to be filled in already, because the checks at the end compare
// the layer with them.
layer_recipe read_layer(json_reader r, const clip_recipe& clip) {
    layer_recipe l;
    l.source = read_source(r.object("source"));
    l.gain = r.number("gain", 1.0, 0.0, 100.0);
    l.start = r.number("start", 0.0, 0.0, c_max_length);
    l.length = r.optional_number("length", 0.001, c_max_length);
    if (r.has("envelope")) l.envelope = read_envelope(r.object("envelope"));
    l.chain = read_chain(r, "chain");
    if (r.has("repeat")) {
        l.repeat = read_repeat(r.object("repeat"));
        if (!l.length) r.fail("length", "is needed with repeat: the length of one event");
    }
    // In a loop, a layer without repeat may not give a length even if it equals the loop's. When
    // both keys offend, the error names "length".
    if (clip.loop && !l.repeat.active && (l.start != 0.0 || l.length))
        r.fail(l.length ? "length" : "start", "a layer of a looping clip without repeat spans the whole loop");
    if (!clip.loop && l.start >= clip.length) r.fail("start", "starts after the clip ends");
    r.finish();
    return l;
}

clip_recipe read_clip(json_reader r, const std::string& name, const std::string& file) {
    clip_recipe c;
    c.name = name;
    c.file = file;
    if (!valid_clip_name(name)) r.fail("", "clip names are lower snake_case letters, digits and '_'");
    c.description = r.text("description");
    if (c.description.empty()) r.fail("description", "must say what the clip is");
    c.length = r.number("length", 0.01, c_max_length);
    c.rate = r.integer("rate", 44100, 8000, 96000);
    c.loop = r.boolean("loop", false);
    // The limits depend on c.length, which must therefore be read first. A 0.2 second clip gets a
    // default of 0.05 and a maximum of 0.1; a 1 second clip gets 0.1 and 0.5.
    c.crossfade = r.number("crossfade", std::min(0.1, c.length / 4.0), 0.0, c.length / 2.0);
    c.preroll = r.number("preroll", 0.5, 0.0, 30.0);
    c.seed = static_cast<std::uint64_t>(r.integer("seed", 0, 0, 1 << 30));
    // Seed 0, written or omitted, means the seed comes from the name, so renaming such a clip
    // changes its seed.
    if (c.seed == 0) c.seed = rng::hash(name.c_str());
    c.peak_db = r.number("peak_db", -1.0, -40.0, -0.1);
    auto layers = r.objects("layers");
    if (layers.empty()) r.fail("layers", "needs at least one layer");
    for (auto& l : layers) c.layers.push_back(read_layer(l, c));
    c.master = read_chain(r, "master");
    r.finish();
    return c;
}

}  // namespace

// The json_reader objects hold references into doc, so doc must outlive them; the returned recipes
// own their data.
std::vector<clip_recipe> recipe_loader::parse(const std::string& text, const std::string& file_name) {
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        // Syntax errors and numbers out of range alike.
        throw recipe_error(file_name, "", std::string("not valid JSON: ") + e.what());
    }
    if (!doc.is_object()) throw recipe_error(file_name, "", "expected an object with \"clips\"");
    json_reader top(doc, file_name, "");
    json_reader clips = top.object("clips");
    top.finish();
    std::vector<clip_recipe> out;
    for (const auto& name : clips.keys()) out.push_back(read_clip(clips.object(name), name, file_name));
    clips.finish();
    return out;
}

std::vector<clip_recipe> recipe_loader::load_file(const std::filesystem::path& file) {
    // Binary mode passes the bytes to the parser without newline translation. An empty file gives
    // empty text, which parse reports as invalid JSON.
    std::ifstream in(file, std::ios::binary);
    if (!in) throw recipe_error(file.string(), "", "cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return parse(text.str(), file.string());
}

std::vector<clip_recipe> recipe_loader::load_folder(const std::filesystem::path& folder) {
    std::error_code ec;
    // The error_code overload returns false for a missing path instead of throwing, so that case
    // also ends as a recipe_error.
    if (!std::filesystem::is_directory(folder, ec))
        throw recipe_error(folder.string(), "", "is not a folder of sound recipes");
    std::vector<std::filesystem::path> files;
    // Subfolders are not searched, and the extension must match ".json" exactly.
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    // Directory iteration order is unspecified. Sorting fixes the order of the clips and which
    // file a duplicate is blamed on.
    std::sort(files.begin(), files.end());
    if (files.empty()) throw recipe_error(folder.string(), "", "holds no *.json recipe files");

    std::vector<clip_recipe> all;
    std::map<std::string, std::string> seen;
    for (const auto& f : files) {
        for (auto& clip : load_file(f)) {
            // emplace leaves an existing entry alone, so on a duplicate it->second is still the
            // file that defined the name first. It copies both strings, so the clip can be moved
            // afterwards.
            auto [it, fresh] = seen.emplace(clip.name, clip.file);
            if (!fresh)
                throw recipe_error(clip.file, "clips." + clip.name, "clip already defined in " + it->second);
            all.push_back(std::move(clip));
        }
    }
    return all;
}

}  // namespace sound_synth
