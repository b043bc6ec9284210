/*
 * Carries out the abstract GPU interface with OpenGL 3.3. The queue restarts its one command
 * buffer for a frame, a pass clears an offscreen framebuffer and hands out the encoder, and
 * encoder calls become GL calls at once. Commit copies the image to the window if asked, then puts
 * a fence behind the frame's commands. Completion handlers wait beside that fence in a ring and
 * run on the thread that later retires the frame. Buffers are filled in ordinary memory and
 * uploaded when bound, and GL work needs the context current on the calling thread.
 */
#include "platform/gl/gl_gpu.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace {

// The two functions of the shader library. Texture modes come in as a vector that
// blends the texel towards white: (0,0,0,0) keeps the texel, (1,1,1,0) keeps only its
// alpha, (1,1,1,1) ignores it. The result is times the vertex colour and the tint.
const char* const kVertexShaderSource = R"(#version 330 core
layout(location = 0) in vec4 aPosition;
layout(location = 1) in vec2 aTexCoord;
layout(location = 2) in vec4 aColor;
layout(std140) uniform Uniforms {
    mat4 uProjection;
    mat4 uModelview;
    vec4 uTint;
    vec4 uTextureMode;
};
out vec2 vTexCoord;
out vec4 vColor;
void main() {
    gl_Position = uProjection * uModelview * aPosition;
    vTexCoord = aTexCoord;
    vColor = aColor;
}
)";

// The uniform block must match the vertex shader's, since both stages share it and a mismatch
// fails to link. With mode (1,1,1,0) a texel (0,0,0,a) becomes (1,1,1,a), so an alpha-only texture
// takes its colour from the vertex and the tint.
const char* const kFragmentShaderSource = R"(#version 330 core
layout(std140) uniform Uniforms {
    mat4 uProjection;
    mat4 uModelview;
    vec4 uTint;
    vec4 uTextureMode;
};
uniform sampler2D uTexture;
in vec2 vTexCoord;
in vec4 vColor;
out vec4 fragColor;
void main() {
    vec4 texel = mix(texture(uTexture, vTexCoord), vec4(1.0), uTextureMode);
    fragColor = texel * vColor * uTint;
}
)";

// Where pipelines attach their uniform block and the encoder binds its uniform range; the two have
// to agree.
constexpr GLuint kUniformBinding = 1;

// GL objects die with their context; once it is gone (a late release at exit) there is
// nothing to delete and no GL call may be made.
bool HasCurrentContext() { return SDL_GL_GetCurrentContext() != nullptr; }
constexpr size_t kMaxPendingFrames = 2;  // with the one being built: three in flight

class CGlDevice;

// Owns one compiled shader. Pipelines detach it once they are linked, so it may be destroyed
// before the pipelines made from it.
class CGlFunction : public IGpuFunction {
public:
    CGlFunction(std::string name, GLuint shader) : mName(std::move(name)), mShader(shader) {}
    ~CGlFunction() override {
        if (HasCurrentContext()) glDeleteShader(mShader);
    }
    const std::string& GetName() const override { return mName; }
    GLuint GetShader() const { return mShader; }

private:
    std::string mName;
    GLuint mShader;
};

