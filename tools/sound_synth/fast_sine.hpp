#pragma once

#include <array>
#include <cmath>
#include <numbers>

namespace sound_synth {

// Table sine of a phase in cycles; accurate to about 1e-6, several times faster than std::sin.
class fast_sine {
public:
    static double of_cycles(double phase) {
        static const table t;
        double p = phase - floor_of(phase);
        double x = p * c_size;
        int i = static_cast<int>(x);
        if (i >= c_size) i = c_size - 1;
        double f = x - i;
        return t.v[i] + (t.v[i + 1] - t.v[i]) * f;
    }

    // floor() without a libm call on baseline x86-64 (no SSE4.1 rounding instruction).
    static double floor_of(double x) {
        double f = static_cast<double>(static_cast<long long>(x));
        return f > x ? f - 1.0 : f;
    }

private:
    static constexpr int c_size = 4096;
    struct table {
        std::array<double, c_size + 1> v;
        table() {
            for (int i = 0; i <= c_size; ++i) v[i] = std::sin(2.0 * std::numbers::pi * i / c_size);
        }
    };
};

}  // namespace sound_synth
