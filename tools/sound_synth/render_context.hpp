#pragma once

namespace sound_synth {

// Where a buffer sits in time, shared by sources and processors.
struct render_context {
    int rate = 44100;
    double duration = 1.0;     // seconds over which sweeps run (one event, or the whole clip)
    double time_offset = 0.0;  // time of sample 0; negative in a loop's preroll
    double loop_length = 0.0;  // > 0 in looping clips: periodic modulations fit whole cycles into it
    double pitch_factor = 1.0; // per-event pitch change of repeats

    double time(long long index) const { return time_offset + static_cast<double>(index) / rate; }
    // Rounds a frequency to whole cycles per loop, so periodic parts meet at the seam.
    double snap(double freq) const;
};

}  // namespace sound_synth
