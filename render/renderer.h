// The one GPU back end: batches, buffers and the frame's presentation.
#pragma once

bool IsRendererAvailable();
void ReleaseRenderer();
