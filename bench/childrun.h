#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct ChildRun {
    bool ok = false;        // ran and exited with status 0
    double seconds = 0;     // wall clock from start to exit
    double cpuSeconds = 0;  // user and system time; steadier than the wall clock on a busy machine
    int64_t peakBytes = 0;  // the child's peak resident set size
    std::string output;     // standard output and error together
};

// Runs a program to its end and measures it. arguments[0] is the program's path.
ChildRun runChild(const std::vector<std::string> &arguments);
