/*
 * Collects a frame's quads into shared vertex and index buffers, split into batches of equal
 * state, and encodes them as GPU draws when the frame ends. BeginFrame waits for a free frame slot
 * and opens that slot's buffers; the state setters and AddVertices fill batches; EndFrame presents
 * them and closes the frame. GPU objects live in one global record, so only one CRenderer can be
 * in use at a time. Completion handlers touch nothing of it but the frame slots, which are counted
 * separately and can outlive the renderer.
 */
#include "render/renderer.h"

#include <atomic>
#include <cstdio>
#include <cstring>
#include <semaphore>
#include <vector>

#include "render/matrix_stack.h"
#include "render/screen_size.h"
#include "render/texture.h"

namespace {

// Draws that did not fit the frame's batches or buffers, since start; the first one is
// reported once, so a screen that overflows never loses its last layers silently.
uint64_t gDroppedDraws = 0;

// Counts refused AddVertices calls, not vertices. The old value is tested, so only the first
// refusal prints.
void NoteDroppedDraw() {
    if (gDroppedDraws++ == 0)
        std::fprintf(stderr,
                     "lumbrevale: a frame held more than the renderer's %d batches or %u vertices; "
                     "what did not fit was not drawn\n",
                     kMaxDrawBatches, kFrameVertexCapacity);
}

constexpr uint32_t kDefaultTextureSide = 32;
// Every frame in flight can use one uniform buffer per batch, so the pool serves a full
// frame however busy the two frames before it were.
constexpr size_t kUniformPoolSize = size_t{kFramesInFlight} * kMaxDrawBatches;
// Selects a row of kBlendModes with blending off, so all batches with blending disabled share
// pipelines whatever mode their state still holds.
constexpr int kBlendModeOff = 11;

// The frame slots and who still holds them: the renderer while it runs and every committed
// frame the device has not finished. The last to let go deletes them, so a device that
// finishes frames after the renderer shut down (on any thread) still finds them. A
// completion handler keeps only the pointer, which std::function holds without allocating.
struct SFrameSlots {
    // Counts free slots. Each release must match one acquire, as the count may not exceed
    // kFramesInFlight.
    std::counting_semaphore<kFramesInFlight> semaphore{kFramesInFlight};
    // Starts at 1 for the renderer's own hold, which Shutdown gives up.
    std::atomic<int> holders{1};
    // The object may be gone when this returns, so a holder must not touch it afterwards.
    void Drop() {
        if (holders.fetch_sub(1, std::memory_order_acq_rel) == 1) delete this;
    }
};

// The arrays with kFramesInFlight entries are indexed by frameIndex, which keeps the CPU from
// writing buffers that an unfinished frame still reads.
struct SRendererGpu {
    SFrameSlots* frameSlots = nullptr;
    SGpuVertexDescriptor vertexDescriptor;
    std::unique_ptr<IGpuFunction> vertexFunction;
    std::unique_ptr<IGpuFunction> fragmentFunction;
    std::unique_ptr<IGpuBuffer> vertexBuffers[kFramesInFlight];
    std::unique_ptr<IGpuBuffer> indexBuffers[kFramesInFlight];
    std::unique_ptr<IGpuBuffer> fragmentBuffers[kFramesInFlight];
    std::vector<std::unique_ptr<IGpuBuffer>> uniformBuffers;  // owns the whole pool
    // Plain pointers into uniformBuffers. A buffer is either here or in the used list of one frame
    // slot.
    std::vector<IGpuBuffer*> freeUniforms;
    std::vector<IGpuBuffer*> usedUniforms[kFramesInFlight];
    std::unique_ptr<IGpuCommandQueue> commandQueue;
    int frameIndex = 0;
    std::map<uint32_t, std::unique_ptr<IGpuPipelineState>> pipelines;
    std::map<uint8_t, std::unique_ptr<IGpuDepthStencilState>> depthStates;
    float tints[kMaxTints][4] = {};
    int tintCount = 0;
    uint32_t lastUniformTint = 0;
    int lastUniformTextureMode = 0;
};
SRendererGpu gGpu;

std::unique_ptr<CRenderer> gRenderer;

struct SBlendRow {
    bool blending;
    EGpuBlendFactor source, destination;
    EGpuBlendOp colorOp;
};
// Indexed by the four-bit blend mode. Mode 1 is the usual source x alpha + destination x (1 -
// alpha); mode 3 subtracts the source from the destination. Modes 11, 13, 14 and 15 don't blend.
const SBlendRow kBlendModes[16] = {
    {true, EGpuBlendFactor::kSourceAlpha, EGpuBlendFactor::kOne, EGpuBlendOp::kAdd},
    {true, EGpuBlendFactor::kSourceAlpha, EGpuBlendFactor::kOneMinusSourceAlpha, EGpuBlendOp::kAdd},
    {true, EGpuBlendFactor::kOne, EGpuBlendFactor::kOneMinusSourceAlpha, EGpuBlendOp::kAdd},
    {true, EGpuBlendFactor::kSourceAlpha, EGpuBlendFactor::kOne, EGpuBlendOp::kReverseSubtract},
    {true, EGpuBlendFactor::kOneMinusDestinationColor, EGpuBlendFactor::kOneMinusSourceAlpha, EGpuBlendOp::kAdd},
    {true, EGpuBlendFactor::kDestinationColor, EGpuBlendFactor::kOneMinusSourceAlpha, EGpuBlendOp::kAdd},
    {true, EGpuBlendFactor::kOne, EGpuBlendFactor::kOne, EGpuBlendOp::kAdd},
    {true, EGpuBlendFactor::kOne, EGpuBlendFactor::kDestinationAlpha, EGpuBlendOp::kAdd},
    {true, EGpuBlendFactor::kOneMinusSourceAlpha, EGpuBlendFactor::kOne, EGpuBlendOp::kAdd},
    {true, EGpuBlendFactor::kDestinationAlpha, EGpuBlendFactor::kDestinationAlpha, EGpuBlendOp::kAdd},
    {true, EGpuBlendFactor::kDestinationColor, EGpuBlendFactor::kDestinationAlpha, EGpuBlendOp::kAdd},
    {false, EGpuBlendFactor::kOne, EGpuBlendFactor::kOne, EGpuBlendOp::kAdd},
    {true, EGpuBlendFactor::kDestinationAlpha, EGpuBlendFactor::kOneMinusDestinationAlpha, EGpuBlendOp::kAdd},
    {false, EGpuBlendFactor::kOne, EGpuBlendFactor::kOne, EGpuBlendOp::kAdd},
    {false, EGpuBlendFactor::kOne, EGpuBlendFactor::kOne, EGpuBlendOp::kAdd},
    {false, EGpuBlendFactor::kOne, EGpuBlendFactor::kOne, EGpuBlendOp::kAdd},
};

const EGpuCompare kDepthCompares[7] = {EGpuCompare::kLess,    EGpuCompare::kEqual,    EGpuCompare::kLessEqual,
                                       EGpuCompare::kGreater, EGpuCompare::kNotEqual, EGpuCompare::kGreaterEqual,
                                       EGpuCompare::kAlways};

int TextureModeOf(uint16_t state) { return (state >> kStateTextureModeShift) & 0xF; }
int BlendModeOf(uint16_t state) { return (state >> kStateBlendModeShift) & 0xF; }

// Replaces one four-bit field and leaves the others alone. Larger values are cut to four bits: 18
// is stored as 2.
uint16_t WithField(uint16_t state, int shift, int value) {
    return static_cast<uint16_t>((state & ~(0xF << shift)) | ((value & 0xF) << shift));
}

void TransformPosition(const SMatrix4& m, SDrawVertex* v) {
    // The old coordinates are copied first because the vertex is overwritten in place and every
    // output needs all four.
    const float x = v->x, y = v->y, z = v->z, w = v->w;
    v->x = m.m[0] * x + m.m[4] * y + m.m[8] * z + m.m[12] * w;
    v->y = m.m[1] * x + m.m[5] * y + m.m[9] * z + m.m[13] * w;
    v->z = m.m[2] * x + m.m[6] * y + m.m[10] * z + m.m[14] * w;
    v->w = m.m[3] * x + m.m[7] * y + m.m[11] * z + m.m[15] * w;
}

}  // namespace

