// The GPU as the renderer sees it: a device that makes shader functions, buffers,
// pipeline and depth-stencil states and textures; a command queue whose command buffers
// encode one render pass into the drawable and present it. Backends: OpenGL 3.3 core
// (platform/gl/) and a recording device for tests (platform/null/).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using GpuTextureHandle = uint64_t;
constexpr GpuTextureHandle kInvalidGpuTexture = ~0ull;

enum class EGpuPixelFormat : uint8_t { kA8Unorm, kRgba8Unorm };
enum class EGpuVertexFormat : uint8_t { kFloat4, kFloat2, kUChar4Normalized };
enum class EGpuPrimitive : uint8_t { kLine, kTriangleStrip };
enum class EGpuCompare : uint8_t { kLess, kEqual, kLessEqual, kGreater, kNotEqual, kGreaterEqual, kAlways };
enum class EGpuBlendOp : uint8_t { kAdd, kReverseSubtract };
enum class EGpuBlendFactor : uint8_t {
    kOne,
    kSourceAlpha,
    kOneMinusSourceAlpha,
    kDestinationColor,
    kOneMinusDestinationColor,
    kDestinationAlpha,
    kOneMinusDestinationAlpha,
};

struct SGpuVertexAttribute {
    EGpuVertexFormat format;
    uint32_t offset;       // bytes into the vertex
    uint32_t bufferIndex;  // vertex buffer slot the attribute reads
};

struct SGpuVertexDescriptor {
    std::vector<SGpuVertexAttribute> attributes;  // attribute i = shader location i
    uint32_t stride = 0;                          // bytes per vertex, one step per vertex
};

class IGpuFunction {
public:
    virtual ~IGpuFunction() = default;
    virtual const std::string& GetName() const = 0;
};

// Shared storage: the processor writes Contents() and reports the bytes it changed
// before the command buffer that reads them is committed.
class IGpuBuffer {
public:
    virtual ~IGpuBuffer() = default;
    virtual void* Contents() = 0;
    virtual size_t GetLength() const = 0;
    virtual const std::string& GetLabel() const = 0;
    virtual void DidModifyRange(size_t offset, size_t length) = 0;
};

struct SGpuPipelineDesc {
    const IGpuFunction* vertexFunction = nullptr;
    const IGpuFunction* fragmentFunction = nullptr;
    SGpuVertexDescriptor vertexDescriptor;
    uint32_t sampleCount = 1;
    bool writeRgb = true;
    bool writeAlpha = true;
    bool blending = false;
    EGpuBlendFactor sourceFactor = EGpuBlendFactor::kOne;       // colour and alpha
    EGpuBlendFactor destinationFactor = EGpuBlendFactor::kOne;  // colour and alpha
    EGpuBlendOp colorOp = EGpuBlendOp::kAdd;
    EGpuBlendOp alphaOp = EGpuBlendOp::kAdd;
};

class IGpuPipelineState {
public:
    virtual ~IGpuPipelineState() = default;
    virtual const SGpuPipelineDesc& GetDesc() const = 0;
};

struct SGpuDepthStencilDesc {
    EGpuCompare compare = EGpuCompare::kAlways;
    bool depthWrite = true;
};

class IGpuDepthStencilState {
public:
    virtual ~IGpuDepthStencilState() = default;
    virtual const SGpuDepthStencilDesc& GetDesc() const = 0;
};

struct SGpuScissorRect {
    uint32_t x = 0, y = 0, width = 0, height = 0;  // device pixels, origin top left
};

struct SGpuRenderPass {
    float clearColor[4] = {0, 0, 0, 1};  // colour attachment 0, load action clear
    float clearDepth = 1.0f;             // depth attachment, load action clear
};

