// The projection and modelview matrix stacks the 2D front end draws with. Matrices are
// 4 x 4 floats in column order (m[12..14] is the translation).
#pragma once

struct SMatrix4 {
    float m[16];
};

enum class EMatrixMode { kModelview, kProjection };

SMatrix4 IdentityMatrix();
// Orthographic projection onto clip space x, y, z in -1..1.
SMatrix4 OrthographicMatrix(float left, float right, float bottom, float top, float nearZ, float farZ);
SMatrix4 MultiplyMatrices(const SMatrix4& a, const SMatrix4& b);  // a x b
bool IsIdentityMatrix(const SMatrix4& matrix);

void SetMatrixMode(EMatrixMode mode);
void LoadStackMatrix(const SMatrix4& matrix);  // replaces the top of the current stack
void LoadStackIdentity();
void PushStackMatrix();  // the top is duplicated
void PopStackMatrix();   // the bottom matrix is never popped
void TranslateStackMatrix(float x, float y, float z);
void ScaleStackMatrix(float x, float y, float z);
const SMatrix4& GetStackMatrix(EMatrixMode mode);  // top of that stack
void ResetMatrixStacks();                          // both stacks back to one identity
