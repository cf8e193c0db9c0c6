#pragma once

#include <ctime>
#include <fstream>
#include <string>

/// What Linux tells of a process, by its number or as "self". Header-only, so that the bare window links SDL alone.
namespace Solitaire::Benchmarks {

inline double ResidentMegabytes(const std::string& process = "self") {
    std::ifstream status("/proc/" + process + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
    }
    return 0;
}

/// The processor time that the calling thread has used, which leaves out the time it waited, as for the display.
inline double ThreadCpuMilliseconds() {
    timespec spent{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &spent);
    return static_cast<double>(spent.tv_sec) * 1e3 + static_cast<double>(spent.tv_nsec) / 1e6;
}

}  // namespace Solitaire::Benchmarks