// Processor-side bytes mirrored into a GL buffer; the changed range is uploaded when the
// buffer is next bound for drawing.
class CGlBuffer : public IGpuBuffer {
public:
    // The bytes start at zero, but the GL store is allocated without contents, so a range holds
    // nothing defined until it is marked and synced. The copy-write target is used because binding
    // there leaves the vertex array's index buffer alone.
    CGlBuffer(size_t length, std::string label) : mBytes(length), mLabel(std::move(label)) {
        glGenBuffers(1, &mName);
        glBindBuffer(GL_COPY_WRITE_BUFFER, mName);
        glBufferData(GL_COPY_WRITE_BUFFER, static_cast<GLsizeiptr>(length), nullptr, GL_DYNAMIC_DRAW);
    }
    ~CGlBuffer() override {
        if (HasCurrentContext()) glDeleteBuffers(1, &mName);
    }
    // The vector is never resized, so this pointer stays valid for the buffer's life. Writes
    // through it reach GL after DidModifyRange and the next Sync.
    void* Contents() override { return mBytes.data(); }
    size_t GetLength() const override { return mBytes.size(); }
    const std::string& GetLabel() const override { return mLabel; }
    // Changes merge into one span: marking bytes 0 to 16 and then 64 to 80 uploads 0 to 80. Empty
    // ranges and ranges starting past the end are ignored, and the end is clamped to the buffer.
    void DidModifyRange(size_t offset, size_t length) override {
        if (length == 0 || offset >= mBytes.size()) return;
        const size_t end = std::min(mBytes.size(), offset + length);
        mDirtyBegin = std::min(mDirtyBegin, offset);
        mDirtyEnd = std::max(mDirtyEnd, end);
    }
    // Uploads the changed span, if any, and returns the GL name ready for binding. GL keeps
    // commands in order, so draws issued earlier still see the old bytes.
    GLuint Sync() {
        if (mDirtyBegin < mDirtyEnd) {
            glBindBuffer(GL_COPY_WRITE_BUFFER, mName);
            glBufferSubData(GL_COPY_WRITE_BUFFER, static_cast<GLintptr>(mDirtyBegin),
                            static_cast<GLsizeiptr>(mDirtyEnd - mDirtyBegin), mBytes.data() + mDirtyBegin);
            // Back to the empty span: the largest begin and the smallest end let the next min and
            // max take over the new range as it is.
            mDirtyBegin = SIZE_MAX;
            mDirtyEnd = 0;
        }
        return mName;
    }

private:
    std::vector<uint8_t> mBytes;
    std::string mLabel;
    GLuint mName = 0;
    size_t mDirtyBegin = SIZE_MAX, mDirtyEnd = 0;
};

GLenum BlendFactor(EGpuBlendFactor factor) {
    switch (factor) {
        case EGpuBlendFactor::kOne:
            return GL_ONE;
        case EGpuBlendFactor::kSourceAlpha:
            return GL_SRC_ALPHA;
        case EGpuBlendFactor::kOneMinusSourceAlpha:
            return GL_ONE_MINUS_SRC_ALPHA;
        case EGpuBlendFactor::kDestinationColor:
            return GL_DST_COLOR;
        case EGpuBlendFactor::kOneMinusDestinationColor:
            return GL_ONE_MINUS_DST_COLOR;
        case EGpuBlendFactor::kDestinationAlpha:
            return GL_DST_ALPHA;
        case EGpuBlendFactor::kOneMinusDestinationAlpha:
            return GL_ONE_MINUS_DST_ALPHA;
    }
    return GL_ONE;
}

// Reverse subtract computes destination minus source, each times its factor; other operations are
// treated as addition.
GLenum BlendOp(EGpuBlendOp op) { return op == EGpuBlendOp::kReverseSubtract ? GL_FUNC_REVERSE_SUBTRACT : GL_FUNC_ADD; }

GLenum Compare(EGpuCompare compare) {
    switch (compare) {
        case EGpuCompare::kLess:
            return GL_LESS;
        case EGpuCompare::kEqual:
            return GL_EQUAL;
        case EGpuCompare::kLessEqual:
            return GL_LEQUAL;
        case EGpuCompare::kGreater:
            return GL_GREATER;
        case EGpuCompare::kNotEqual:
            return GL_NOTEQUAL;
        case EGpuCompare::kGreaterEqual:
            return GL_GEQUAL;
        case EGpuCompare::kAlways:
            return GL_ALWAYS;
    }
    // Reached by a value outside the enumerators; the test then passes everything.
    return GL_ALWAYS;
}

// Owns a linked program together with the blending and write masks that go with it. Apply sets
// both the on and the off case, because GL state carries over from the pipeline used before.
class CGlPipeline : public IGpuPipelineState {
public:
    CGlPipeline(const SGpuPipelineDesc& desc, GLuint program) : mDesc(desc), mProgram(program) {}
    ~CGlPipeline() override {
        if (HasCurrentContext()) glDeleteProgram(mProgram);
    }
    const SGpuPipelineDesc& GetDesc() const override { return mDesc; }
    void Apply() const {
        glUseProgram(mProgram);
        if (mDesc.blending) {
            glEnable(GL_BLEND);
            // The factors are shared by colour and alpha; the equations may differ.
            glBlendFunc(BlendFactor(mDesc.sourceFactor), BlendFactor(mDesc.destinationFactor));
            glBlendEquationSeparate(BlendOp(mDesc.colorOp), BlendOp(mDesc.alphaOp));
        } else {
            glDisable(GL_BLEND);
        }
        const GLboolean rgb = mDesc.writeRgb ? GL_TRUE : GL_FALSE;
        glColorMask(rgb, rgb, rgb, mDesc.writeAlpha ? GL_TRUE : GL_FALSE);
    }

private:
    SGpuPipelineDesc mDesc;
    GLuint mProgram;
};