CRenderer::~CRenderer() { Shutdown(); }

// Builds everything afresh after a Shutdown. A false return can leave part of it built;
// GetOrCreateRenderer then calls Shutdown to clear it.
bool CRenderer::Init() {
    Shutdown();
    gGpu.frameSlots = new SFrameSlots();
    // The offsets must follow the layout of SDrawVertex: four position floats at 0, two texture
    // coordinates at 16 and the packed colour at 24.
    gGpu.vertexDescriptor.attributes = {{EGpuVertexFormat::kFloat4, 0, 0},
                                        {EGpuVertexFormat::kFloat2, 16, 0},
                                        {EGpuVertexFormat::kUChar4Normalized, 24, 0}};
    gGpu.vertexDescriptor.stride = sizeof(SDrawVertex);

    IGpuDevice* device = GetGpuDevice();
    if (!device) return false;
    gGpu.vertexFunction = device->NewFunction("vertexShader");
    gGpu.fragmentFunction = device->NewFunction("fragmentShader");
    // Without both shader functions no batch could ever be drawn.
    if (!gGpu.vertexFunction || !gGpu.fragmentFunction) return false;

    for (int i = 0; i < kFramesInFlight; ++i) {
        gGpu.vertexBuffers[i] = device->NewBuffer(kFrameVertexCapacity * sizeof(SDrawVertex), "s_aVertices");
        gGpu.indexBuffers[i] = device->NewBuffer(kFrameIndexCapacity * sizeof(uint16_t), "s_aIndices");
        gGpu.fragmentBuffers[i] = device->NewBuffer(1, "FragmentBuffer");
        if (!gGpu.vertexBuffers[i] || !gGpu.indexBuffers[i] || !gGpu.fragmentBuffers[i]) return false;
    }
    gGpu.uniformBuffers.reserve(kUniformPoolSize);
    gGpu.freeUniforms.reserve(kUniformPoolSize);
    for (size_t i = 0; i < kUniformPoolSize; ++i) {
        std::unique_ptr<IGpuBuffer> buffer = device->NewBuffer(kUniformBufferBytes, "VB");
        // A missing buffer only makes the pool smaller; Present leaves out batches for which no
        // buffer remains.
        if (!buffer) continue;
        gGpu.freeUniforms.push_back(buffer.get());
        gGpu.uniformBuffers.push_back(std::move(buffer));
    }
    gGpu.commandQueue = device->NewCommandQueue();
    if (!gGpu.commandQueue) return false;

    // Untextured batches are drawn with this all-white texture.
    std::vector<uint8_t> white(kDefaultTextureSide * kDefaultTextureSide, 255);
    mDefaultTexture = CreateMetalAlphaTexture(kDefaultTextureSide, kDefaultTextureSide, white.data());
    ResetBatches();
    return mDefaultTexture != kInvalidGpuTexture;
}

