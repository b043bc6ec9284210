/*
 * Stands in for a GPU by keeping what it is given in plain memory. The device makes the resources
 * and the queue; the queue's one command buffer is begun anew per frame and lends out an encoder
 * that writes into the frame in progress. Draws snapshot the bound state, EndEncoding captures the
 * vertices, and Commit moves the frame to the device. The calls must therefore come in that order,
 * after NextCommandBuffer and BeginRenderPass, and the device must outlive its queues.
 */
#include "platform/null/null_gpu.h"

#include <algorithm>
#include <cstring>
#include <optional>

namespace {

class CNullFunction : public IGpuFunction {
public:
    explicit CNullFunction(std::string name) : mName(std::move(name)) {}
    const std::string& GetName() const override { return mName; }

private:
    std::string mName;
};

// Zero-filled at creation and never resized, so the pointer from Contents stays valid as long as
// the buffer lives.
class CNullBuffer : public IGpuBuffer {
public:
    CNullBuffer(size_t length, std::string label) : mBytes(length), mLabel(std::move(label)) {}
    void* Contents() override { return mBytes.data(); }
    size_t GetLength() const override { return mBytes.size(); }
    const std::string& GetLabel() const override { return mLabel; }
    // Nothing to flush: the encoder reads the same bytes the caller writes.
    void DidModifyRange(size_t, size_t) override {}

private:
    std::vector<uint8_t> mBytes;
    std::string mLabel;
};

class CNullPipeline : public IGpuPipelineState {
public:
    explicit CNullPipeline(const SGpuPipelineDesc& desc) : mDesc(desc) {}
    const SGpuPipelineDesc& GetDesc() const override { return mDesc; }

private:
    SGpuPipelineDesc mDesc;
};

class CNullDepthStencil : public IGpuDepthStencilState {
public:
    explicit CNullDepthStencil(const SGpuDepthStencilDesc& desc) : mDesc(desc) {}
    const SGpuDepthStencilDesc& GetDesc() const override { return mDesc; }

private:
    SGpuDepthStencilDesc mDesc;
};

// Bindings last from draw to draw until set again. Bound objects are not owned: states and uniform
// buffers must live until the draws that use them, the vertex buffer until EndEncoding.
class CNullEncoder : public IGpuRenderEncoder {
public:
    CNullEncoder(SRecordedFrame* frame, bool countOnly) : mFrame(frame), mCountOnly(countOnly) {}
    void SetLabel(const std::string& label) override { mFrame->encoderLabel = label; }
    void SetFrontFacingCounterClockwise() override { mFrame->frontFacingCounterClockwise = true; }
    void SetCullModeNone() override { mFrame->cullNone = true; }
    void SetVertexBuffer(IGpuBuffer* buffer, size_t offset, uint32_t index) override {
        if (index == 0) mVertices = buffer;
        if (index == 1) {
            mUniforms = buffer;
            mUniformOffset = offset;
        }
    }
    void SetFragmentBuffer(IGpuBuffer*, size_t, uint32_t) override {}
    void SetRenderPipelineState(const IGpuPipelineState* state) override { mPipeline = state; }
    void SetDepthStencilState(const IGpuDepthStencilState* state) override { mDepth = state; }
    void SetScissorRect(const SGpuScissorRect& rect) override { mScissor = rect; }
    void SetFragmentTexture(GpuTextureHandle texture, uint32_t index) override {
        if (index == 0) mTexture = texture;
    }
    void DrawIndexedPrimitives(EGpuPrimitive primitive, uint32_t indexCount, IGpuBuffer* indexBuffer,
                               size_t indexByteOffset) override {
        // Counted in countOnly mode too, which skips all the copying below.
        ++mFrame->drawCount;
        if (mCountOnly) return;
        SRecordedDraw draw;
        // Copied by value, so a recorded draw can be inspected after the state objects are gone.
        if (mPipeline) draw.pipeline = mPipeline->GetDesc();
        if (mDepth) draw.depthStencil = mDepth->GetDesc();
        draw.scissor = mScissor;
        draw.texture = mTexture;
        draw.uniformBuffer = mUniforms;
        if (mUniforms) {
            const auto* bytes = static_cast<const uint8_t*>(mUniforms->Contents()) + mUniformOffset;
            // Copies from the bound offset to the end of the buffer, so later writes do not alter
            // this draw. A 256-byte buffer bound at 192 gives 64 bytes.
            draw.uniforms.assign(bytes, bytes + (mUniforms->GetLength() - mUniformOffset));
        }
        draw.primitive = primitive;
        draw.indexCount = indexCount;
        draw.indexByteOffset = indexByteOffset;
        // Indices take two bytes each: 6 of them from byte 12 end at 24. If the buffer is absent
        // or shorter, the draw is still recorded, with its indexCount but no indices.
        const size_t end = indexByteOffset + size_t{indexCount} * 2;
        if (indexBuffer && end <= indexBuffer->GetLength()) {
            draw.indices.resize(indexCount);
            std::memcpy(draw.indices.data(), static_cast<const uint8_t*>(indexBuffer->Contents()) + indexByteOffset,
                        size_t{indexCount} * 2);
            // 0xFFFF stays in the recorded indices but is not taken as a vertex; otherwise it
            // would stretch the capture to 65536 vertices.
            for (uint16_t i : draw.indices)
                if (i != 0xFFFF) mHighestVertex = std::max<int64_t>(mHighestVertex, i);
        }
        mFrame->draws.push_back(std::move(draw));
    }
    void EndEncoding() override {
        if (mCountOnly || !mVertices || mHighestVertex < 0 || mFrame->draws.empty()) return;
        const uint32_t stride = mFrame->draws.front().pipeline.vertexDescriptor.stride;
        // The highest index is taken over all draws of the pass, the stride from the first draw.
        // Index 3 with a stride of 20 copies 80 bytes, or fewer if the buffer is shorter.
        const size_t bytes = std::min(mVertices->GetLength(), size_t(mHighestVertex + 1) * stride);
        const auto* data = static_cast<const uint8_t*>(mVertices->Contents());
        mFrame->vertices.assign(data, data + bytes);
    }

private:
    SRecordedFrame* mFrame;
    bool mCountOnly;
    IGpuBuffer* mVertices = nullptr;
    IGpuBuffer* mUniforms = nullptr;
    size_t mUniformOffset = 0;
    const IGpuPipelineState* mPipeline = nullptr;
    const IGpuDepthStencilState* mDepth = nullptr;
    SGpuScissorRect mScissor;
    GpuTextureHandle mTexture = kInvalidGpuTexture;
    int64_t mHighestVertex = -1;
};

// One per queue, begun again for every frame; its handler list keeps its room.
class CNullCommandBuffer : public IGpuCommandBuffer {
public:
    explicit CNullCommandBuffer(CNullGpuDevice* device) : mDevice(device) {}
    void Begin(const std::string& label) {
        mFrame = SRecordedFrame{};
        mFrame.commandLabel = label;
        // The old encoder carries the last frame's bindings, so it goes with that frame.
        mEncoder.reset();
        mHandlers.clear();  // a frame never committed never completes
    }
    void AddCompletedHandler(std::function<void()> handler) override { mHandlers.push_back(std::move(handler)); }
    IGpuRenderEncoder* BeginRenderPass(const SGpuRenderPass& pass) override {
        // Callers must check for null. The frame can still be committed, and is then recorded with
        // encoded false.
        if (!mDevice->hasDrawable) return nullptr;
        mFrame.encoded = true;
        std::copy(pass.clearColor, pass.clearColor + 4, mFrame.clearColor);
        mFrame.clearDepth = pass.clearDepth;
        mEncoder.emplace(&mFrame, mDevice->countOnly);
        return &*mEncoder;
    }
    void PresentDrawable() override { mFrame.presented = true; }
    // The recording device finishes every command buffer at once.
    void Commit() override {
        // Recorded before the handlers run, so a handler already finds the frame in the device's
        // list. mFrame is moved from here, and Begin gives it a fresh value.
        mDevice->RecordFrame(std::move(mFrame));
        for (auto& handler : mHandlers) handler();
        mHandlers.clear();
    }

private:
    CNullGpuDevice* mDevice;
    SRecordedFrame mFrame;
    std::optional<CNullEncoder> mEncoder;
    std::vector<std::function<void()>> mHandlers;
};

class CNullCommandQueue : public IGpuCommandQueue {
public:
    explicit CNullCommandQueue(CNullGpuDevice* device) : mCommands(device) {}
    IGpuCommandBuffer* NextCommandBuffer(const std::string& label) override {
        // The same object is returned each time, so commit one frame before asking for the next:
        // Begin discards what was not committed.
        mCommands.Begin(label);
        return &mCommands;
    }

private:
    CNullCommandBuffer mCommands;
};

}  // namespace