// Holds the comparison and the write switch, while the depth test itself is turned on by
// BeginPass. To draw without regard to depth, use kAlways with depthWrite off.
class CGlDepthStencil : public IGpuDepthStencilState {
public:
    explicit CGlDepthStencil(const SGpuDepthStencilDesc& desc) : mDesc(desc) {}
    const SGpuDepthStencilDesc& GetDesc() const override { return mDesc; }
    void Apply() const {
        glDepthFunc(Compare(mDesc.compare));
        glDepthMask(mDesc.depthWrite ? GL_TRUE : GL_FALSE);
    }

private:
    SGpuDepthStencilDesc mDesc;
};

// Turns encoder calls into GL calls as they arrive, except for vertex attributes. Those need both
// the vertex buffer and the pipeline's layout, which may be set in either order, so they are
// remembered and bound at the next draw. The device builds a new encoder for each pass, so buffer
// and pipeline must be set again.
class CGlEncoder : public IGpuRenderEncoder {
public:
    CGlEncoder(GLuint vertexArray, uint32_t drawableHeight) : mVertexArray(vertexArray), mHeight(drawableHeight) {}
    void SetLabel(const std::string&) override {}
    void SetFrontFacingCounterClockwise() override { glFrontFace(GL_CCW); }
    void SetCullModeNone() override { glDisable(GL_CULL_FACE); }
    void SetVertexBuffer(IGpuBuffer* buffer, size_t offset, uint32_t index) override {
        auto* gl = static_cast<CGlBuffer*>(buffer);
        // Slot 0 is the vertex stream; any other slot supplies the uniform block.
        if (index == 0) {
            mVertices = gl;
            mVertexOffset = offset;
            mAttributesValid = false;
        } else if (gl) {
            // Binds from the offset to the buffer's end. The offset must be a multiple of GL's
            // uniform offset alignment and leave at least 160 bytes, the size of two matrices and
            // two vectors in std140. Bytes changed after this call wait for a later Sync.
            glBindBufferRange(GL_UNIFORM_BUFFER, kUniformBinding, gl->Sync(), static_cast<GLintptr>(offset),
                              static_cast<GLsizeiptr>(gl->GetLength() - offset));
        }
    }
    void SetFragmentBuffer(IGpuBuffer*, size_t, uint32_t) override {}  // the shaders read none
    void SetRenderPipelineState(const IGpuPipelineState* state) override {
        mPipeline = static_cast<const CGlPipeline*>(state);
        if (mPipeline) mPipeline->Apply();
        // The new pipeline may lay out its vertices differently, so the attributes are bound
        // again.
        mAttributesValid = false;
    }
    void SetDepthStencilState(const IGpuDepthStencilState* state) override {
        if (state) static_cast<const CGlDepthStencil*>(state)->Apply();
    }
    // Our rectangles have their origin top left, GL's bottom left.
    void SetScissorRect(const SGpuScissorRect& r) override {
        // On a drawable 640 high, a rectangle at y 10 with height 100 gets a GL origin of 530.
        // Signed 64-bit arithmetic lets a rectangle that reaches below the drawable give a
        // negative origin.
        const int64_t y = int64_t{mHeight} - r.y - r.height;
        glScissor(static_cast<GLint>(r.x), static_cast<GLint>(y), static_cast<GLsizei>(r.width),
                  static_cast<GLsizei>(r.height));
    }
    void SetFragmentTexture(GpuTextureHandle texture, uint32_t index) override {
        // Pipelines read uTexture from unit 0, so a texture set at another index is bound but not
        // sampled.
        glActiveTexture(GL_TEXTURE0 + index);
        glBindTexture(GL_TEXTURE_2D, texture == kInvalidGpuTexture ? 0 : static_cast<GLuint>(texture));
    }
    void DrawIndexedPrimitives(EGpuPrimitive primitive, uint32_t indexCount, IGpuBuffer* indexBuffer,
                               size_t indexByteOffset) override {
        // A draw with no pipeline, vertex buffer or index buffer is dropped silently.
        if (!mPipeline || !mVertices || !indexBuffer) return;
        // The index buffer binding is part of the vertex array's state, so the array must be bound
        // before it.
        glBindVertexArray(mVertexArray);
        // Vertex bytes are uploaded only while attributes are bound. After changing them, set the
        // vertex buffer again before the next draw; index bytes are synced on every draw.
        if (!mAttributesValid) BindAttributes();
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, static_cast<CGlBuffer*>(indexBuffer)->Sync());
        // Indices are 16 bits wide and the offset counts bytes, so starting at the sixth index
        // means an offset of 10.
        glDrawElements(primitive == EGpuPrimitive::kTriangleStrip ? GL_TRIANGLE_STRIP : GL_LINES,
                       static_cast<GLsizei>(indexCount), GL_UNSIGNED_SHORT,
                       reinterpret_cast<const void*>(static_cast<uintptr_t>(indexByteOffset)));
    }
    // Unbinding keeps later index buffer binds from altering the vertex array.
    void EndEncoding() override { glBindVertexArray(0); }