// Can run repeatedly, as the destructor and Init rely on: each step leaves null or empty behind,
// and the slots are dropped only while the pointer is set. Frames still on the GPU keep the slots
// alive through their own hold.
void CRenderer::Shutdown() {
    if (gGpu.frameSlots) gGpu.frameSlots->Drop();
    gGpu.frameSlots = nullptr;
    gGpu.vertexDescriptor = {};
    gGpu.vertexFunction.reset();
    gGpu.fragmentFunction.reset();
    for (int i = 0; i < kFramesInFlight; ++i) {
        gGpu.vertexBuffers[i].reset();
        gGpu.indexBuffers[i].reset();
        gGpu.fragmentBuffers[i].reset();
        gGpu.usedUniforms[i].clear();
    }
    gGpu.freeUniforms.clear();
    gGpu.uniformBuffers.clear();
    gGpu.commandQueue.reset();
    gGpu.pipelines.clear();
    gGpu.depthStates.clear();
    ReleaseMetalTexture(mDefaultTexture);
    mDefaultTexture = kInvalidGpuTexture;
    gGpu.frameIndex = 0;
    gGpu.tintCount = 0;
    mFrameOpen = false;
    ResetBatches();
}

// Clearing the buffer pointers is what makes AddVertices ignore vertices outside a frame.
// BeginFrame does not reset batch 0 itself and relies on this having run.
void CRenderer::ResetBatches() {
    mBatches[0] = SDrawBatch{};
    mCurrentBatch = 0;
    mVertices = nullptr;
    mIndices = nullptr;
    mVertexCount = 0;
    mIndexCount = 0;
}

