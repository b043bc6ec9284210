// Laying out and drawing 200 labels of 40 characters each, once per frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/font.h"
#include "platform/gpu.h"
#include "platform/null/font.h"
#include "platform/null/null_gpu.h"
#include "render/draw2d.h"
#include "render/renderer.h"
#include "text/fonts.h"
#include "text/glyph_cache.h"
#include "ui/text_label.h"

namespace {

void BM_LayOutAndDraw200Labels(benchmark::State& state) {
    auto device = CreateNullGpuDevice();
    device->frameLimit = 2;
    SetGpuDevice(std::move(device));
    InitProjection();
    SetFontBackend(CreateNullFontBackend());
    InitFonts();
    InitGlyphCache();
    std::vector<std::unique_ptr<CUITextLabel>> labels;
    for (int i = 0; i < 200; ++i) {
        auto label = std::make_unique<CUITextLabel>();
        // Four columns 250 apart and fifty rows 15 apart: label 5 sits at x 250, y 15. The boxes
        // are 30 high, so neighbouring rows overlap.
        label->SetPosition(static_cast<float>(i % 4) * 250, static_cast<float>(i / 4) * 15);
        label->SetSize(240, 30);
        label->SetAlignment(kAlignCenterMiddle);
        // Cycles through the five font numbers 8 to 12.
        label->SetFont(static_cast<uint32_t>(8 + i % 5));
        label->SetEffect(1, 1, 1);
        labels.push_back(std::move(label));
    }
    int frame = 0;
    for (auto _ : state) {
        // A counter that changes every frame, as the coin and timer texts do.
        for (size_t i = 0; i < labels.size(); ++i) {
            // The number differs for each label and each frame, so SetText never gets the text a
            // label already has. Even with one digit the string is 41 characters, so the cut to 40
            // always applies and all labels have equal length. The backslash codes count towards
            // the 40.
            const std::string text =
                "Guest " + std::to_string(frame * 200 + static_cast<int>(i)) + " \\c1paid \\c9coins \\F for the room!";
            labels[i]->SetText(text.substr(0, 40).c_str());
        }
        BeginDrawFrame();
        ApplyMatrices();
        for (auto& label : labels) label->Draw(0, 0);
        EndDrawFrame();
        // Recycling waits until EndDrawFrame, when all labels of this frame have been drawn.
        RecycleReleasedGlyphs();
        ++frame;
    }
    // Teardown runs against the order of setup: labels go before the glyph cache and fonts they
    // use, and the renderer before its device.
    labels.clear();
    ShutdownGlyphCache();
    FreeFonts();
    SetFontBackend(nullptr);
    ReleaseRenderer();
    SetGpuDevice(nullptr);
}
BENCHMARK(BM_LayOutAndDraw200Labels)->Unit(benchmark::kMillisecond);

}  // namespace