private:
    // The attribute's place in the list is its shader location, so the order must be position,
    // texture coordinate, colour. GL records the bound array buffer with each pointer, which is
    // why the buffer is bound first. A vertex offset of 256 and an attribute offset of 16 read
    // from byte 272.
    void BindAttributes() {
        glBindVertexArray(mVertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, mVertices->Sync());
        const SGpuVertexDescriptor& layout = mPipeline->GetDesc().vertexDescriptor;
        for (size_t i = 0; i < layout.attributes.size(); ++i) {
            const SGpuVertexAttribute& a = layout.attributes[i];
            const auto location = static_cast<GLuint>(i);
            const void* at = reinterpret_cast<const void*>(static_cast<uintptr_t>(mVertexOffset + a.offset));
            glEnableVertexAttribArray(location);
            switch (a.format) {
                case EGpuVertexFormat::kFloat4:
                    glVertexAttribPointer(location, 4, GL_FLOAT, GL_FALSE, layout.stride, at);
                    break;
                case EGpuVertexFormat::kFloat2:
                    glVertexAttribPointer(location, 2, GL_FLOAT, GL_FALSE, layout.stride, at);
                    break;
                case EGpuVertexFormat::kUChar4Normalized:
                    // Normalised bytes reach the shader as 0.0 to 1.0, with 255 giving 1.0.
                    glVertexAttribPointer(location, 4, GL_UNSIGNED_BYTE, GL_TRUE, layout.stride, at);
                    break;
            }
        }
        mAttributesValid = true;
    }

    GLuint mVertexArray;
    uint32_t mHeight;
    CGlBuffer* mVertices = nullptr;
    size_t mVertexOffset = 0;
    const CGlPipeline* mPipeline = nullptr;
    bool mAttributesValid = false;
};

// A committed frame: the fence that signals when the GPU has finished it, and the handlers to run
// then.
struct SPendingFrame {
    GLsync fence = nullptr;
    std::vector<std::function<void()>> handlers;
};

// Owns the offscreen drawable, the shared vertex array and the ring of committed frames. The
// constructor makes no GL call; Create must succeed before the device is used. Command queues keep
// a plain pointer to the device, so it has to outlive them.
class CGlDevice : public CGlGpuDevice {
public:
    CGlDevice(uint32_t width, uint32_t height, std::function<void()> swapWindow)
        : mWidth(width), mHeight(height), mSwapWindow(std::move(swapWindow)) {
        // Until SetPresentRect is called, the image goes to the window at its own size.
        mPresentRect[2] = static_cast<int>(width);
        mPresentRect[3] = static_cast<int>(height);
        mWindowHeight = static_cast<int>(height);
    }
    ~CGlDevice() override {
        if (!HasCurrentContext()) return;
        // Waits for pending frames and runs their handlers while the GL objects still exist.
        FinishFrames(0);
        glDeleteVertexArrays(1, &mVertexArray);
        glDeleteRenderbuffers(2, mRenderbuffers);
        glDeleteFramebuffers(1, &mFramebuffer);
    }

    bool Create() {
        // Epoxy reports the version as major times ten plus minor, so 33 is OpenGL 3.3, the level
        // the shaders ask for.
        if (mWidth == 0 || mHeight == 0 || epoxy_gl_version() < 33) return false;
        glGenFramebuffers(1, &mFramebuffer);
        glGenRenderbuffers(2, mRenderbuffers);
        glGenVertexArrays(1, &mVertexArray);
        return AllocateDrawable(mWidth, mHeight);
    }

