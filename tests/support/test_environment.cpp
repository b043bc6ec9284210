// Every test process starts with the build's bundle and headless drivers unless the
// caller chose otherwise: a test run must never open a window or a sound device.
#include <cstdlib>

namespace {
struct STestEnvironment {
    STestEnvironment() {
        setenv("LUMBREVALE_BUNDLE", LUMBREVALE_BUNDLE_BUILD_DIR, 0);
        setenv("LUMBREVALE_TEST_DATA", LUMBREVALE_TEST_DATA_DIR, 0);
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
    }
};
const STestEnvironment gTestEnvironment;
}  // namespace
