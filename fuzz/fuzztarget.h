#pragma once

#include <cstddef>
#include <cstdint>

// One input of a fuzz target. libFuzzer calls it; without libFuzzer, replay.cpp feeds it the
// seed and regression files, so every build runs them.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

// Stops at once so the fuzzer keeps the input, when a property that must hold does not.
#define FUZZ_REQUIRE(condition)                                                                    \
    do {                                                                                           \
        if (!(condition))                                                                          \
            __builtin_trap();                                                                      \
    } while (false)