    // Changes the drawable's size in place and loses its contents. The current size succeeds
    // without work; zero or oversized dimensions fail before anything is touched.
    bool ResizeDrawable(uint32_t width, uint32_t height) override {
        if (width == 0 || height == 0) return false;
        if (width == mWidth && height == mHeight) return true;
        GLint maxSize = 0;
        glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &maxSize);
        if (width > static_cast<uint32_t>(maxSize) || height > static_cast<uint32_t>(maxSize)) return false;
        // Frames in flight are finished first, so none is still drawing when the storage is
        // replaced.
        FinishFrames(0);
        if (!AllocateDrawable(width, height)) {
            // The failed attempt replaced the storage of the same renderbuffers, so the old size
            // has to be allocated again. mWidth and mHeight still hold it.
            AllocateDrawable(mWidth, mHeight);
            return false;
        }
        mWidth = width;
        mHeight = height;
        return true;
    }

    // Compiles one of the two built-in shaders by name; an unknown name or a failed compile gives
    // null.
    std::unique_ptr<IGpuFunction> NewFunction(const std::string& name) override {
        GLenum type;
        const char* source;
        if (name == "vertexShader") {
            type = GL_VERTEX_SHADER;
            source = kVertexShaderSource;
        } else if (name == "fragmentShader") {
            type = GL_FRAGMENT_SHADER;
            source = kFragmentShaderSource;
        } else {
            return nullptr;
        }
        const GLuint shader = glCreateShader(type);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        GLint ok = GL_FALSE;
        glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
        if (!ok) {
            char log[1024] = {};
            glGetShaderInfoLog(shader, sizeof(log) - 1, nullptr, log);
            std::fprintf(stderr, "[GL] %s does not compile: %s\n", name.c_str(), log);
            glDeleteShader(shader);
            return nullptr;
        }
        return std::make_unique<CGlFunction>(name, shader);
    }

    std::unique_ptr<IGpuBuffer> NewBuffer(size_t length, const std::string& label) override {
        return std::make_unique<CGlBuffer>(length, label);
    }

    std::unique_ptr<IGpuCommandQueue> NewCommandQueue() override;

    std::unique_ptr<IGpuPipelineState> NewRenderPipelineState(const SGpuPipelineDesc& desc) override {
        const auto* vertex = static_cast<const CGlFunction*>(desc.vertexFunction);
        const auto* fragment = static_cast<const CGlFunction*>(desc.fragmentFunction);
        // The drawable has single-sampled storage, so other sample counts are refused.
        if (!vertex || !fragment || desc.sampleCount != 1) return nullptr;
        const GLuint program = glCreateProgram();
        glAttachShader(program, vertex->GetShader());
        glAttachShader(program, fragment->GetShader());
        glLinkProgram(program);
        GLint ok = GL_FALSE;
        glGetProgramiv(program, GL_LINK_STATUS, &ok);
        // A shader deleted while attached lives on until it is detached, so detaching lets its
        // owner free it at once.
        glDetachShader(program, vertex->GetShader());
        glDetachShader(program, fragment->GetShader());
        if (!ok) {
            glDeleteProgram(program);
            return nullptr;
        }
        // GLSL 3.30 cannot state a block's binding in the shader, so it is set on the linked
        // program.
        const GLuint block = glGetUniformBlockIndex(program, "Uniforms");
        if (block != GL_INVALID_INDEX) glUniformBlockBinding(program, block, kUniformBinding);
        // glUniform1i acts on the program in use. Afterwards no program is current, so a pipeline
        // must be set before the next draw.
        glUseProgram(program);
        glUniform1i(glGetUniformLocation(program, "uTexture"), 0);
        glUseProgram(0);
        return std::make_unique<CGlPipeline>(desc, program);
    }

    std::unique_ptr<IGpuDepthStencilState> NewDepthStencilState(const SGpuDepthStencilDesc& desc) override {
        return std::make_unique<CGlDepthStencil>(desc);
    }

    // Creates a texture whose handle is the GL name itself. Null bytes reserve storage with
    // undefined contents, to be filled by ReplaceTextureRegion. Sizes of zero or above GL's limit
    // give the invalid handle.
    GpuTextureHandle NewTexture(EGpuPixelFormat format, uint32_t width, uint32_t height, const void* bytes,
                                uint32_t bytesPerRow) override {
        GLint maxSize = 0;
        glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
        if (width == 0 || height == 0 || width > static_cast<uint32_t>(maxSize) ||
            height > static_cast<uint32_t>(maxSize))
            return kInvalidGpuTexture;
        const bool alpha = format == EGpuPixelFormat::kA8Unorm;
        GLuint texture = 0;
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        // GL counts the row length in texels: 1024 bytes per row are 256 RGBA texels or 1024 alpha
        // texels. It is set back to 0 afterwards, which means rows as wide as the image.
        glPixelStorei(GL_UNPACK_ROW_LENGTH, static_cast<GLint>(bytesPerRow / (alpha ? 1 : 4)));
        // The core profile has no alpha-only format, so alpha is stored in the red channel and
        // moved by the swizzle below.
        glTexImage2D(GL_TEXTURE_2D, 0, alpha ? GL_R8 : GL_RGBA8, static_cast<GLsizei>(width),
                     static_cast<GLsizei>(height), 0, alpha ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, bytes);
        glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
        if (alpha) {
            // An alpha-only texture samples as (0, 0, 0, a).
            const GLint swizzle[4] = {GL_ZERO, GL_ZERO, GL_ZERO, GL_RED};
            glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
        }
        // GL's default minifying filter expects mipmaps; without this setting the texture would be
        // incomplete and would not sample properly.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // This leaves the active unit without a texture, so SetFragmentTexture has to be called
        // again before a draw that samples one.
        glBindTexture(GL_TEXTURE_2D, 0);
        // Running out of memory shows up as a GL error, and the unfinished texture is then
        // deleted.
        if (glGetError() != GL_NO_ERROR) {
            glDeleteTextures(1, &texture);
            return kInvalidGpuTexture;
        }
        return texture;
    }

    void ReplaceTextureRegion(GpuTextureHandle texture, uint32_t x, uint32_t y, uint32_t width, uint32_t height,
                              const void* bytes, uint32_t bytesPerRow) override {
        if (texture == kInvalidGpuTexture || !bytes) return;
        glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(texture));
        GLint format = 0;
        // The handle carries no format, so GL is asked for it. The bytes must be in the format the
        // texture was created with.
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_INTERNAL_FORMAT, &format);
        const bool alpha = format == GL_R8;
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glPixelStorei(GL_UNPACK_ROW_LENGTH, static_cast<GLint>(bytesPerRow / (alpha ? 1 : 4)));
        // The region must lie inside the texture; otherwise GL raises an error and leaves the
        // texels as they were.
        glTexSubImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(x), static_cast<GLint>(y), static_cast<GLsizei>(width),
                        static_cast<GLsizei>(height), alpha ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, bytes);
        glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
        glBindTexture(GL_TEXTURE_2D, 0);
    }

    void ReleaseTexture(GpuTextureHandle texture) override {
        // Deleting a null handle is allowed, as is a release after the context is gone.
        if (texture == kInvalidGpuTexture || !HasCurrentContext()) return;
        const auto name = static_cast<GLuint>(texture);
        glDeleteTextures(1, &name);
    }

    uint32_t GetDrawableWidth() const override { return mWidth; }
    uint32_t GetDrawableHeight() const override { return mHeight; }

    bool ReadLastFrame(std::vector<uint8_t>* rgba, uint32_t* width, uint32_t* height) override {
        // Frames still in flight may be drawing into the drawable: Mesa's software
        // driver does not wait for them when the drawable is read while another
        // framebuffer is bound, so the read would mix tiles of older frames into this one.
        FinishFrames(0);
        std::vector<uint8_t> rows(size_t{mWidth} * mHeight * 4);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, mFramebuffer);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, static_cast<GLsizei>(mWidth), static_cast<GLsizei>(mHeight), GL_RGBA, GL_UNSIGNED_BYTE,
                     rows.data());
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        // GL's rows run bottom to top.
        rgba->resize(rows.size());
        // Rows are copied in reverse: in an image of 3 rows, output row 0 comes from GL row 2.
        const size_t stride = size_t{mWidth} * 4;
        for (uint32_t y = 0; y < mHeight; ++y)
            std::memcpy(rgba->data() + y * stride, rows.data() + (mHeight - 1 - y) * stride, stride);
        *width = mWidth;
        *height = mHeight;
        return true;
    }

    // Takes window coordinates with the origin at the top left; the window height is needed to
    // turn them over for GL. They apply from the next Present.
    void SetPresentRect(int x, int y, int width, int height, int windowHeight) override {
        mPresentRect[0] = x;
        mPresentRect[1] = y;
        mPresentRect[2] = width;
        mPresentRect[3] = height;
        mWindowHeight = windowHeight;
    }

    // Starts a pass on the offscreen drawable. The returned encoder lives in the device and is
    // replaced by the next pass, so the pointer must not be kept beyond that.
    IGpuRenderEncoder* BeginPass(const SGpuRenderPass& pass) {
        glBindFramebuffer(GL_FRAMEBUFFER, mFramebuffer);
        glViewport(0, 0, static_cast<GLsizei>(mWidth), static_cast<GLsizei>(mHeight));
        // glClear obeys the scissor and the write masks left by the previous pass, so these are
        // opened first to clear the whole drawable.
        glDisable(GL_SCISSOR_TEST);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glDepthMask(GL_TRUE);
        glClearColor(pass.clearColor[0], pass.clearColor[1], pass.clearColor[2], pass.clearColor[3]);
        glClearDepth(pass.clearDepth);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        glEnable(GL_SCISSOR_TEST);
        glEnable(GL_DEPTH_TEST);
        glEnable(GL_PRIMITIVE_RESTART);
        // Index 65535 ends a strip and starts another: 0 1 2 3 65535 4 5 6 7 draws two separate
        // quads in one call. It can therefore never name a vertex.
        glPrimitiveRestartIndex(0xFFFF);
        mEncoder.emplace(mVertexArray, mHeight);
        return &*mEncoder;
    }

    // Scales the drawable into the window's rectangle and swaps. Without a swap function nothing
    // is shown, and the image stays in the drawable for ReadLastFrame.
    void Present() {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        if (!mSwapWindow) return;
        glBindFramebuffer(GL_READ_FRAMEBUFFER, mFramebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        // The scissor would cut both the clear and the blit. The clear blackens the window around
        // the picture.
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        const int x0 = mPresentRect[0], x1 = mPresentRect[0] + mPresentRect[2];
        // In a window 800 high, a rectangle at y 20 with height 700 spans 80 to 780 in GL's upward
        // coordinates.
        const int y0 = mWindowHeight - mPresentRect[1] - mPresentRect[3], y1 = mWindowHeight - mPresentRect[1];
        glBlitFramebuffer(0, 0, static_cast<GLint>(mWidth), static_cast<GLint>(mHeight), x0, y0, x1, y1,
                          GL_COLOR_BUFFER_BIT, GL_LINEAR);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        mSwapWindow();
    }

    // The GPU's completion is seen through fences; handlers run here, on the main thread,
    // once at most `keep` frames are still pending.
    // The handlers are taken over; the list handed back is empty, with room of its own.
    void Commit(std::vector<std::function<void()>>* handlers) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        // The slot after the newest frame: with the first at 2 and two pending, (2 + 2) % 3 gives
        // slot 1. One slot is free here because the loop below leaves at most two pending.
        SPendingFrame& frame = mPending[(mPendingFirst + mPendingCount) % mPending.size()];
        ++mPendingCount;
        // The fence comes after the frame's drawing and copying, so its signal covers both.
        frame.fence = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
        frame.handlers.swap(*handlers);
        handlers->clear();
        glFlush();
        while (mPendingCount > 0) {
            SPendingFrame& oldest = mPending[mPendingFirst];
            // With three frames pending the oldest is waited for, however long it takes. With
            // fewer, the zero timeout just asks, and the loop ends at the first unfinished frame.
            const bool mustWait = mPendingCount > kMaxPendingFrames;
            const GLenum status =
                glClientWaitSync(oldest.fence, GL_SYNC_FLUSH_COMMANDS_BIT, mustWait ? GLuint64{~0ull} : 0);
            // A wait that fails outright also retires the frame, so its handlers still run and the
            // ring keeps moving.
            if (status == GL_TIMEOUT_EXPIRED && !mustWait) break;
            Retire();
        }
    }