class IGpuRenderEncoder {
public:
    virtual ~IGpuRenderEncoder() = default;
    virtual void SetLabel(const std::string& label) = 0;
    virtual void SetFrontFacingCounterClockwise() = 0;
    virtual void SetCullModeNone() = 0;
    virtual void SetVertexBuffer(IGpuBuffer* buffer, size_t offset, uint32_t index) = 0;
    virtual void SetFragmentBuffer(IGpuBuffer* buffer, size_t offset, uint32_t index) = 0;
    virtual void SetRenderPipelineState(const IGpuPipelineState* state) = 0;
    virtual void SetDepthStencilState(const IGpuDepthStencilState* state) = 0;
    virtual void SetScissorRect(const SGpuScissorRect& rect) = 0;
    virtual void SetFragmentTexture(GpuTextureHandle texture, uint32_t index) = 0;
    // 16-bit indices read from indexBuffer at indexByteOffset; 0xFFFF restarts a strip.
    virtual void DrawIndexedPrimitives(EGpuPrimitive primitive, uint32_t indexCount, IGpuBuffer* indexBuffer,
                                       size_t indexByteOffset) = 0;
    virtual void EndEncoding() = 0;
};

class IGpuCommandBuffer {
public:
    virtual ~IGpuCommandBuffer() = default;
    // Runs once the GPU has finished this command buffer (possibly on another thread).
    virtual void AddCompletedHandler(std::function<void()> handler) = 0;
    // The encoder of one pass into the current drawable; null when there is no drawable.
    // The encoder lives until the command buffer is committed.
    virtual IGpuRenderEncoder* BeginRenderPass(const SGpuRenderPass& pass) = 0;
    virtual void PresentDrawable() = 0;
    virtual void Commit() = 0;
};

class IGpuCommandQueue {
public:
    virtual ~IGpuCommandQueue() = default;
    // The queue's command buffer for the next frame: one object, handed out again once the
    // last frame's was committed, so a frame makes none. Null when there is none.
    virtual IGpuCommandBuffer* NextCommandBuffer(const std::string& label) = 0;
};

class IGpuDevice {
public:
    virtual ~IGpuDevice() = default;
    // A function of the device's shader library ("vertexShader", "fragmentShader"); null
    // when the library has none of that name or it cannot be compiled.
    virtual std::unique_ptr<IGpuFunction> NewFunction(const std::string& name) = 0;
    virtual std::unique_ptr<IGpuBuffer> NewBuffer(size_t length, const std::string& label) = 0;
    virtual std::unique_ptr<IGpuCommandQueue> NewCommandQueue() = 0;
    virtual std::unique_ptr<IGpuPipelineState> NewRenderPipelineState(const SGpuPipelineDesc& desc) = 0;
    virtual std::unique_ptr<IGpuDepthStencilState> NewDepthStencilState(const SGpuDepthStencilDesc& desc) = 0;

    // Textures of w x h pixels filled from bytes (bytesPerRow apart); kInvalidGpuTexture
    // when the texture cannot be made.
    virtual GpuTextureHandle NewTexture(EGpuPixelFormat format, uint32_t width, uint32_t height, const void* bytes,
                                        uint32_t bytesPerRow) = 0;
    // Replaces the region (x, y, w, h) of mip level 0.
    virtual void ReplaceTextureRegion(GpuTextureHandle texture, uint32_t x, uint32_t y, uint32_t width, uint32_t height,
                                      const void* bytes, uint32_t bytesPerRow) = 0;
    virtual void ReleaseTexture(GpuTextureHandle texture) = 0;

    // Size of the drawable in device pixels.
    virtual uint32_t GetDrawableWidth() const = 0;
    virtual uint32_t GetDrawableHeight() const = 0;
    // The last presented frame as RGBA rows top to bottom; false when the backend cannot
    // read it back.
    virtual bool ReadLastFrame(std::vector<uint8_t>* rgba, uint32_t* width, uint32_t* height) = 0;
};

// The device the renderer uses; installed by the app once its window and GL context
// exist, by tests with the recording device. Null until installed.
void SetGpuDevice(std::unique_ptr<IGpuDevice> device);
IGpuDevice* GetGpuDevice();
