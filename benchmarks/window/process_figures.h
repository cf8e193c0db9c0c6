#pragma once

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

}  // namespace Solitaire::Benchmarks
