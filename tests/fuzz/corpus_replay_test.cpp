// Replays every committed fuzz corpus through its target, so a regression that a
// fuzzer once found is caught by the ordinary test run (and under the sanitizers).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz_target.h"

namespace {
// The list is a local static so that it is built on first use. Registrations made by static
// objects in other source files can run before this file's own globals are constructed.
std::vector<SFuzzTarget>& Targets() {
    static std::vector<SFuzzTarget> targets;
    return targets;
}
}  // namespace

SFuzzRegistration::SFuzzRegistration(const char* name, FuzzFunction function) { Targets().push_back({name, function}); }

// The returned pointer holds only until the next registration, which may move the vector's
// storage.
const SFuzzTarget* GetFuzzTargets(size_t* count) {
    *count = Targets().size();
    return Targets().data();
}

TEST(FuzzCorpus, EveryCommittedInputReplaysCleanly) {
    namespace fs = std::filesystem;
    const fs::path root = fs::path(LUMBREVALE_TEST_DATA_DIR) / "corpus";
    size_t count = 0;
    const SFuzzTarget* targets = GetFuzzTargets(&count);
    for (size_t i = 0; i < count; ++i) {
        const fs::path dir = root / targets[i].name;
        // A target without a corpus folder is skipped, not failed.
        if (!fs::is_directory(dir)) continue;
        std::vector<fs::path> inputs;
        for (const auto& entry : fs::directory_iterator(dir))
            if (entry.is_regular_file()) inputs.push_back(entry.path());
        // Directory order is unspecified; sorting makes runs repeatable.
        std::sort(inputs.begin(), inputs.end());
        for (const fs::path& input : inputs) {
            SCOPED_TRACE(input.string());
            std::ifstream file(input, std::ios::binary);
            // The extra parentheses keep this from being parsed as a function declaration.
            std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
            EXPECT_EQ(0, targets[i].function(bytes.data(), bytes.size()));
        }
    }
}
