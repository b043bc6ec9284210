// The one GPU back end: the frame's draw batches, its vertex and index buffers, and the
// render pass that draws them and presents the drawable.
#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "platform/gpu.h"

struct STexture;

// 28 bytes, stored in the vertex buffer unchanged apart from the position transform.
struct SDrawVertex {
    float x, y, z, w;  // the front end gives z = 0, w = 1
    float u, v;
    uint32_t color;  // A<<24 | B<<16 | G<<8 | R, read as four normalised bytes R, G, B, A
};
static_assert(sizeof(SDrawVertex) == 28, "SDrawVertex is 28 bytes");

constexpr uint16_t kPrimitiveTriangleStrip = 1;
constexpr uint16_t kStateBlend = 1 << 0;
constexpr uint16_t kStateWriteRgb = 1 << 1;
constexpr uint16_t kStateWriteAlpha = 1 << 2;
constexpr int kStateTextureModeShift = 3;        // bits 3-6
constexpr int kStateBlendModeShift = 7;          // bits 7-10
constexpr int kStateDepthModeShift = 12;         // bits 12-15
constexpr uint16_t kInitialBatchState = 0x6107;  // blending, RGBA written, texture 0, blend 2, depth 6

constexpr int kTextureModeColor = 0;
constexpr int kTextureModeAlpha = 1;
constexpr int kTextureModeNone = 2;

constexpr int kMaxDrawBatches = 2048;
constexpr int kFramesInFlight = 3;
constexpr uint32_t kFrameVertexCapacity = 0x12000;  // 73,728 vertices of 28 bytes
constexpr uint32_t kFrameIndexCapacity = 0x18000;   // 98,304 16-bit indices
constexpr uint16_t kRestartIndex = 0xFFFF;
constexpr int kMaxTints = 10;
constexpr size_t kUniformBufferBytes = 160;

struct SDrawBatch {
    const STexture* texture = nullptr;  // null: the white default texture
    uint16_t primitive = 0;             // 1 = triangle strips once the first strip is added
    uint16_t state = kInitialBatchState;
    // 32 bits: a frame holds up to 98,304 indices.
    uint32_t indexCount = 0;
    uint32_t firstIndex = 0;
    uint64_t scissor = 0;  // x | y<<16 | w<<32 | h<<48 device pixels; 0 = none
    uint32_t tintSlot = 0;
};

class CRenderer {
public:
    CRenderer() = default;
    ~CRenderer();
    CRenderer(const CRenderer&) = delete;
    CRenderer& operator=(const CRenderer&) = delete;

    bool Init();
    void Shutdown();
    void BeginFrame();
    void EndFrame();
    void SetClearColor(const float color[4], float depth);
    void SetBlendEnabled(bool on);
    void SetBlendMode(int mode);
    void SetDepthMode(int mode);
    void SetScissor(uint16_t x, uint16_t y, uint16_t w, uint16_t h);
    void SetTexture(const STexture* texture, int textureMode);
    void SetTint(const float color[4]);
    void AddVertices(const SDrawVertex* vertices, int count);
    void AddQuad(const SDrawVertex vertices[4]);
    bool CloseBatch();
    void Present();
    const IGpuPipelineState* GetPipelineState(int textureMode, int blendMode, bool writeRgb, bool writeAlpha);

    // For tests and diagnostics.
    int GetCurrentBatchIndex() const { return mCurrentBatch; }
    const SDrawBatch& GetBatch(int index) const { return mBatches[index]; }
    uint32_t GetVertexCount() const { return mVertexCount; }
    uint32_t GetIndexCount() const { return mIndexCount; }
    GpuTextureHandle GetDefaultTexture() const { return mDefaultTexture; }
    size_t GetFreeUniformBufferCount() const;

private:
    SDrawBatch* OpenBatch() { return mCurrentBatch < kMaxDrawBatches ? &mBatches[mCurrentBatch] : nullptr; }
    void ChangeState(uint16_t state, const STexture* texture, uint64_t scissor, uint32_t tintSlot);
    void ResetBatches();

    SDrawBatch mBatches[kMaxDrawBatches];
    int mCurrentBatch = 0;
    SDrawVertex* mVertices = nullptr;
    uint32_t mVertexCount = 0;
    uint16_t* mIndices = nullptr;
    uint32_t mIndexCount = 0;
    GpuTextureHandle mDefaultTexture = kInvalidGpuTexture;
    float mClearColor[4] = {0, 0, 0, 1};
    float mClearDepth = 1.0f;
    bool mFrameOpen = false;
};

// Draws refused since start because the frame's batches or buffers were full (the first is
// reported on stderr once).
uint64_t GetDroppedDrawCount();

CRenderer* GetOrCreateRenderer();
bool IsRendererAvailable();
CRenderer* GetRenderer();
bool BeginRenderFrame();
bool EndRenderFrame();
void ReleaseRenderer();