CNullGpuDevice::CNullGpuDevice(uint32_t drawableWidth, uint32_t drawableHeight)
    : mDrawableWidth(drawableWidth), mDrawableHeight(drawableHeight) {}
CNullGpuDevice::~CNullGpuDevice() = default;

std::unique_ptr<IGpuFunction> CNullGpuDevice::NewFunction(const std::string& name) {
    if (failFunctions || (name != "vertexShader" && name != "fragmentShader")) return nullptr;
    return std::make_unique<CNullFunction>(name);
}

std::unique_ptr<IGpuBuffer> CNullGpuDevice::NewBuffer(size_t length, const std::string& label) {
    ++buffersMade;
    return std::make_unique<CNullBuffer>(length, label);
}

std::unique_ptr<IGpuCommandQueue> CNullGpuDevice::NewCommandQueue() {
    return std::make_unique<CNullCommandQueue>(this);
}

std::unique_ptr<IGpuPipelineState> CNullGpuDevice::NewRenderPipelineState(const SGpuPipelineDesc& desc) {
    // Refused before the counter, so pipelinesMade counts only pipelines that exist.
    if (failPipelines || !desc.vertexFunction || !desc.fragmentFunction) return nullptr;
    ++pipelinesMade;
    return std::make_unique<CNullPipeline>(desc);
}

