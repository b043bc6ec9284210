// Posting and dispatching a frame's worth of messages.
#include <benchmark/benchmark.h>

#include "engine/event_manager.h"

namespace {
class CountingHandler : public CEventHandler {
public:
    void OnEvent(SEventMessage*) override { ++count; }
    uint64_t count = 0;
};
}  // namespace

static void BM_PostAndDispatch10000(benchmark::State& state) {
    InitEventManager();
    {
        // The inner scope destroys the handler before the event manager shuts down.
        CountingHandler handler;
        const SEventMessage message(1, 2, 3, 4, 5, 6);
        for (auto _ : state) {
            for (int i = 0; i < 10000; ++i) PostMessageToHandler(&handler, &message, 0.0f);
            DispatchMessages(0.016f);
        }
        // Using the count keeps the compiler from discarding the handler's work.
        benchmark::DoNotOptimize(handler.count);
    }
    ShutdownEventManager();
    // One iteration handles 10000 messages, so the reported rate is messages per second, not
    // iterations.
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_PostAndDispatch10000)->Unit(benchmark::kMicrosecond);
