// One fuzz entry per loader of outside data. A file fuzz/<name>_fuzz.cpp says
//   LUMBREVALE_FUZZ_TARGET(name) { ...feed data/size to the loader...; return 0; }
// Built with -DLUMBREVALE_LIBFUZZER it is a libFuzzer program; built into the test
// binary it registers itself, and tests/fuzz/corpus_replay_test.cpp replays the
// committed corpus tests/data/corpus/<name>/ through it.
#pragma once

#include <cstddef>
#include <cstdint>

using FuzzFunction = int (*)(const uint8_t* data, size_t size);

struct SFuzzRegistration {
    SFuzzRegistration(const char* name, FuzzFunction function);
};

struct SFuzzTarget {
    const char* name;
    FuzzFunction function;
};

// The registered targets, in registration order; count in *count.
const SFuzzTarget* GetFuzzTargets(size_t* count);

#if defined(LUMBREVALE_LIBFUZZER)
#define LUMBREVALE_FUZZ_TARGET(name)                                                                               \
    static int FuzzOne_##name(const uint8_t* data, size_t size);                                                   \
    extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) { return FuzzOne_##name(data, size); } \
    static int FuzzOne_##name(const uint8_t* data, size_t size)
#else
#define LUMBREVALE_FUZZ_TARGET(name)                                          \
    static int FuzzOne_##name(const uint8_t* data, size_t size);              \
    static SFuzzRegistration gFuzzRegistration_##name(#name, FuzzOne_##name); \
    static int FuzzOne_##name(const uint8_t* data, size_t size)
#endif
