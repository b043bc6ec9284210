// A recording GPU device installed for one test, and helpers to read what it recorded.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "platform/null/null_gpu.h"
#include "render/matrix_stack.h"
#include "render/renderer.h"
#include "render/screen_size.h"
#include "render/sprite_resource.h"
#include "render/sprite_textures.h"

// A derived fixture calls this SetUp first and this TearDown last, so that its own GPU objects are
// made and deleted while the device is installed.
class RecordingGpuTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto device = CreateNullGpuDevice(1024, 768);
        // Taken before the move, because SetGpuDevice takes ownership. The pointer is good until
        // TearDown installs null.
        mDevice = device.get();
        SetGpuDevice(std::move(device));
        SetRenderScreenSize(1024, 768, 1024, 768);
        ResetMatrixStacks();
    }
    void TearDown() override {
        // Sprite textures live on the device, so they go before it does.
        FreeSpriteTextures();
        SetSpriteTablesForTest(nullptr, 0, nullptr, 0, nullptr, 0);
        SetSpriteResourceReaderForTest({});
        SetGpuDevice(nullptr);
        ClearRenderScreenSize();
        ResetMatrixStacks();
    }
    CNullGpuDevice& Device() { return *mDevice; }
    // Needs at least one recorded frame, since back() on an empty vector is undefined.
    const SRecordedFrame& LastFrame() { return mDevice->frames.back(); }

    static std::vector<SDrawVertex> VerticesOf(const SRecordedFrame& frame) {
        std::vector<SDrawVertex> out(frame.vertices.size() / sizeof(SDrawVertex));
        if (!out.empty()) std::memcpy(out.data(), frame.vertices.data(), out.size() * sizeof(SDrawVertex));
        return out;
    }
    // The four floats at a byte offset of a draw's uniforms.
    static std::vector<float> UniformFloats(const SRecordedDraw& draw, size_t offset, size_t count) {
        std::vector<float> out(count);
        // The caller keeps offset + count * 4 within the recorded uniform bytes.
        std::memcpy(out.data(), draw.uniforms.data() + offset, count * sizeof(float));
        return out;
    }

private:
    CNullGpuDevice* mDevice = nullptr;
};
