// Placeholder until the asset tools generate the tables: every row is empty.
#include "render/sprite_tables.h"

SSpriteFrame gAtlasFrames[kAtlasFrameCount] = {};
SSpriteFrame gPackedFrames[kPackedFrameCount] = {};
const SPackedImageEntry kPackedImageEntries[kPackedImageCount] = {};