void CRenderer::BeginFrame() {
    // A second BeginFrame without EndFrame keeps the open frame rather than taking
    // another slot, which would block for good once all three are taken.
    if (mFrameOpen || !gGpu.frameSlots) return;
    // Blocks while kFramesInFlight frames are unfinished. Only after that may the next slot's
    // buffers be written; with frames completing in order, the one that last used them is done.
    gGpu.frameSlots->semaphore.acquire();
    mFrameOpen = true;
    gGpu.frameIndex = (gGpu.frameIndex + 1) % kFramesInFlight;
    mCurrentBatch = 0;
    mVertices = static_cast<SDrawVertex*>(gGpu.vertexBuffers[gGpu.frameIndex]->Contents());
    mIndices = static_cast<uint16_t*>(gGpu.indexBuffers[gGpu.frameIndex]->Contents());
    mVertexCount = 0;
    mIndexCount = 0;
    gGpu.tintCount = 0;
    const float white[4] = {1, 1, 1, 1};
    // With the table just emptied, white takes slot 0, the slot that SetTint and Present fall back
    // to.
    SetTint(white);
}

void CRenderer::EndFrame() {
    if (!mFrameOpen) return;
    // Present needs the open flag and the batches, so both are cleared only after it.
    Present();
    mFrameOpen = false;
    ResetBatches();
}

void CRenderer::SetClearColor(const float color[4], float depth) {
    std::memcpy(mClearColor, color, sizeof(mClearColor));
    mClearDepth = depth;
}

// All setters end here. An unchanged state keeps the batch, so consecutive draws merge, and an
// empty batch is rewritten in place. After drawing with texture A, selecting B and then A again
// without a draw between leaves two batches, both with A. When the batches have run out, the
// change is lost.
void CRenderer::ChangeState(uint16_t state, const STexture* texture, uint64_t scissor, uint32_t tintSlot) {
    SDrawBatch* batch = OpenBatch();
    if (!batch) return;
    if (batch->state == state && batch->texture == texture && batch->scissor == scissor && batch->tintSlot == tintSlot)
        return;
    if (batch->indexCount > 0) {
        CloseBatch();
        batch = OpenBatch();
        if (!batch) return;
    }
    batch->state = state;
    // Only the pointer is kept, and Present reads the record through it, so a texture must stay
    // alive until the frame has ended.
    batch->texture = texture;
    batch->scissor = scissor;
    batch->tintSlot = tintSlot;
}

void CRenderer::SetBlendEnabled(bool on) {
    const SDrawBatch* b = OpenBatch();
    if (!b) return;
    // The blend mode bits are left as they are, so switching blending on again brings back the
    // earlier mode.
    const uint16_t state = on ? (b->state | kStateBlend) : (b->state & ~kStateBlend);
    ChangeState(state, b->texture, b->scissor, b->tintSlot);
}

void CRenderer::SetBlendMode(int mode) {
    const SDrawBatch* b = OpenBatch();
    if (b) ChangeState(WithField(b->state, kStateBlendModeShift, mode), b->texture, b->scissor, b->tintSlot);
}

void CRenderer::SetDepthMode(int mode) {
    const SDrawBatch* b = OpenBatch();
    if (b) ChangeState(WithField(b->state, kStateDepthModeShift, mode), b->texture, b->scissor, b->tintSlot);
}

