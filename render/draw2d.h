// The 2D draw front end: projection, frame bracket and draw state.
#pragma once

int InitProjection();
bool BeginDrawFrame();
void ApplyMatrices();
void SetBlendMode(int mode);
void SetBlendEnabled(int enabled);
void SetDepthMode(int mode);
bool EndDrawFrame();