private:
    // Gives the existing renderbuffers new storage, colour first and then depth with stencil, and
    // checks that the framebuffer is complete. Used for the first allocation and for resizing; it
    // leaves no framebuffer of ours bound.
    bool AllocateDrawable(uint32_t width, uint32_t height) {
        glBindRenderbuffer(GL_RENDERBUFFER, mRenderbuffers[0]);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, static_cast<GLsizei>(width), static_cast<GLsizei>(height));
        glBindRenderbuffer(GL_RENDERBUFFER, mRenderbuffers[1]);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH32F_STENCIL8, static_cast<GLsizei>(width),
                              static_cast<GLsizei>(height));
        glBindRenderbuffer(GL_RENDERBUFFER, 0);
        glBindFramebuffer(GL_FRAMEBUFFER, mFramebuffer);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, mRenderbuffers[0]);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, mRenderbuffers[1]);
        const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return complete && glGetError() == GL_NO_ERROR;
    }

    // Removes the oldest frame, then runs its handlers. The ring is updated first, so a handler
    // that commits finds it consistent. At least one frame must be pending.
    void Retire() {
        SPendingFrame& frame = mPending[mPendingFirst];
        mPendingFirst = (mPendingFirst + 1) % mPending.size();
        --mPendingCount;
        glDeleteSync(frame.fence);
        frame.fence = nullptr;
        // Run from a list of their own: a handler may commit again and reuse the slot.
        mRetiring.swap(frame.handlers);
        for (auto& handler : mRetiring) handler();
        mRetiring.clear();
    }
    // Waits without a time limit, oldest first, until at most `keep` frames remain; 0 drains the
    // ring.
    void FinishFrames(size_t keep) {
        while (mPendingCount > keep) {
            glClientWaitSync(mPending[mPendingFirst].fence, GL_SYNC_FLUSH_COMMANDS_BIT, ~0ull);
            Retire();
        }
    }

    uint32_t mWidth, mHeight;
    std::function<void()> mSwapWindow;
    GLuint mFramebuffer = 0;
    GLuint mRenderbuffers[2] = {};
    GLuint mVertexArray = 0;
    int mPresentRect[4] = {};
    int mWindowHeight = 0;
    std::optional<CGlEncoder> mEncoder;  // the one of the pass being encoded
    // Committed frames not yet seen finished, oldest at mPendingFirst: a ring whose slots
    // keep their handler lists (and the room in them) from frame to frame.
    std::array<SPendingFrame, kMaxPendingFrames + 1> mPending;
    size_t mPendingFirst = 0;
    size_t mPendingCount = 0;
    std::vector<std::function<void()>> mRetiring;
};