std::unique_ptr<IGpuDepthStencilState> CNullGpuDevice::NewDepthStencilState(const SGpuDepthStencilDesc& desc) {
    ++depthStatesMade;
    return std::make_unique<CNullDepthStencil>(desc);
}

GpuTextureHandle CNullGpuDevice::NewTexture(EGpuPixelFormat format, uint32_t width, uint32_t height, const void* bytes,
                                            uint32_t bytesPerRow) {
    if (failTextures || width == 0 || height == 0) return kInvalidGpuTexture;
    const uint32_t bpp = format == EGpuPixelFormat::kA8Unorm ? 1 : 4;
    SRecordedTexture texture{format, width, height, std::vector<uint8_t>(size_t{width} * height * bpp)};
    if (bytes) {
        // Copied row by row because source rows may be padded: 3 pixels of 4 bytes take 12 here
        // even if bytesPerRow is 16. Without bytes the texture stays zeroed.
        for (uint32_t row = 0; row < height; ++row)
            std::memcpy(texture.pixels.data() + size_t{row} * width * bpp,
                        static_cast<const uint8_t*>(bytes) + size_t{row} * bytesPerRow, size_t{width} * bpp);
    }
    // Handles count up and are not handed out again after a release, so one kept in an old frame
    // does not come to name a newer texture.
    const GpuTextureHandle handle = mNextTexture++;
    textures.emplace(handle, std::move(texture));
    return handle;
}

void CNullGpuDevice::ReplaceTextureRegion(GpuTextureHandle handle, uint32_t x, uint32_t y, uint32_t width,
                                          uint32_t height, const void* bytes, uint32_t bytesPerRow) {
    auto it = textures.find(handle);
    if (it == textures.end() || !bytes) return;
    SRecordedTexture& texture = it->second;
    // Such a region is dropped whole, not clipped: x 6 with width 4 in a texture 8 wide changes
    // nothing.
    if (x + width > texture.width || y + height > texture.height) return;
    const uint32_t bpp = texture.format == EGpuPixelFormat::kA8Unorm ? 1 : 4;
    // In a texture 8 wide with 4 bytes per pixel, x 2 and y 1 start at byte (1 * 8 + 2) * 4 = 40.
    for (uint32_t row = 0; row < height; ++row)
        std::memcpy(texture.pixels.data() + (size_t{y + row} * texture.width + x) * bpp,
                    static_cast<const uint8_t*>(bytes) + size_t{row} * bytesPerRow, size_t{width} * bpp);
}

void CNullGpuDevice::ReleaseTexture(GpuTextureHandle texture) { textures.erase(texture); }

// No pixels are drawn, so there is nothing to read back, and the outputs are left untouched.
bool CNullGpuDevice::ReadLastFrame(std::vector<uint8_t>*, uint32_t*, uint32_t*) { return false; }

void CNullGpuDevice::RecordFrame(SRecordedFrame frame) {
    frames.push_back(std::move(frame));
    // Drops at most the one oldest frame per call. The erase shifts the others, so references into
    // frames do not survive it.
    if (frames.size() > frameLimit) frames.erase(frames.begin());
}

std::unique_ptr<CNullGpuDevice> CreateNullGpuDevice(uint32_t drawableWidth, uint32_t drawableHeight) {
    return std::make_unique<CNullGpuDevice>(drawableWidth, drawableHeight);
}