void CRenderer::SetScissor(uint16_t x, uint16_t y, uint16_t w, uint16_t h) {
    const SDrawBatch* b = OpenBatch();
    if (!b) return;
    // Packs x into the lowest 16 bits, then y, w and h: (1, 2, 3, 4) becomes 0x0004000300020001.
    // The value 0 stands for the whole device area.
    const uint64_t scissor = uint64_t{x} | uint64_t{y} << 16 | uint64_t{w} << 32 | uint64_t{h} << 48;
    ChangeState(b->state, b->texture, scissor, b->tintSlot);
}

void CRenderer::SetTexture(const STexture* texture, int textureMode) {
    const SDrawBatch* b = OpenBatch();
    if (!b) return;
    // Without a texture the requested mode is ignored, so untextured draws don't split batches
    // over it.
    const int mode = texture ? textureMode : kTextureModeNone;
    ChangeState(WithField(b->state, kStateTextureModeShift, mode), texture, b->scissor, b->tintSlot);
}

// An equal colour reuses its slot, which lets batches merge. When kMaxTints colours are taken, a
// new one gets slot 0, the frame's white.
void CRenderer::SetTint(const float color[4]) {
    uint32_t slot = 0;
    bool found = false;
    for (int i = 0; i < gGpu.tintCount && !found; ++i) {
        if (gGpu.tints[i][0] == color[0] && gGpu.tints[i][1] == color[1] && gGpu.tints[i][2] == color[2] &&
            gGpu.tints[i][3] == color[3]) {
            slot = static_cast<uint32_t>(i);
            found = true;
        }
    }
    if (!found && gGpu.tintCount < kMaxTints) {
        std::memcpy(gGpu.tints[gGpu.tintCount], color, sizeof(float) * 4);
        slot = static_cast<uint32_t>(gGpu.tintCount++);
    }
    const SDrawBatch* b = OpenBatch();
    if (b) ChangeState(b->state, b->texture, b->scissor, slot);
}

// Appends one triangle strip to the frame's buffers, joined to the batch's earlier strips by a
// restart index. It is added whole or not at all. Calls outside a frame are ignored and not
// counted as dropped.
void CRenderer::AddVertices(const SDrawVertex* vertices, int count) {
    if (!mVertices || !mIndices || !vertices || count <= 0) return;
    SDrawBatch* batch = OpenBatch();
    if (!batch) {
        NoteDroppedDraw();
        return;
    }
    if (batch->indexCount > 0 && batch->primitive != kPrimitiveTriangleStrip) {
        batch = CloseBatch() ? OpenBatch() : nullptr;
        if (!batch) {
            NoteDroppedDraw();
            return;
        }
    }
    const uint32_t n = static_cast<uint32_t>(count);
    // A strip that follows another in its batch needs one more index for the restart: two quads
    // take 4 + 1 + 4 = 9 indices but 8 vertices.
    const uint32_t indicesNeeded = n + (batch->indexCount > 0 ? 1 : 0);
    // Vertex numbers are 16-bit indices and 0xFFFF restarts a strip, so vertices from
    // number 0xFFFF on cannot be drawn: such strips are dropped like those that overflow.
    if (mIndexCount + indicesNeeded > kFrameIndexCapacity || mVertexCount + n > kFrameVertexCapacity ||
        mVertexCount + n > kRestartIndex) {
        NoteDroppedDraw();
        return;
    }

    if (batch->indexCount > 0) mIndices[mIndexCount++] = kRestartIndex;
    batch->primitive = kPrimitiveTriangleStrip;
    // The modelview matrix is applied here on the CPU, so quads drawn under different matrices can
    // share a batch.
    const SMatrix4& modelview = GetStackMatrix(EMatrixMode::kModelview);
    SDrawVertex* out = mVertices + mVertexCount;
    std::memcpy(out, vertices, n * sizeof(SDrawVertex));
    if (!IsIdentityMatrix(modelview))
        for (uint32_t i = 0; i < n; ++i) TransformPosition(modelview, &out[i]);
    // Vertex numbers run through the whole frame, not per batch, so every draw can use the same
    // vertex buffer binding at offset 0.
    for (uint32_t i = 0; i < n; ++i) mIndices[mIndexCount++] = static_cast<uint16_t>(mVertexCount++);
    batch->indexCount += indicesNeeded;
}