// One per queue, begun again for every frame.
class CGlCommandBuffer : public IGpuCommandBuffer {
public:
    explicit CGlCommandBuffer(CGlDevice* device) : mDevice(device) {}
    // Drops what an uncommitted frame left behind, so its handlers and its wish to present do not
    // leak into the new one.
    void Begin() {
        mHandlers.clear();  // a frame never committed never completes
        mPresent = false;
    }
    void AddCompletedHandler(std::function<void()> handler) override { mHandlers.push_back(std::move(handler)); }
    IGpuRenderEncoder* BeginRenderPass(const SGpuRenderPass& pass) override { return mDevice->BeginPass(pass); }
    // Only noted here; the copy to the window happens in Commit, after the passes have been
    // encoded.
    void PresentDrawable() override { mPresent = true; }
    void Commit() override {
        // Presenting comes before the device's Commit so that the fence placed there also covers
        // the copy and the swap.
        if (mPresent) mDevice->Present();
        mPresent = false;
        mDevice->Commit(&mHandlers);
    }

private:
    CGlDevice* mDevice;
    std::vector<std::function<void()>> mHandlers;
    bool mPresent = false;
};

// Hands out the same command buffer each time, so a frame has to be committed before the next one
// is requested or its handlers are lost.
class CGlCommandQueue : public IGpuCommandQueue {
public:
    explicit CGlCommandQueue(CGlDevice* device) : mCommands(device) {}
    IGpuCommandBuffer* NextCommandBuffer(const std::string&) override {
        mCommands.Begin();
        return &mCommands;
    }

private:
    CGlCommandBuffer mCommands;
};

// Defined outside the class because the queue type is complete only from here on.
std::unique_ptr<IGpuCommandQueue> CGlDevice::NewCommandQueue() { return std::make_unique<CGlCommandQueue>(this); }

}  // namespace

CGlGpuDevice::~CGlGpuDevice() = default;

// The GL context must already be current. An empty swapWindow gives a device that draws offscreen
// only; a zero size, an older GL or a failed allocation gives null.
std::unique_ptr<CGlGpuDevice> CreateGlGpuDevice(uint32_t drawableWidth, uint32_t drawableHeight,
                                                std::function<void()> swapWindow) {
    auto device = std::make_unique<CGlDevice>(drawableWidth, drawableHeight, std::move(swapWindow));
    if (!device->Create()) return nullptr;
    return device;
}
