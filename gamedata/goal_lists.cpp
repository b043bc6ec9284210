// The building goal lists.
//
// How they were chosen: every placeable facility with level rows (rooms, bathrooms, shops,
// services; all have levels 0..9) is an upgrade goal, and every placeable decoration with a
// row is a new-building goal, so each entry can be built and, for upgrades, taken to level 9.
// The quest window walks the lists in order: the first and last entries put the early rooms,
// services and shops up front and keep three late shops at the end; the rest follow in type
// order.
#include "gamedata/goal_lists.h"

// clang-format off
const int16_t kUpgradeGoalTypes[] = {
    0, 1, 6, 5, 2, 155, 11, 49, 330, 310, 7, 8, 9, 10, 12, 13,
    16, 17, 38, 39, 40, 41, 42, 46, 48, 50, 83, 84, 85, 86, 89, 90,
    91, 92, 93, 94, 99, 100, 101, 102, 106, 107, 111, 130, 135, 136, 137, 138,
    140, 141, 142, 143, 144, 167, 168, 169, 170, 171, 172, 173, 174, 183, 184, 189,
    190, 191, 192, 201, 202, 203, 214, 219, 220, 221, 232, 233, 234, 235, 236, 261,
    262, 263, 264, 273, 274, 275, 276, 286, 287, 288, 289, 290, 291, 293, 311, 312,
    313, 324, 325, 326, 327, 328, 331, 342, 343, 344, 345, 350, 351, 352, 353, 358,
    359, 360, 361, 362, 363, 364, 369, 370, 371, 372, 377, 378, 379, 380, 385, 386,
    387, 388, 393, 395, 396, 401, 402, 403, 404, 409, 410, 411, 412, 417, 418, 419,
    420, 425, 426, 427, 428, 292, 329, 394,
    kGoalListEnd};

const int16_t kNewBuildingGoalTypes[] = {
    19, 18, 4, 51, 20, 278, 52, 314, 21, 22, 23, 24, 25, 26, 43, 44,
    45, 47, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66,
    67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 79, 80, 81, 82,
    95, 96, 97, 98, 103, 104, 105, 108, 109, 110, 112, 113, 114, 115, 116, 117,
    118, 119, 120, 121, 122, 123, 124, 125, 126, 127, 128, 129, 131, 132, 133, 134,
    145, 146, 147, 148, 149, 150, 151, 152, 153, 154, 156, 157, 158, 159, 160, 161,
    162, 163, 164, 165, 166, 175, 176, 177, 178, 179, 180, 181, 182, 185, 186, 187,
    188, 193, 194, 195, 196, 197, 198, 199, 200, 204, 205, 206, 207, 208, 209, 210,
    211, 212, 213, 215, 216, 217, 218, 222, 223, 224, 225, 226, 227, 228, 229, 230,
    231, 237, 238, 239, 240, 241, 242, 243, 244, 245, 246, 247, 248, 249, 250, 251,
    252, 253, 254, 255, 256, 257, 258, 259, 260, 265, 266, 267, 268, 269, 270, 271,
    272, 279, 280, 281, 282, 283, 284, 294, 295, 296, 297, 298, 299, 300, 301, 302,
    303, 304, 305, 306, 307, 308, 309, 315, 316, 317, 318, 319, 320, 321, 322, 332,
    333, 334, 335, 336, 337, 338, 339, 340, 341, 346, 347, 348, 349, 354, 355, 356,
    357, 365, 366, 367, 368, 373, 374, 375, 376, 381, 382, 383, 384, 389, 390, 391,
    392, 397, 398, 399, 400, 405, 406, 407, 408, 413, 414, 415, 416, 421, 422, 423,
    424, 429, 430, 431, 432, 285, 323,
    kGoalListEnd};
// clang-format on

namespace {
bool InList(const int16_t* list, int type) {
    for (const int16_t* t = list; *t != kGoalListEnd; ++t) {
        if (*t == type) return true;
    }
    return false;
}
}  // namespace

bool IsUpgradeGoalType(int type) { return InList(kUpgradeGoalTypes, type); }
bool IsNewBuildingGoalType(int type) { return InList(kNewBuildingGoalTypes, type); }