void CRenderer::AddQuad(const SDrawVertex vertices[4]) { AddVertices(vertices, 4); }

// Starts the next batch with a copy of the current state; an empty batch is simply kept. After the
// last batch mCurrentBatch rests at kMaxDrawBatches, which marks the frame as full, and false is
// returned.
bool CRenderer::CloseBatch() {
    SDrawBatch* batch = OpenBatch();
    if (!batch) return false;
    if (batch->indexCount == 0) return true;
    ++mCurrentBatch;
    if (mCurrentBatch >= kMaxDrawBatches) return false;
    SDrawBatch& next = mBatches[mCurrentBatch];
    next = *batch;
    // Batches lie one after another in the index buffer: if the first holds 9 indices, the second
    // starts at index 9, which is byte 18 in Present.
    next.firstIndex = batch->firstIndex + batch->indexCount;
    next.indexCount = 0;
    return true;
}

uint64_t GetDroppedDrawCount() { return gDroppedDraws; }

size_t CRenderer::GetFreeUniformBufferCount() const { return gGpu.freeUniforms.size(); }

// Pipelines are built on first use and kept until Shutdown. The key holds the blend mode in bits
// 0-3, the texture mode in bits 4-7 and the write masks above: blend 1, texture mode 2 and both
// writes give 0xFFFF0021.
const IGpuPipelineState* CRenderer::GetPipelineState(int textureMode, int blendMode, bool writeRgb, bool writeAlpha) {
    const uint32_t key = static_cast<uint32_t>(blendMode & 0xF) | static_cast<uint32_t>(textureMode & 0xF) << 4 |
                         (writeRgb ? 0xFF0000u : 0u) | (writeAlpha ? 0xFF000000u : 0u);
    auto it = gGpu.pipelines.find(key);
    if (it != gGpu.pipelines.end()) return it->second.get();
    IGpuDevice* device = GetGpuDevice();
    if (!device) return nullptr;
    const SBlendRow& row = kBlendModes[blendMode & 0xF];
    SGpuPipelineDesc desc;
    desc.vertexFunction = gGpu.vertexFunction.get();
    desc.fragmentFunction = gGpu.fragmentFunction.get();
    desc.vertexDescriptor = gGpu.vertexDescriptor;
    desc.sampleCount = 1;
    desc.writeRgb = writeRgb;
    desc.writeAlpha = writeAlpha;
    desc.blending = row.blending;
    desc.sourceFactor = row.source;
    desc.destinationFactor = row.destination;
    desc.colorOp = row.colorOp;
    // Alpha is added in every mode, even where the colour is subtracted.
    desc.alphaOp = EGpuBlendOp::kAdd;
    std::unique_ptr<IGpuPipelineState> state = device->NewRenderPipelineState(desc);
    if (!state) return nullptr;  // not cached: the next batch asks again
    return gGpu.pipelines.emplace(key, std::move(state)).first->second.get();
}

