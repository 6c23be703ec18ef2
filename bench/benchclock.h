#pragma once

#include <sys/resource.h>

#include <algorithm>
#include <chrono>

// Wall clock since a start.
inline double secondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// User and system time of this process alone; a child such as ExifTool is not counted.
inline double ownCpuSeconds()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    const auto toSeconds = [](const timeval &t) { return double(t.tv_sec) + t.tv_usec / 1e6; };
    return toSeconds(usage.ru_utime) + toSeconds(usage.ru_stime);
}

// The fastest of a few runs: an undisturbed run is the one that says something.
struct Best {
    int runs = 0;
    double value = 0;

    void add(double seconds)
    {
        value = runs == 0 ? seconds : std::min(value, seconds);
        ++runs;
    }
};

inline const char *verdict(bool passed)
{
    return passed ? "PASS" : "MISS";
}
