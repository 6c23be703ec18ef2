#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct ChildRun {
    bool ok = false;        // ran and exited with status 0
    double seconds = 0;     // wall clock from start to exit
    int64_t peakBytes = 0;  // the child's peak resident set size
    std::string output;     // standard output and error together
};

// Runs a program to its end and measures it. arguments[0] is the program's path.
ChildRun RunChild(const std::vector<std::string> &arguments);