void CRenderer::Present() {
    // Each presented frame gives back the slot its BeginFrame took; without one there
    // is nothing to present.
    if (!mFrameOpen) return;
    CloseBatch();
    SFrameSlots* slots = gGpu.frameSlots;
    IGpuCommandBuffer* commands = gGpu.commandQueue ? gGpu.commandQueue->NextCommandBuffer("MyCommand") : nullptr;
    if (!commands) {
        // Nothing will complete: give the frame slot back now or the fourth frame waits forever.
        if (slots) slots->semaphore.release();
        return;
    }
    if (slots) {
        // The frame takes its hold before the handler is registered, so the slots exist whenever
        // it runs. Relaxed order is enough because the renderer's own hold keeps the count above
        // zero here.
        slots->holders.fetch_add(1, std::memory_order_relaxed);
        commands->AddCompletedHandler([slots] {
            // The release has to come before Drop, which may delete the semaphore.
            slots->semaphore.release();
            slots->Drop();
        });
    }
    const int frame = gGpu.frameIndex;
    // The uniform buffers this slot used in its previous round return to the pool now, since
    // BeginFrame has waited for a slot to become free.
    std::vector<IGpuBuffer*>& used = gGpu.usedUniforms[frame];
    gGpu.freeUniforms.insert(gGpu.freeUniforms.end(), used.begin(), used.end());
    used.clear();

    SGpuRenderPass pass;
    std::memcpy(pass.clearColor, mClearColor, sizeof(pass.clearColor));
    pass.clearDepth = mClearDepth;
    IGpuRenderEncoder* encoder = commands->BeginRenderPass(pass);
    if (!encoder) {
        // The commit is still needed without an encoder: the completion handler gives the frame
        // slot back.
        commands->Commit();
        return;
    }
    encoder->SetLabel("MyRenderEncoder");
    encoder->SetFrontFacingCounterClockwise();
    encoder->SetCullModeNone();
    IGpuBuffer* vertexBuffer = gGpu.vertexBuffers[frame].get();
    IGpuBuffer* indexBuffer = gGpu.indexBuffers[frame].get();
    // Reports only the part of the buffers written in this frame.
    vertexBuffer->DidModifyRange(0, size_t{mVertexCount} * sizeof(SDrawVertex));
    indexBuffer->DidModifyRange(0, size_t{mIndexCount} * sizeof(uint16_t));
    encoder->SetVertexBuffer(vertexBuffer, 0, 0);
    encoder->SetFragmentBuffer(gGpu.fragmentBuffers[frame].get(), 0, 1);
    // Read once per frame, so the projection on top of the stack at this moment applies to all
    // batches, including those added under an earlier one.
    const SMatrix4 projection = GetStackMatrix(EMatrixMode::kProjection);
    const SMatrix4 identity = IdentityMatrix();

    // The last batch can be empty and is skipped below. In a full frame mCurrentBatch is one past
    // the array, so the count is capped.
    const int batchCount = mCurrentBatch < kMaxDrawBatches ? mCurrentBatch + 1 : kMaxDrawBatches;
    IGpuBuffer* lastUniforms = nullptr;
    for (int i = 0; i < batchCount; ++i) {
        const SDrawBatch& batch = mBatches[i];
        if (batch.indexCount == 0) continue;
        const uint16_t state = batch.state;
        // The initial batch state names mode 0 without a texture; untextured is mode 2.
        const int textureMode = batch.texture ? TextureModeOf(state) : kTextureModeNone;
        const int blendMode = (state & kStateBlend) ? BlendModeOf(state) : kBlendModeOff;
        const IGpuPipelineState* pipeline =
            GetPipelineState(textureMode, blendMode, (state & kStateWriteRgb) != 0, (state & kStateWriteAlpha) != 0);
        if (!pipeline) continue;

        const uint8_t depthKey = static_cast<uint8_t>(state >> 11);
        // Depth states are also made on first use and kept. If one cannot be made, its batch is
        // left out and the rest of the frame is still drawn.
        auto depthIt = gGpu.depthStates.find(depthKey);
        if (depthIt == gGpu.depthStates.end()) {
            // The field can hold 0..15 but the table has seven entries, so the mode wraps: 7
            // selects kLess again and 10 selects kGreater.
            const int depthMode = (state >> kStateDepthModeShift) & 0xF;
            std::unique_ptr<IGpuDepthStencilState> depth =
                GetGpuDevice() ? GetGpuDevice()->NewDepthStencilState({kDepthCompares[depthMode % 7], true}) : nullptr;
            if (!depth) continue;
            depthIt = gGpu.depthStates.emplace(depthKey, std::move(depth)).first;
        }

        IGpuBuffer* uniforms = nullptr;
        // Only the tint and the texture mode vary between uniform blocks within a frame, so
        // neighbouring batches that agree on both share one. The first batch drawn takes its own,
        // as lastUniforms starts null.
        if (lastUniforms && batch.tintSlot == gGpu.lastUniformTint && textureMode == gGpu.lastUniformTextureMode) {
            uniforms = lastUniforms;
        } else {
            if (gGpu.freeUniforms.empty()) continue;
            uniforms = gGpu.freeUniforms.back();
            gGpu.freeUniforms.pop_back();
            used.push_back(uniforms);
            // The block holds the projection at byte 0, the modelview at 64, the tint at 128 and
            // the texture mode vector at 144. The modelview is the identity because AddVertices
            // has already transformed the positions.
            auto* bytes = static_cast<uint8_t*>(uniforms->Contents());
            std::memcpy(bytes, projection.m, 64);
            std::memcpy(bytes + 64, identity.m, 64);
            const uint32_t tint = batch.tintSlot < static_cast<uint32_t>(gGpu.tintCount) ? batch.tintSlot : 0;
            std::memcpy(bytes + 128, gGpu.tints[tint], 16);
            const float modeVector[3][4] = {{0, 0, 0, 0}, {1, 1, 1, 0}, {1, 1, 1, 1}};
            // Mode 2 and every mode above it use the last row.
            std::memcpy(bytes + 144, modeVector[textureMode < 2 ? textureMode : 2], 16);
            uniforms->DidModifyRange(0, kUniformBufferBytes);
            lastUniforms = uniforms;
            gGpu.lastUniformTint = batch.tintSlot;
            gGpu.lastUniformTextureMode = textureMode;
        }

        SGpuScissorRect scissor;
        if (batch.scissor == 0) {
            scissor = {0, 0, GetRenderDeviceWidth(), GetRenderDeviceHeight()};
        } else {
            scissor = {static_cast<uint32_t>(batch.scissor & 0xFFFF),
                       static_cast<uint32_t>(batch.scissor >> 16 & 0xFFFF),
                       static_cast<uint32_t>(batch.scissor >> 32 & 0xFFFF),
                       static_cast<uint32_t>(batch.scissor >> 48 & 0xFFFF)};
            // A scissor of no area lets nothing through.
            if (scissor.width == 0 || scissor.height == 0) continue;
        }
        const GpuTextureHandle texture = batch.texture && batch.texture->gpuTexture != kInvalidGpuTexture
                                             ? batch.texture->gpuTexture
                                             : mDefaultTexture;
        encoder->SetRenderPipelineState(pipeline);
        encoder->SetDepthStencilState(depthIt->second.get());
        encoder->SetScissorRect(scissor);
        encoder->SetVertexBuffer(uniforms, 0, 1);
        encoder->SetFragmentTexture(texture, 0);
        const EGpuPrimitive primitive =
            batch.primitive == kPrimitiveTriangleStrip ? EGpuPrimitive::kTriangleStrip : EGpuPrimitive::kLine;
        encoder->DrawIndexedPrimitives(primitive, batch.indexCount, indexBuffer, size_t{batch.firstIndex} * 2);
    }
    encoder->EndEncoding();
    // Encoding must have ended before this, and the commit comes last, as nothing can be added to
    // the command buffer after it.
    commands->PresentDrawable();
    commands->Commit();
}

// The renderer is stored only after Init succeeds, so a failure is not remembered and the next
// call tries again, for instance once a device is installed.
CRenderer* GetOrCreateRenderer() {
    if (gRenderer) return gRenderer.get();
    auto renderer = std::make_unique<CRenderer>();
    if (!renderer->Init()) {
        renderer->Shutdown();
        return nullptr;
    }
    gRenderer = std::move(renderer);
    return gRenderer.get();
}

// Asking has a side effect: the renderer is created if there is none. GetRenderer only returns the
// existing one or null.
bool IsRendererAvailable() { return GetOrCreateRenderer() != nullptr; }
CRenderer* GetRenderer() { return gRenderer.get(); }

bool BeginRenderFrame() {
    CRenderer* renderer = GetOrCreateRenderer();
    if (!renderer) return false;
    renderer->BeginFrame();
    return true;
}

bool EndRenderFrame() {
    if (!gRenderer) return false;
    gRenderer->EndFrame();
    return true;
}

// SetGpuDevice calls this before it replaces the device, so the GPU objects are released while
// their device still exists. The next BeginRenderFrame builds a new renderer.
void ReleaseRenderer() {
    if (!gRenderer) return;
    gRenderer->Shutdown();
    gRenderer.reset();
}
