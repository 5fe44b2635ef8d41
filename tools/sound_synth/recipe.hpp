#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The recipe data model: what the JSON files say, already checked and defaulted.
// Plain aggregates shared by the loader and the renderer.
namespace sound_synth {

struct breakpoint {
    double time = 0.0;   // seconds from the start of the layer
    double value = 0.0;
};

// A periodic or random modulation: rate in Hz, depth in the unit of the thing it moves.
struct modulation {
    double rate = 0.0;
    double depth = 0.0;
    bool active() const { return depth != 0.0 && rate > 0.0; }
};

enum class source_type { sine, saw, square, triangle, noise, grains, modal, impulses };
enum class noise_color { white, pink, brown };
enum class grain_shape { hann, percussive };

struct mode {
    double ratio = 1.0;  // of the source frequency
    double gain = 1.0;
    double decay = 0.2;  // seconds to fall by 1/e
};

struct source_recipe {
    source_type type = source_type::sine;

    // Oscillators (sine, saw, square, triangle), modal and impulses share the pitch controls.
    double freq = 440.0;                // Hz; for impulses the pulse rate per second
    std::optional<double> freq_end;     // sweep target over the layer
    bool exponential_sweep = true;
    std::vector<breakpoint> pitch;      // semitone offsets over time
    modulation vibrato;                 // depth in semitones
    modulation jitter;                  // random pitch drift, depth in semitones
    int voices = 1;
    double detune = 0.0;                // cents between the outermost voices
    double width = 0.5;                 // square duty cycle
    double fm_ratio = 0.0;              // 0 = no frequency modulation
    double fm_index = 0.0;
    std::optional<double> fm_index_end;

    noise_color color = noise_color::white;

    // Grains: short bursts scattered in time (squelches, bubbles, crackle).
    double density = 20.0;              // grains per second
    std::optional<double> density_end;
    double grain_min = 0.01, grain_max = 0.04;  // seconds
    double grain_freq_min = 200.0, grain_freq_max = 800.0;
    double chirp = 0.0;                 // semitones over one grain
    double noise_mix = 0.0;             // 0 = pure tone grains, 1 = band-passed noise grains
    double grain_q = 4.0;
    grain_shape shape = grain_shape::hann;

    std::vector<mode> modes;            // modal: decaying partials

    double irregularity = 0.0;          // impulses: 0 = even spacing, 1 = very uneven
    double amplitude_jitter = 0.0;      // impulses: random loss of amplitude per pulse
};

enum class processor_type {
    lowpass, highpass, bandpass, notch, peak,
    onepole_lowpass, onepole_highpass,
    formant, distort, tremolo, ringmod, echo, reverb
};
enum class tremolo_shape { sine, square, random };

struct processor_recipe {
    processor_type type = processor_type::lowpass;

    // Filters
    double freq = 1000.0;
    std::optional<double> freq_end;
    std::vector<breakpoint> freq_points;  // Hz over time
    double q = 0.707;
    double gain_db = 0.0;
    modulation lfo;                       // depth in octaves
    modulation wander;                    // random, depth in octaves
    int stages = 1;

    // Formant: vowels spread evenly over the buffer, each F1..F3 in Hz.
    std::vector<std::array<double, 3>> formants;
    double shift = 1.0;

    double drive = 1.0;                   // distort
    double mix = 1.0;                     // distort, ringmod, echo, reverb

    double rate = 5.0;                    // tremolo
    double depth = 0.5;
    tremolo_shape shape = tremolo_shape::sine;

    double delay = 0.25;                  // echo
    double feedback = 0.3;
    double damp = 0.3;                    // echo and reverb

    double size = 0.7;                    // reverb
};

struct envelope_recipe {
    enum class kind { none, adsr, points };
    kind type = kind::none;
    double attack = 0.005, decay = 0.1, sustain = 1.0, release = 0.05;
    double curve = 1.0;                   // >1 makes decays and releases fall faster at first
    std::vector<breakpoint> points;       // level over time, linear between points
};

struct repeat_recipe {
    bool active = false;
    double interval = 1.0;
    int count = 0;                        // 0 = until the clip ends
    double jitter = 0.0;                  // seconds of random shift per event
    double pitch_jitter = 0.0;            // semitones of random pitch per event
    double gain_jitter = 0.0;             // 0..1, random loss of loudness per event
};

struct layer_recipe {
    source_recipe source;
    double gain = 1.0;
    double start = 0.0;
    std::optional<double> length;
    envelope_recipe envelope;
    std::vector<processor_recipe> chain;
    repeat_recipe repeat;
};

struct clip_recipe {
    std::string name;
    std::string file;                     // where it was read from, for messages
    std::string description;
    double length = 1.0;                  // seconds
    int rate = 44100;
    bool loop = false;
    double crossfade = 0.1;               // loops: seconds of tail blended into the head
    double preroll = 0.5;                 // loops: seconds rendered before the loop so filters settle
    std::uint64_t seed = 0;
    double peak_db = -1.0;
    std::vector<layer_recipe> layers;
    std::vector<processor_recipe> master;
};

}  // namespace sound_synth
