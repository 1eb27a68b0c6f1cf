// g++ reports coverage by a callback that libFuzzer no longer takes, so it is turned into libFuzzer's extra counters.
#include <cstdint>
#include <iterator>

namespace {
[[gnu::section("__libfuzzer_extra_counters"), gnu::used]] alignas(64) uint8_t g_counters[1 << 14];
}

extern "C" [[gnu::no_sanitize_address]] void __wrap___sanitizer_cov_trace_pc() {
    // Counted from the array, so that a seed's round is the same wherever the program is loaded.
    const auto place =
        reinterpret_cast<uintptr_t>(__builtin_return_address(0)) - reinterpret_cast<uintptr_t>(g_counters);
    ++g_counters[place / 4 % std::size(g_counters)];
}

// g++ also reports comparisons of floating-point numbers, for which libFuzzer has no use.
extern "C" void __sanitizer_cov_trace_cmpf(float, float) {}
extern "C" void __sanitizer_cov_trace_cmpd(double, double) {}
