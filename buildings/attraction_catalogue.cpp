/*
 * Holds the constant data that drives the attractions, one row per building type, with lookups by
 * type and as a whole table. A row lists its sprite parts and their count, its traits and
 * admission rule, and three texts: the visit script, the reactions and the animation frames. An
 * "event 1" step in the script leads to the entry "1:" of the reactions, which can show, hide or
 * swap parts and start or stop the frames. The part count bounds both loading and part numbers, so
 * it must grow with the list of parts.
 */
#include "buildings/attraction_catalogue.h"

#include <iterator>

namespace {
constexpr uint8_t I = kAttrInset, Fr = kAttrFront, H = kAttrHidden, Off = kAttrOffList;
// Traits of a whole row. In CAttraction, kMulti uses script events only to free the building for
// the next guest, so those rows leave their reactions empty. kPace scales the building's time by
// the guest's speed factor. kAlways runs the frames from loading on; without it, a "start"
// reaction has to begin them. CPandaView has kAlways and the single frame "0: toggle 3" at 0.5 s,
// so its hidden third part appears at the first update, goes half a second later and repeats every
// second.
constexpr uint8_t kMulti = kAttrMultiSeat, kPace = kAttrFollowsGuestPace, kAlways = kAttrAnimatesAlways;

// The galleries walk in, up to the pictures, and back out again.
#define LUMBREVALE_GALLERY_SCRIPT(in, up, out)                                                               \
    "walk " in "; own 0 0.75 f1; face 0; walk " up "; own 0 0.75 f1; event 0; own 0 0.75; face 2; walk " out \
    "; value; own 0 1"
// A guest at a screen or a slide plays for a while and may cheer.
#define LUMBREVALE_PLAY_SCRIPT(walk, event1, lastLoop, event2)                      \
    walk "; anim 9 0.5;" event1                                                     \
         " anim 23 0.5 loop; chance 2; say 704|705 2; anim 23 2 loop; end; value; " \
         "anim 23 " lastLoop " loop;" event2 " anim 9 0.5"
// The zoos: look at the animal, which moves while it is watched.
#define LUMBREVALE_ZOO_SCRIPT(face, walk, f) \
    "face " face "; walk " walk "; own 0 0.25 " f "; event 0; own 17 2 loop " f "; event 1; value; own 0 1 " f
// The two machines of the capsule toys, each ending with a chance of a cheer.
#define LUMBREVALE_GACHAPON_MACHINE(walk, face, f)                                                    \
    "walk " walk "; face " face "; anim 0 0.25 " f "; anim 18 2 loop " f "; value; anim 18 2 loop " f \
    "; chance 2; say 702|703 2; end; anim 0 0.5 " f

// clang-format off
constexpr SAttractionRow kRows[] = {
    {"CBallPit", 369, {{17204, -108, -175, 0}}, 1, kAttrPlain, 0, kAdmitEveryone,
     LUMBREVALE_PLAY_SCRIPT("walk 10,0", "", "1.5", ""), "", "", 0},
    {"CBasketBallCourt", 83, {{0, -108, -176, 0}, {16576, 0, -75, H}}, 2, kAttrBasketBall, 0, kAdmitEveryone,
     "walk 30,10; event 0; anim 0 0.5; event 2; anim 3 0.25; anim 0 1.25; event 0; anim 0 0.25; event 2; anim 3 0.25; "
     "anim 0 0.75; chance 2; say 704 2; end; value; anim 0 1; event 1", "", "", 0},
    {"CArtGallery01", 100, {{16749, -108, -177, 0}, {16750, -40, -140, I | Fr}}, 2, kAttrPlain, kMulti, kAdmitEveryone,
     LUMBREVALE_GALLERY_SCRIPT("44,-16", "6,-40", "-44,-16"), "", "", 0},
    {"CArtGallery02", 106, {{16751, -108, -177, 0}, {16752, -38, -130, I | Fr}}, 2, kAttrPlain, kMulti, kAdmitEveryone,
     LUMBREVALE_GALLERY_SCRIPT("44,-16", "6,-40", "-44,-16"), "", "", 0},
    {"CHalloweenHouse", 352, {{17051, -108, -177, 0}}, 1, kAttrPlain, kMulti, kAdmitEveryone,
     LUMBREVALE_GALLERY_SCRIPT("40,-16", "6,-34", "-40,-16"), "", "", 0},
    {"CAquarium01", 107, {{16743, -110, -176, 0}, {16745, -100, -125, 0}, {16746, 60, -125, 0}, {16744, -110, -176, 0}}, 4,
     kAttrAquarium, kMulti, kAdmitEveryone,
     LUMBREVALE_GALLERY_SCRIPT("44,0", "6,-20", "-44,0") "; chance 4; say 703 2; end", "", "", 0},
    {"CSwimmingPool01", 191, {{16867, -214, -254, 0}, {16868, -116, -172, Fr}}, 2, kAttrSwimmingPool, kMulti, kAdmitEveryone,
     // In by the ladder, a length each way, and out again.
     "front 1; walk -30,-5; own 4 1.305; anim 0 0.25 loop p2; onbuilding 1; face 1; walk 50,-40; front 0; "
     "sit 80,-120 f1; wait 0.25; anim 24 1 loop f1 p2; walk 0,-120; face 2; walk -80,-65; sit -80,-120 f0; wait 0.5; "
     "event 0; anim 24 1 loop p2; walk 0,-120; face 3; sit 80,-120 f1; wait 0.5; walk 50,-40; face 2; front 1; "
     "walk -30,-5; onbuilding 0; anim 4 1.305 p2; anim 0 0.25 loop; front 0; value", "", "", 0},
    // Place A; the class sends a guest to place B while A is taken.
    {"CDisco01", 203, {{16904, -108, -174, 0}}, 1, kAttrDisco, kAlways, kAdmitEveryone,
     "walk 10,-26; anim 25 2.25 loop f3; value; anim 0 0.5 f3", "",
     "0: set 1 16905 -108 -174 / 1: set 1 16904 -108 -174", 0.5f},
    {"CGameStall01", 40, {{16665, -110, -177, 0}, {16662, -49, -118, 0}, {16659, -55, -115, 0}, {16664, -61, -112, 0},
          {16660, -52, -126, 0}, {16661, -58, -123, 0}, {16663, -55, -135, 0}, {16666, 0, -110, H}}, 8,
     kAttrGameStall, kPace, kAdmitEveryone,
     "event 0; face 0; walk 25,5; event 1; own 0 0.25; event 2; own 0 0.25; event 3; own 0 1; chance 2; say 704 2; "
     "end; value; event 0", "", "", 0},
    {"CDentist", 379, {{17255, -108, -176, 0}, {17257, -40, -148, 0}, {17256, -30, -120, 0}}, 3, kAttrPlain, 0, kAdmitAlone,
     "walk 10,-12; anim 9 0.25 f2; chance 2; say 702 2; end; event 0; anim 11 2 loop f2; value; anim 11 2 loop f2; "
     "event 1; anim 9 0.5 f2",
     "0: start / 1: stop, set 2 17257 -40 -148", "0: set 2 17259 -38 -148 / 1: set 2 17258 -38 -147", 0.05f},
    {"CPopStarMuseum", 403, {{17158, -108, -177, 0}}, 1, kAttrPlain, 0, kAdmitEveryone,
     "walk 44,-16; own 0 0.75 f1; face 2; walk -16,2; value; own 0 1", "", "", 0},
    {"CRoseMuseum", 263, {{16928, -108, -175, 0}}, 1, kAttrPlain, 0, kAdmitEveryone,
     "walk 12,-35; own 0 1.5 f1; face 2; walk -24,-20; value; own 0 1", "", "", 0},
    {"CDollMuseum", 142, {{16772, -108, -176, 0}}, 1, kAttrPlain, 0, kAdmitEveryone,
     "walk 60,-15; face 0; anim 0 0.75; face 2; walk 6,15; chance 5; say 838 2; end; anim 0 0.75; value", "", "", 0},
    {"CPandaView", 136, {{16773, -108, -176, 0}, {16774, -76, -162, I}, {16775, -76, -162, I | H}}, 3, kAttrPlain, kAlways,
     kAdmitEveryone,
     // Four guests in five say something.
     "walk 30,0; face 0; anim 0 0.5; chance 5; else; say 838 2; end; anim 0 2; value", "", "0: toggle 3", 0.5f},
    {"CZoo01", 85, {{16739, -108, -177, 0}, {16741, -71, -132, I | H}, {16740, -18, -78, Fr}}, 3, kAttrPlain, 0,
     kAdmitEveryone, LUMBREVALE_ZOO_SCRIPT("0", "18,-3", "f0"), "0: start, show 2 / 1: stop, hide 2", "0: toggle 2",
     0.15f},
    {"CZoo02", 99, {{16802, -108, -177, 0}, {16803, -10, -123, I | H}}, 2, kAttrPlain, 0, kAdmitEveryone,
     LUMBREVALE_ZOO_SCRIPT("1", "-20,13", "f1"), "0: start, show 2 / 1: stop, hide 2", "0: toggle 2", 0.25f},
    {"CZoo03", 101, {{16804, -108, -177, 0}, {16805, -22, -139, I | H}, {16806, -22, -139, I | H}}, 3, kAttrPlain, 0,
     kAdmitEveryone, LUMBREVALE_ZOO_SCRIPT("0", "36,-2", "f0"), "0: start / 1: stop, hide 2, hide 3",
     "0: show 2, hide 3 / 1: hide 2, show 3", 0.2f},
    {"CComputerRoom01", 8, {{0, -110, -178, 0}, {16655, -4, -106, Fr}}, 2, kAttrPlain, 0, kAdmitEveryone,
     LUMBREVALE_PLAY_SCRIPT("walk -10,-30", "", "4.5", ""), "", "", 0},
    {"CSlotMachineRoom", 39, {{16676, -110, -178, 0}, {16675, -64, -190, H | Fr}}, 2, kAttrPlain, 0, kAdmitEveryone,
     LUMBREVALE_PLAY_SCRIPT("walk 0,-25", " event 1;", "4.5", " event 2;"), "1: start, show 2 / 2: stop, hide 2",
     "0: toggle 2", 0.25f},
    {"CMassageChair01", 6, {{0, -108, -164, 0}}, 1, kAttrPlain, 0, kAdmitEveryone,
     "walk 0,-26; anim 9 0.25 f3; variant 1; chance 2; say 702|703 2; end; anim 11 2 loop f3; value; "
     "anim 11 2 loop f3; variant 0; anim 9 0.5 f3", "", "", 0},
    {"CGachaponShop", 192, {{16818, -108, -176, 0}}, 1, kAttrPlain, 0, kAdmitEveryone,
     "chance 2; " LUMBREVALE_GACHAPON_MACHINE("-10,-16", "0", "f0") "; else; "
     LUMBREVALE_GACHAPON_MACHINE("24,-10", "1", "f1") "; end", "", "", 0},
    {"CGym01", 13, {{0, -110, -178, 0}, {16672, -48, -66, 0}, {16672, -30, -76, 0}, {16671, 5, -125, 0}}, 4, kAttrPlain, 0,
     kAdmitEveryone,
     "walk -10,-10; anim 0 0.5; event 0; value; speed 2; anim 1 5 loop; speed 1; event 1; anim 0 0.5; chance 2; "
     "say 706 1; end",
     "0: start / 1: stop",
     // Both machines step through their three frames.
     "0: frame 2 16673 -45 -64, frame 3 16673 -27 -74 / 1: frame 2 16674 -48 -66, frame 3 16674 -30 -76 / "
     "2: frame 2 16672 -48 -66, frame 3 16672 -30 -76", 0.05f},
    {"CLibrary01", 11, {{0, -109, -178, 0}}, 1, kAttrPlain, 0, kAdmitEveryone,
     "walk 32,-24; anim 2 1 f1; face 0; walk -36,-28; anim 10 1 loop f3; value; anim 10 2 loop f3; face 1; "
     "walk 32,-24; anim 2 1 f1", "", "", 0},
    {"CJuiceBar01", 46, {{16677, -108, -176, 0}, {16678, -44, -156, H}, {16679, -10, -122, H}}, 3, kAttrPlain, 0, kAdmitEveryone,
     // A guest who says nothing waits a little longer at the end.
     "walk 20,-20; anim 9 0.5; event 0; wait 0.1; event 1; wait 0.25; event 2; wait 0.5; event 3; outfit 15; value; "
     "anim 12 2; outfit 0; chance 2; say 718 1; event 1; anim 9 0.25; event 4; anim 9 0.5; event 3; else; event 1; "
     "anim 9 0.25; event 4; anim 9 0.5; event 3; anim 9 0.5; end",
     "0: show 2, hide 3 / 1: show 3 / 2: hide 2 / 3: hide 2, hide 3 / 4: show 2", "", 0},
    {"CManicureShop", 264, {{16921, -108, -175, 0}, {16922, -32, -153, I | H | Off}}, 2, kAttrPlain, 0, kAdmitEveryone,
     "walk 36,-15; own 9 0.25; event 1; own 26 2 loop; event 0; value; own 9 0.5",
     "1: start, seti 2 16922 -32 -153 / 0: stop, remove 2",
     "0: seti 2 16923 -31 -152 / 1: seti 2 16922 -32 -153", 0.1f},
    {"CDanceTheatre", 262, {{16899, -108, -174, 0}, {16903, -6, -80, 0}, {16902, -65, -143, I}}, 3, kAttrPlain, kAlways,
     kAdmitEveryone, "walk 30,-8; anim 9 0.5; wait 2.5; value; wait 0.5; chance 4; say 717 1; end", "",
     // The dancer comes on and goes off the stage.
     "0: show 3 / 1: show 3 / 2: show 3 / 3: show 3 / 4: hide 3 / 5: show 3 / 6: hide 3 / 7: show 3 / 8: hide 3",
     0.5f},
    {"CBBQRoom01", 38, {{16681, -110, -176, 0}, {16684, -68, -110, Fr}, {16685, -68, -110, H | Fr}, {16683, -20, -92, H | Fr}}, 4,
     kAttrPlain, 0, kAdmitEveryone,
     // The barbecue keeps facing the grill.
     "walk 30,-35; anim 9 0.25 f2; event 1; wait 1; event 2; outfit 5; anim 13 0.8 f2; outfit 0; variant 2; value; "
     "anim 14 3 loop f2; variant 0; anim 9 0.5 loop f2; event 5; wait 0.5; chance 2; say 701 1; end",
     "1: hide 2, show 3, show 4 / 2: hide 4 / 5: show 2, hide 3", "", 0},
    {"CRestaurant01", 9, {{16703, -110, -176, 0}, {16707, -68, -146, Fr}, {16708, -68, -146, H | Fr}, {16704, -20, -92, H | Fr},
         {16706, -15, -90, H | Fr}}, 5, kAttrPlain, 0, kAdmitEveryone,
     "walk 30,-40; anim 9 0.25 f2; event 1; wait 0.5; event 2; wait 0.25; event 3; outfit 3; anim 13 0.8; outfit 0; "
     "variant 2; value; anim 14 3 loop; variant 0; anim 9 0.5 loop; event 4; wait 0.5; event 5; chance 4; "
     "say 701 1; end",
     "1: hide 2, show 3, show 4, show 5 / 2: show 2, hide 3 / 3: hide 5 / 4: hide 2, show 3 / "
     "5: show 2, hide 3, hide 4", "", 0},
    {"CStoneRestArea", 155, {{16504, -108, -208, 0}}, 1, kAttrPlain, 0, kAdmitEveryone,
     "walk 24,-2; anim 9 0.25 f2; variant 1; anim 9 2; variant 0; value; anim 9 1 loop", "", "", 0},
    {"CVendingMachine01", 5, {{16726, -110, -177, 0}}, 1, kAttrPlain, 0, kAdmitEveryone,
     "face 0; walk 0,-21; own 2 0.74; value; outfit 2; own 3 2; outfit 0; own 0 1", "", "", 0},
    {"CYogaRoom01", 12, {{0, -110, -178, 0}, {16738, -72, -100, 0}, {16737, -70, -110, 0}, {16736, 25, -86, 0}, {16735, 25, -88, 0},
          {16736, -12, -66, H}}, 6, kAttrYogaRoom, kPace, kAdmitEveryone,
     "walk 8,2; anim 9 0.25 f2; event 0; emote 4; variant 1; wait 0.5; value; wait 3.5; event 1; variant 0; "
     "anim 9 0.25; say 717 1; wait 1",
     "0: show 6 / 1: hide 6", "", 0},
    {"CKaroakeRoom01", 17, {{0, -110, -178, 0}, {16686, -24, -92, 0}}, 2, kAttrPlain, 0, kAdmitEveryone,
     "walk 10,0; anim 0 0.75 loop; outfit 4; say 713|714 2; anim 5 4 loop; value; anim 6 2; outfit 0", "", "", 0},
    {"CSpa01", 10, {{0, -110, -178, 0}, {16710, -52, -150, 0}}, 2, kAttrPlain, 0, kAdmitSpaGuests,
     "side 3; anim 9 0.5 f2 at 25,-35; event 0; anim 15 0.5 loop; say 702|703 1; anim 15 1 loop; value; "
     "anim 15 3 loop; event 1; anim 9 1 at 25,-35",
     "0: hide 2 / 1: show 2", "", 0},
    {"CDartShop", 311, {{16985, -110, -177, 0}, {16986, -30, -140, H}, {16986, -78, -112, H}}, 3, kAttrDartShop, kPace,
     kAdmitEveryone,
     "event 0; walk 42,-10; outfit 14; event 1; own 0 0.15; event 2; own 0 0.15; face 2; walk -6,18; outfit 14; "
     "event 3; own 0 0.15; event 4; own 0 1.15; chance 2; say 704 2; end; value; event 0", "", "", 0},
};
// clang-format on
#undef LUMBREVALE_GALLERY_SCRIPT
#undef LUMBREVALE_PLAY_SCRIPT
#undef LUMBREVALE_ZOO_SCRIPT
#undef LUMBREVALE_GACHAPON_MACHINE
}  // namespace

// Gives nullptr for a type that has no row, which CreateAttraction passes on as "not an
// attraction". The result points into the constant table and stays valid for the whole run, so a
// building can keep a reference to its row without owning it.
const SAttractionRow* FindAttractionRow(int32_t type) {
    // Taken by reference, because the address is what gets returned: the address of a loop copy
    // would dangle, and GetAttractionProgram could not place it in the table.
    for (const SAttractionRow& row : kRows) {
        // Matches the type number, not the position, so rows may stand in any order: type 369
        // comes first and type 5 far down. Type numbers must be unique, since a second row with
        // the same number would never be reached.
        if (row.type == type) return &row;
    }
    return nullptr;
}

// GetAttractionProgram uses this both to read the texts of every row and to turn a row's address
// into an index. It depends on the order being the same each time, so that program i belongs to
// row i.
const SAttractionRow* GetAttractionRows(uint32_t* count) {
    // The count may be left out by passing null. It follows from the array itself, so a new row is
    // included without a number to update.
    if (count) *count = static_cast<uint32_t>(std::size(kRows));
    // The same first-row address on every call, which the index calculation needs: CArtGallery01
    // is the third row, so its address less this one gives 2.
    return kRows;
}
