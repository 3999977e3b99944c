#pragma once

#include <cstdio>
#include <cstdlib>

// A property that must hold for every input: a failure aborts, which the
// fuzzer reports with the input that caused it, and the corpus replay fails.
#define FUZZ_CHECK(condition)                                                                      \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "%s:%d: property failed: %s\n", __FILE__, __LINE__, #condition);  \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)
