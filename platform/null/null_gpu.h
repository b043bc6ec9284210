// A GPU device that draws nothing and records every submitted frame (state, vertices,
// indices, uniforms of each draw) so tests can check exactly what the renderer sent.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/gpu.h"

struct SRecordedDraw {
    SGpuPipelineDesc pipeline;
    SGpuDepthStencilDesc depthStencil;
    SGpuScissorRect scissor;
    GpuTextureHandle texture = kInvalidGpuTexture;
    const IGpuBuffer* uniformBuffer = nullptr;
    std::vector<uint8_t> uniforms;  // the contents of vertex buffer 1 at draw time
    EGpuPrimitive primitive = EGpuPrimitive::kTriangleStrip;
    uint32_t indexCount = 0;
    size_t indexByteOffset = 0;
    std::vector<uint16_t> indices;  // the indices this draw read
};

struct SRecordedFrame {
    std::string commandLabel;
    std::string encoderLabel;
    bool encoded = false;  // false: committed without a render pass (no drawable)
    bool presented = false;
    float clearColor[4] = {};
    float clearDepth = 0;
    bool frontFacingCounterClockwise = false;
    bool cullNone = false;
    std::vector<SRecordedDraw> draws;
    size_t drawCount = 0;           // draws submitted, recorded or not
    std::vector<uint8_t> vertices;  // vertex buffer 0 up to the highest vertex drawn
};

struct SRecordedTexture {
    EGpuPixelFormat format;
    uint32_t width, height;
    std::vector<uint8_t> pixels;  // tightly packed rows
};

class CNullGpuDevice : public IGpuDevice {
public:
    CNullGpuDevice(uint32_t drawableWidth = 1024, uint32_t drawableHeight = 768);
    ~CNullGpuDevice() override;

    std::unique_ptr<IGpuFunction> NewFunction(const std::string& name) override;
    std::unique_ptr<IGpuBuffer> NewBuffer(size_t length, const std::string& label) override;
    std::unique_ptr<IGpuCommandQueue> NewCommandQueue() override;
    std::unique_ptr<IGpuPipelineState> NewRenderPipelineState(const SGpuPipelineDesc& desc) override;
    std::unique_ptr<IGpuDepthStencilState> NewDepthStencilState(const SGpuDepthStencilDesc& desc) override;
    GpuTextureHandle NewTexture(EGpuPixelFormat format, uint32_t width, uint32_t height, const void* bytes,
                                uint32_t bytesPerRow) override;
    void ReplaceTextureRegion(GpuTextureHandle texture, uint32_t x, uint32_t y, uint32_t width, uint32_t height,
                              const void* bytes, uint32_t bytesPerRow) override;
    void ReleaseTexture(GpuTextureHandle texture) override;
    uint32_t GetDrawableWidth() const override { return mDrawableWidth; }
    uint32_t GetDrawableHeight() const override { return mDrawableHeight; }
    bool ReadLastFrame(std::vector<uint8_t>* rgba, uint32_t* width, uint32_t* height) override;

    // Failure switches for tests.
    bool failFunctions = false;
    bool failTextures = false;
    bool failPipelines = false;
    bool hasDrawable = true;
    // Frames beyond this many are recorded and the oldest forgotten (benchmarks).
    size_t frameLimit = 1000;
    // Draws are only counted (benchmarks that measure the game's own cost).
    bool countOnly = false;

    std::vector<SRecordedFrame> frames;
    std::map<GpuTextureHandle, SRecordedTexture> textures;  // live textures
    int pipelinesMade = 0;
    int depthStatesMade = 0;
    size_t buffersMade = 0;

    void RecordFrame(SRecordedFrame frame);

private:
    uint32_t mDrawableWidth, mDrawableHeight;
    GpuTextureHandle mNextTexture = 1;
};

// The recording device and a pointer to it for the test to inspect; the device is
// installed with SetGpuDevice.
std::unique_ptr<CNullGpuDevice> CreateNullGpuDevice(uint32_t drawableWidth = 1024, uint32_t drawableHeight = 768);
