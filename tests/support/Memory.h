#pragma once

#include <fstream>
#include <string>

// The address sanitizer's own records of a block of a gigabyte take memory of their own.
#ifdef __SANITIZE_ADDRESS__
inline constexpr bool PeakIsOurs = false;
#else
inline constexpr bool PeakIsOurs = true;
#endif

// The most memory that the process has held at once since it was last asked to count again.
inline size_t peakResidentBytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:")) return std::stoul(line.substr(line.find_first_of("0123456789"))) << 10;
    return 0;
}

// Has the peak counted again from what the process holds now.
inline void countPeakAgain() { std::ofstream("/proc/self/clear_refs") << "5"; }
