/*
 * Keeps one modelview and one projection stack in a single global state and applies each operation
 * to the top of the stack chosen by SetMatrixMode. The renderer reads the tops through
 * GetStackMatrix: modelview whenever vertices are added, projection once when the frame is
 * presented.
 */
#include "render/matrix_stack.h"

#include <vector>

namespace {
// Both stacks start with one identity and keep at least one entry, so taking back() is valid at
// any time.
struct SMatrixStacks {
    std::vector<SMatrix4> modelview{IdentityMatrix()};
    std::vector<SMatrix4> projection{IdentityMatrix()};
    EMatrixMode mode = EMatrixMode::kModelview;
};
SMatrixStacks gStacks;

std::vector<SMatrix4>& Current() {
    return gStacks.mode == EMatrixMode::kModelview ? gStacks.modelview : gStacks.projection;
}
}  // namespace

SMatrix4 IdentityMatrix() { return {{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}}; }

// The bounds of each pair must differ, as their difference is a divisor. With depth -200..200,
// m[10] is -0.005 and m[14] is 0, so z 0 stays in the middle.
SMatrix4 OrthographicMatrix(float left, float right, float bottom, float top, float nearZ, float farZ) {
    SMatrix4 out = IdentityMatrix();
    out.m[0] = 2.0f / (right - left);
    out.m[5] = 2.0f / (top - bottom);
    out.m[10] = -2.0f / (farZ - nearZ);
    out.m[12] = -(right + left) / (right - left);
    out.m[13] = -(top + bottom) / (top - bottom);
    out.m[14] = -(farZ + nearZ) / (farZ - nearZ);
    return out;
}

// The product applies b to a point first and a second. The result is built apart from the inputs,
// so a caller may assign it back to either one.
SMatrix4 MultiplyMatrices(const SMatrix4& a, const SMatrix4& b) {
    SMatrix4 out;
    for (int col = 0; col < 4; ++col) {
        for (int row = 0; row < 4; ++row) {
            float sum = 0;
            for (int k = 0; k < 4; ++k) sum += a.m[k * 4 + row] * b.m[col * 4 + k];
            out.m[col * 4 + row] = sum;
        }
    }
    return out;
}

// The comparison is exact; a nearly identical matrix still counts as a transform.
bool IsIdentityMatrix(const SMatrix4& matrix) {
    const SMatrix4 identity = IdentityMatrix();
    for (int i = 0; i < 16; ++i)
        if (matrix.m[i] != identity.m[i]) return false;
    return true;
}

void SetMatrixMode(EMatrixMode mode) { gStacks.mode = mode; }
void LoadStackMatrix(const SMatrix4& matrix) { Current().back() = matrix; }
void LoadStackIdentity() { Current().back() = IdentityMatrix(); }

void PushStackMatrix() {
    std::vector<SMatrix4>& stack = Current();
    stack.push_back(stack.back());
}

void PopStackMatrix() {
    std::vector<SMatrix4>& stack = Current();
    if (stack.size() > 1) stack.pop_back();
}

// Multiplying on the right makes the newest transform act first: after a scale by 2, a translation
// by 10 takes x 5 to (5 + 10) x 2 = 30.
void TranslateStackMatrix(float x, float y, float z) {
    SMatrix4 translation = IdentityMatrix();
    translation.m[12] = x;
    translation.m[13] = y;
    translation.m[14] = z;
    Current().back() = MultiplyMatrices(Current().back(), translation);
}

void ScaleStackMatrix(float x, float y, float z) {
    SMatrix4 scale = IdentityMatrix();
    scale.m[0] = x;
    scale.m[5] = y;
    scale.m[10] = z;
    Current().back() = MultiplyMatrices(Current().back(), scale);
}

// The reference points into the stack's storage, so a caller that changes the stack afterwards
// needs a copy.
const SMatrix4& GetStackMatrix(EMatrixMode mode) {
    return mode == EMatrixMode::kModelview ? gStacks.modelview.back() : gStacks.projection.back();
}

void ResetMatrixStacks() { gStacks = {}; }
