#include "buildings/attraction.h"

#include <algorithm>
#include <cstdlib>

#include "engine/clock.h"
#include "gamedata/building_defs.h"

namespace {
constexpr float kUseSeconds = 1.305f;

enum : int32_t {
    kBallPit = 369,
    kBasketBall = 83,
    kArtGallery01 = 100,
    kArtGallery02 = 106,
    kHalloween = 352,
    kAquarium = 107,
    kSwimmingPool = 191,
    kDisco = 203,
    kGameStall = 40,
    kDentist = 379,
    kPopStar = 403,
    kRoseMuseum = 263,
    kDollMuseum = 142,
    kPandaView = 136,
    kZoo01 = 85,
    kZoo02 = 99,
    kZoo03 = 101,
    kComputerRoom = 8,
    kSlotMachines = 39,
    kMassageChair = 6,
    kGachapon = 192,
    kGym = 13,
    kLibrary = 11,
    kJuiceBar = 46,
    kManicure = 264,
    kDanceTheatre = 262,
    kBBQRoom = 38,
    kRestaurant = 9,
    kStoneRestArea = 155,
    kVendingMachine = 5,
    kYogaRoom = 12,
    kKaraoke = 17,
    kSpa = 10,
    kDartShop = 311,
};

constexpr uint8_t I = kAttrInset, Fr = kAttrFront, H = kAttrHidden;

// clang-format off
constexpr SAttractionRow kRows[] = {
    {kBallPit, {{17204, -108, -175, 0}}, 1},
    {kBasketBall, {{0, -108, -176, 0}, {16576, 0, -75, H}}, 2},
    {kArtGallery01, {{16749, -108, -177, 0}, {16750, -40, -140, I | Fr}}, 2},
    {kArtGallery02, {{16751, -108, -177, 0}, {16752, -38, -130, I | Fr}}, 2},
    {kHalloween, {{17051, -108, -177, 0}}, 1},
    {kAquarium, {{16743, -110, -176, 0}, {16745, -100, -125, 0}, {16746, 60, -125, 0}, {16744, -110, -176, 0}}, 4},
    {kSwimmingPool, {{16867, -214, -254, 0}, {16868, -116, -172, Fr}}, 2},
    {kDisco, {{16904, -108, -174, 0}}, 1},
    {kGameStall, {{16665, -110, -177, 0}, {16662, -49, -118, 0}, {16659, -55, -115, 0}, {16664, -61, -112, 0},
                  {16660, -52, -126, 0}, {16661, -58, -123, 0}, {16663, -55, -135, 0}, {16666, 0, -110, H}}, 8},
    {kDentist, {{17255, -108, -176, 0}, {17257, -40, -148, 0}, {17256, -30, -120, 0}}, 3},
    {kPopStar, {{17158, -108, -177, 0}}, 1},
    {kRoseMuseum, {{16928, -108, -175, 0}}, 1},
    {kDollMuseum, {{16772, -108, -176, 0}}, 1},
    {kPandaView, {{16773, -108, -176, 0}, {16774, -76, -162, I}, {16775, -76, -162, I | H}}, 3},
    {kZoo01, {{16739, -108, -177, 0}, {16741, -71, -132, I | H}, {16740, -18, -78, Fr}}, 3},
    {kZoo02, {{16802, -108, -177, 0}, {16803, -10, -123, I | H}}, 2},
    {kZoo03, {{16804, -108, -177, 0}, {16805, -22, -139, I | H}, {16806, -22, -139, I | H}}, 3},
    {kComputerRoom, {{0, -110, -178, 0}, {16655, -4, -106, Fr}}, 2},
    {kSlotMachines, {{16676, -110, -178, 0}, {16675, -64, -190, H | Fr}}, 2},
    {kMassageChair, {{0, -108, -164, 0}}, 1},
    {kGachapon, {{16818, -108, -176, 0}}, 1},
    {kGym, {{0, -110, -178, 0}, {16672, -48, -66, 0}, {16672, -30, -76, 0}, {16671, 5, -125, 0}}, 4},
    {kLibrary, {{0, -109, -178, 0}}, 1},
    {kJuiceBar, {{16677, -108, -176, 0}, {16678, -44, -156, H}, {16679, -10, -122, H}}, 3},
    {kManicure, {{16921, -108, -175, 0}, {16922, -32, -153, I | H}}, 2},
    {kDanceTheatre, {{16899, -108, -174, 0}, {16903, -6, -80, 0}, {16902, -65, -143, I}}, 3},
    {kBBQRoom, {{16681, -110, -176, 0}, {16684, -68, -110, Fr}, {16685, -68, -110, H | Fr}, {16683, -20, -92, H | Fr}}, 4},
    {kRestaurant, {{16703, -110, -176, 0}, {16707, -68, -146, Fr}, {16708, -68, -146, H | Fr}, {16704, -20, -92, H | Fr},
                   {16706, -15, -90, H | Fr}}, 5},
    {kStoneRestArea, {{16504, -108, -208, 0}}, 1},
    {kVendingMachine, {{16726, -110, -177, 0}}, 1},
    {kYogaRoom, {{0, -110, -178, 0}, {16738, -72, -100, 0}, {16737, -70, -110, 0}, {16736, 25, -86, 0},
                 {16735, 25, -88, 0}, {16736, -12, -66, H}}, 6},
    {kKaraoke, {{0, -110, -178, 0}, {16686, -24, -92, 0}}, 2},
    {kSpa, {{0, -110, -178, 0}, {16710, -52, -150, 0}}, 2},
    {kDartShop, {{16985, -110, -177, 0}, {16986, -30, -140, H}, {16986, -78, -112, H}}, 3},
};
// clang-format on

constexpr int32_t kGymFrames[3] = {16672, 16673, 16674};
constexpr float kGymOffsets[2][3][2] = {{{-48, -66}, {-45, -64}, {-48, -66}}, {{-30, -76}, {-27, -74}, {-30, -76}}};
constexpr uint32_t kDanceSteps = 9;
constexpr uint32_t kDanceShownBits = 350;  // steps on which the dancer is on stage
constexpr float kDanceStepSeconds = 0.5f;

constexpr float kFloatSeconds = 4.0f;
constexpr float kFloatFade = 0.5f;  // seconds to rise at the start and to settle at the end
constexpr float kFloatHeight = 12;  // pixels at full height, plus the bob of the pulse

bool OneIn(int32_t k) { return std::rand() % k == 0; }
}  // namespace

bool CAttraction::LoadGraphics() {
    if (!LoadGraphicsCommon()) return false;
    for (uint8_t i = 0; i < mRow.partCount; ++i) {
        const SAttractionPart& p = mRow.parts[i];
        const int32_t sprite = p.sprite != 0 ? p.sprite : GetBuildingIconId(static_cast<uint32_t>(mType));
        const bool visible = !(p.marks & kAttrHidden), back = !(p.marks & kAttrFront);
        if (p.marks & kAttrInset)
            AddPartInset(&mPart[i], sprite, visible, back, p.dx, p.dy);
        else
            AddPart(&mPart[i], sprite, visible, back, p.dx, p.dy);
    }
    if (mType == kAquarium) {
        for (int32_t i = 0; i < 2; ++i) {
            mFish[i].step = 7;
            StartFishStep(i);
        }
    }
    // Parts that only appear while animating start off the draw list.
    if (mType == kManicure) RemovePart(&mPart[1]);
    mAnimating = mType == kDisco || mType == kPandaView || mType == kDanceTheatre;
    return true;
}

void CAttraction::UnloadGraphics() {
    for (uint8_t i = 0; i < mRow.partCount; ++i) RemovePart(&mPart[i]);
    UnloadGraphicsCommon();
}

bool CAttraction::IsPartShown(int32_t n) const {
    if (n < 1 || n > mRow.partCount) return false;
    const SSpritePart* p = &mPart[n - 1];
    return std::find(mParts.begin(), mParts.end(), p) != mParts.end() && (p->flags & kPartVisible);
}

void CAttraction::ShowPart(int32_t n, bool shown) {
    if (n < 1 || n > mRow.partCount) return;
    SetPartShown(mPart[n - 1], shown);
}

void CAttraction::ReplacePart(int32_t n, int32_t sprite, float dx, float dy, bool inset) {
    if (n >= 1 && n <= mRow.partCount) CBaseBuildingObject::ReplacePart(&mPart[n - 1], sprite, dx, dy, inset);
}

bool CAttraction::IsMultiSeat() const {
    return mType == kArtGallery01 || mType == kArtGallery02 || mType == kHalloween || mType == kAquarium ||
           mType == kSwimmingPool;
}

bool CAttraction::Accepts(const SVisitor& v) const {
    if (mType == kDentist) return !v.hasCompanion;
    if (mType == kSpa) {
        const int32_t t = v.npcType;
        const bool refused = (t >= 12 && t <= 17) || t == 20 || t == 23;
        return !refused;
    }
    return true;
}

bool CAttraction::AdmitVisitor(CNPCObject* guest, float speed) {
    if (IsMultiSeat() || mType == kDisco) return true;
    return CBaseBuildingObject::AdmitVisitor(guest, speed);
}

bool CAttraction::IsFull() {
    if (mType == kDisco) return mPlaceTimer[0] > 0 && mPlaceTimer[1] > 0;
    return CBaseBuildingObject::IsFull();
}

void CAttraction::BuildVisitScript(CNPCObject* guest) {
    if (guest) AppendToGuest(guest, MakeVisitScript(DescribeVisitor(guest)));
}

CVisitScript CAttraction::MakeVisitScript(const SVisitor& v) {
    CVisitScript s(mCellX, mCellY, IsFlipped(), false);
    const int32_t f = F(), nf = NF(), g = v.poseSet;
    const int32_t value = GetVisitValue();
    if (mType == kGameStall || mType == kYogaRoom || mType == kDartShop) mSpeedFactor = v.speedFactor;
    if (IsMultiSeat()) {
        mBusy = 1;
        mBusyRecheck = kBusyRecheckSeconds;
    }
    switch (mType) {
        case kBallPit:
        case kComputerRoom: {
            if (mType == kBallPit)
                s.Walk(M(10), 0);
            else
                s.Walk(P(10), -30);
            s.Anim(1, 9, 0.5f, false, f);
            s.Anim(1, 23, 0.5f, true, f);
            if (OneIn(2)) {
                s.Say(704 + std::rand() % 2, 2);
                s.Anim(1, 23, 2, true, f);
            }
            s.Value(value);
            s.Anim(1, 23, mType == kBallPit ? 1.5f : 4.5f, true, f);
            s.Anim(1, 9, 0.5f, false, f);
            break;
        }
        case kBasketBall:
            s.Walk(M(30), 10);
            s.Event(0);
            s.Anim(1, 0, 0.5f, false, f);
            s.Event(2);
            s.Anim(1, 3, 0.25f, false, f);
            s.Anim(1, 0, 1.25f, false, f);
            s.Event(0);
            s.Anim(1, 0, 0.25f, false, f);
            s.Event(2);
            s.Anim(1, 3, 0.25f, false, f);
            s.Anim(1, 0, 0.75f, false, f);
            if (OneIn(2)) s.Say(704, 2);
            s.Value(value);
            s.Anim(1, 0, 1, false, f);
            s.Event(1);
            break;
        case kArtGallery01:
        case kArtGallery02:
        case kHalloween:
        case kAquarium: {
            float in[2] = {44, -16}, up[2] = {6, -40};
            if (mType == kHalloween) in[0] = 40, up[1] = -34;
            if (mType == kAquarium) in[1] = 0, up[1] = -20;
            s.Walk(M(in[0]), in[1]);
            s.Anim(g, 0, 0.75f, false, nf);
            s.Face(f);
            s.Walk(M(up[0]), up[1]);
            s.Anim(g, 0, 0.75f, false, nf);
            s.Event(0);
            s.Anim(g, 0, 0.75f, false, f);
            s.Face(Down());
            s.Walk(P(in[0]), in[1]);
            s.Value(value);
            s.Anim(g, 0, 1, false, f);
            if (mType == kAquarium && OneIn(4)) s.Say(703, 2);
            break;
        }
        case kSwimmingPool:
            s.DrawInFront(1);
            s.Walk(P(30), -5);
            s.Anim(g, 4, kUseSeconds, false, f);
            s.Anim(2, 0, 0.25f, true, f);
            s.OnBuilding(1);
            s.Face(nf);
            s.Walk(M(50), -40);  // the ladder
            s.DrawInFront(0);
            s.PlaceAt(true, nf, M(80), -120);
            s.Wait(0.25f);
            s.Anim(2, 24, 1, true, nf);
            s.Walk(0, -120);
            s.Face(Down());
            s.Walk(P(80), -65);
            s.PlaceAt(true, f, P(80), -120);
            s.Wait(0.5f);
            s.Event(0);
            s.Anim(2, 24, 1, true, f);
            s.Walk(0, -120);
            s.Face(nf + 2);
            s.PlaceAt(true, nf, M(80), -120);
            s.Wait(0.5f);
            s.Walk(M(50), -40);
            s.Face(Down());
            s.DrawInFront(1);
            s.Walk(P(30), -5);
            s.OnBuilding(0);
            s.Anim(2, 4, kUseSeconds, false, f);
            s.Anim(1, 0, 0.25f, true, f);
            s.DrawInFront(0);
            s.Value(value);
            break;
        case kDisco: {
            const int32_t place = mPlaceTimer[0] <= 0 ? 0 : 1;
            mPlaceTimer[place] = 3.5f / (v.speedFactor > 0 ? v.speedFactor : 1.0f);
            if (place == 0)
                s.Walk(M(10), -26);
            else
                s.Walk(0, 16);
            s.Anim(1, 25, 2.25f, true, nf + 2);
            s.Value(value);
            s.Anim(1, 0, 0.5f, false, nf + 2);
            break;
        }
        case kGameStall:
            s.Event(0);
            s.Face(f);
            s.Walk(M(25), 5);
            for (int32_t t = 1; t <= 3; ++t) {
                s.Event(t);
                s.Anim(g, 0, t == 3 ? 1.0f : 0.25f, false, f);
            }
            if (OneIn(2)) s.Say(704, 2);
            s.Value(value);
            s.Event(0);
            break;
        case kDentist:
            s.Walk(M(10), -12);
            s.Anim(1, 9, 0.25f, false, Down());
            if (OneIn(2)) s.Say(702, 2);
            s.Event(0);
            s.Anim(1, 11, 2, true, Down());
            s.Value(value);
            s.Anim(1, 11, 2, true, Down());
            s.Event(1);
            s.Anim(1, 9, 0.5f, false, Down());
            break;
        case kPopStar:
        case kRoseMuseum:
            if (mType == kPopStar)
                s.Walk(M(44), -16);
            else
                s.Walk(M(12), -35);
            s.Anim(g, 0, mType == kPopStar ? 0.75f : 1.5f, false, nf);
            s.Face(Down());
            if (mType == kPopStar)
                s.Walk(P(16), 2);
            else
                s.Walk(P(24), -20);
            s.Value(value);
            s.Anim(g, 0, 1, false, f);
            break;
        case kDollMuseum:
            s.Walk(M(60), -15);
            s.Face(f);
            s.Anim(1, 0, 0.75f, false, f);
            s.Face(Down());
            s.Walk(M(6), 15);
            if (OneIn(5)) s.Say(838, 2);
            s.Anim(1, 0, 0.75f, false, f);
            s.Value(value);
            break;
        case kPandaView:
            s.Walk(M(30), 0);
            s.Face(f);
            s.Anim(1, 0, 0.5f, false, f);
            if (std::rand() % 5 != 0) s.Say(838, 2);
            s.Anim(1, 0, 2, false, f);
            s.Value(value);
            break;
        case kZoo01:
        case kZoo02:
        case kZoo03: {
            const int32_t facing = mType == kZoo02 ? nf : f;
            s.Face(facing);
            if (mType == kZoo01)
                s.Walk(M(18), -3);
            else if (mType == kZoo02)
                s.Walk(P(20), 13);
            else
                s.Walk(M(36), -2);
            s.Anim(g, 0, 0.25f, false, facing);
            s.Event(0);
            s.Anim(g, 17, 2, true, facing);
            s.Event(1);
            s.Value(value);
            s.Anim(g, 0, 1, false, facing);
            break;
        }
        case kSlotMachines:
            s.Walk(0, -25);
            s.Anim(1, 9, 0.5f, false, f);
            s.Event(1);
            s.Anim(1, 23, 0.5f, true, f);
            if (OneIn(2)) {
                s.Say(704 + std::rand() % 2, 2);
                s.Anim(1, 23, 2, true, f);
            }
            s.Value(value);
            s.Anim(1, 23, 4.5f, true, f);
            s.Event(2);
            s.Anim(1, 9, 0.5f, false, f);
            break;
        case kMassageChair:
            s.Walk(0, -26);
            s.Anim(1, 9, 0.25f, false, nf + 2);
            s.Variant(1);
            if (OneIn(2)) s.Say(702 + std::rand() % 2, 2);
            s.Anim(1, 11, 2, true, nf + 2);
            s.Value(value);
            s.Anim(1, 11, 2, true, nf + 2);
            s.Variant(0);
            s.Anim(1, 9, 0.5f, false, nf + 2);
            break;
        case kGachapon: {
            const bool first = OneIn(2);
            const int32_t facing = first ? f : nf;
            if (first)
                s.Walk(P(10), -16);
            else
                s.Walk(M(24), -10);
            s.Face(facing);
            s.Anim(1, 0, 0.25f, false, facing);
            s.Anim(1, 18, 2, true, facing);
            s.Value(value);
            s.Anim(1, 18, 2, true, facing);
            if (OneIn(2)) s.Say(702 + std::rand() % 2, 2);
            s.Anim(1, 0, 0.5f, false, facing);
            break;
        }
        case kGym:
            s.Walk(P(10), -10);
            s.Anim(1, 0, 0.5f, false, f);
            s.Event(0);
            s.Value(value);
            s.AnimSpeed(2);
            s.Anim(1, 1, 5, true, f);
            s.AnimSpeed(1);
            s.Event(1);
            s.Anim(1, 0, 0.5f, false, f);
            if (OneIn(2)) s.Say(706, 1);
            break;
        case kLibrary:
            s.Walk(M(32), -24);
            s.Anim(1, 2, 1, false, nf);
            s.Face(f);
            s.Walk(P(36), -28);
            s.Anim(1, 10, 1, true, nf + 2);
            s.Value(value);
            s.Anim(1, 10, 2, true, nf + 2);
            s.Face(nf);
            s.Walk(M(32), -24);
            s.Anim(1, 2, 1, false, nf);
            break;
        case kJuiceBar: {
            s.Walk(M(20), -20);
            s.Anim(1, 9, 0.5f, false, f);
            s.Event(0);
            s.Wait(0.1f);
            s.Event(1);
            s.Wait(0.25f);
            s.Event(2);
            s.Wait(0.5f);
            s.Event(3);
            s.Outfit(15);
            s.Value(value);
            s.Anim(1, 12, 2, false, f);
            s.Outfit(0);
            const bool says = OneIn(2);
            if (says) s.Say(718, 1);
            s.Event(1);
            s.Anim(1, 9, 0.25f, false, f);
            s.Event(4);
            s.Anim(1, 9, 0.5f, false, f);
            s.Event(3);
            if (!says) s.Anim(1, 9, 0.5f, false, f);
            break;
        }
        case kManicure:
            s.Walk(M(36), -15);
            s.Anim(g, 9, 0.25f, false, f);
            s.Event(1);
            s.Anim(g, 26, 2, true, f);
            s.Event(0);
            s.Value(value);
            s.Anim(g, 9, 0.5f, false, f);
            break;
        case kDanceTheatre:
            s.Walk(M(30), -8);
            s.Anim(1, 9, 0.5f, false, f);
            s.Wait(2.5f);
            s.Value(value);
            s.Wait(0.5f);
            if (OneIn(4)) s.Say(717, 1);
            break;
        case kBBQRoom:
        case kRestaurant: {
            const bool bbq = mType == kBBQRoom;
            s.Walk(M(30), bbq ? -35 : -40);
            s.Anim(1, 9, 0.25f, false, Down());
            const int32_t later = bbq ? Down() : f;  // the barbecue keeps facing the grill
            s.Event(1);
            if (bbq) {
                s.Wait(1);
                s.Event(2);
                s.Outfit(5);
            } else {
                s.Wait(0.5f);
                s.Event(2);
                s.Wait(0.25f);
                s.Event(3);
                s.Outfit(3);
            }
            s.Anim(1, 13, 0.8f, false, later);
            s.Outfit(0);
            s.Variant(2);
            s.Value(value);
            s.Anim(1, 14, 3, true, later);
            s.Variant(0);
            s.Anim(1, 9, 0.5f, true, later);
            if (bbq) {
                s.Event(5);
                s.Wait(0.5f);
                if (OneIn(2)) s.Say(701, 1);
            } else {
                s.Event(4);
                s.Wait(0.5f);
                s.Event(5);
                if (OneIn(4)) s.Say(701, 1);
            }
            break;
        }
        case kStoneRestArea:
            s.Walk(M(24), -2);
            s.Anim(1, 9, 0.25f, false, Down());
            s.Variant(1);
            s.Anim(1, 9, 2, false, f);
            s.Variant(0);
            s.Value(value);
            s.Anim(1, 9, 1, true, f);
            break;
        case kVendingMachine:
            s.Face(f);
            s.Walk(0, -21);
            s.Anim(g, 2, 0.74f, false, f);
            s.Value(value);
            s.Outfit(2);
            s.Anim(g, 3, 2, false, f);
            s.Outfit(0);
            s.Anim(g, 0, 1, false, f);
            break;
        case kYogaRoom:
            s.Walk(M(8), 2);
            s.Anim(1, 9, 0.25f, false, Down());
            s.Event(0);
            s.Emote(4);
            s.Variant(1);
            s.Wait(0.5f);
            s.Value(value);
            s.Wait(3.5f);
            s.Event(1);
            s.Variant(0);
            s.Anim(1, 9, 0.25f, false, f);
            s.Say(717, 1);
            s.Wait(1);
            break;
        case kKaraoke:
            s.Walk(M(10), 0);
            s.Anim(1, 0, 0.75f, true, f);
            s.Outfit(4);
            s.Say(713 + std::rand() % 2, 2);
            s.Anim(1, 5, 4, true, f);
            s.Value(value);
            s.Anim(1, 6, 2, false, f);
            s.Outfit(0);
            break;
        case kSpa:
            s.WalkToSide(nf + 2);
            s.Anim(1, 9, 0.5f, false, Down(), 25, -35);
            s.Event(0);
            s.Anim(1, 15, 0.5f, true, f);
            s.Say(702 + std::rand() % 2, 1);
            s.Anim(1, 15, 1, true, f);
            s.Value(value);
            s.Anim(1, 15, 3, true, f);
            s.Event(1);
            s.Anim(1, 9, 1, false, f, 25, -35);
            break;
        case kDartShop:
            s.Event(0);
            s.Walk(M(42), -10);
            s.Outfit(14);
            s.Event(1);
            s.Anim(g, 0, 0.15f, false, f);
            s.Event(2);
            s.Anim(g, 0, 0.15f, false, f);
            s.Face(Down());
            s.Walk(P(6), 18);
            s.Outfit(14);
            s.Event(3);
            s.Anim(g, 0, 0.15f, false, f);
            s.Event(4);
            s.Anim(g, 0, 1.15f, false, f);
            if (OneIn(2)) s.Say(704, 2);
            s.Value(value);
            s.Event(0);
            break;
        default:
            break;
    }
    return s;
}

void CAttraction::React(int32_t event) {
    if (IsMultiSeat()) {
        // The next guest may start as soon as this one has come this far.
        mBusy = 0;
        mBusyRecheck = kBusyRecheckSeconds;
        return;
    }
    switch (mType) {
        case kBasketBall:
            if (event == 0) {
                ShowPart(2, true);
                mPart[1].dx = 0;
                mPart[1].dy = -75;
                mPart[1].alpha = 1;
            } else if (event == 2) {
                // A 1-s throw; the ball fades out over the last segment.
                mFlightPart = 2;
                mFlightFrom[0] = 0, mFlightFrom[1] = -75;
                mFlightTo[0] = M(-40), mFlightTo[1] = -150;
                mFlight = mFlightTotal = 1.0f;
            } else if (event == 1) {
                ShowPart(2, false);
                mFlight = 0;
            }
            break;
        case kGameStall:
            if (event == 0) {
                for (int32_t n = 2; n <= 7; ++n) ShowPart(n, true);
                ShowPart(8, false);
            } else if (event >= 1 && event <= 3) {
                // The ball flies for 0.25 s at one of three rows of prizes and knocks one over.
                mFlightPart = 8;
                mFlightFrom[0] = 0, mFlightFrom[1] = -110;
                mFlightTo[0] = mPart[event].dx, mFlightTo[1] = mPart[event].dy;
                mFlight = mFlightTotal = 0.25f;
                mAnimStep = event + 1;  // the prize part hit when the ball arrives
                ShowPart(8, true);
            }
            break;
        case kDentist:
        case kZoo01:
        case kZoo02:
        case kZoo03:
        case kSlotMachines:
        case kGym:
        case kManicure: {
            // The slot machines and the manicure start on event 1; the others on event 0.
            const bool lateStart = mType == kSlotMachines || mType == kManicure;
            const int32_t start = lateStart ? 1 : 0;
            const int32_t stop = mType == kSlotMachines ? 2 : (mType == kManicure ? 0 : 1);
            if (event == start) {
                mAnimating = true;
                mAnimTimer = 0;
                mAnimStep = 0;
                if (mType == kZoo01 || mType == kZoo02 || mType == kSlotMachines) ShowPart(2, true);
                if (mType == kManicure) ReplacePart(2, 16922, -32, -153, true);
            } else if (event == stop) {
                mAnimating = false;
                if (mType == kDentist) ReplacePart(2, 17257, -40, -148, false);
                if (mType == kZoo01 || mType == kZoo02 || mType == kSlotMachines) ShowPart(2, false);
                if (mType == kZoo03) {
                    ShowPart(2, false);
                    ShowPart(3, false);
                }
                if (mType == kManicure) RemovePart(&mPart[1]);
            }
            break;
        }
        case kJuiceBar:
            if (event == 0) ShowPart(2, true), ShowPart(3, false);
            if (event == 1) ShowPart(3, true);
            if (event == 2) ShowPart(2, false);
            if (event == 3) ShowPart(2, false), ShowPart(3, false);
            if (event == 4) ShowPart(2, true);
            break;
        case kBBQRoom:
            if (event == 1) ShowPart(2, false), ShowPart(3, true), ShowPart(4, true);
            if (event == 2) ShowPart(4, false);
            if (event == 5) ShowPart(2, true), ShowPart(3, false);
            break;
        case kRestaurant:
            if (event == 1) ShowPart(2, false), ShowPart(3, true), ShowPart(4, true), ShowPart(5, true);
            if (event == 2) ShowPart(2, true), ShowPart(3, false);
            if (event == 3) ShowPart(5, false);
            if (event == 4) ShowPart(2, false), ShowPart(3, true);
            if (event == 5) ShowPart(2, true), ShowPart(3, false), ShowPart(4, false);
            break;
        case kSpa:
            if (event == 0) ShowPart(2, false);
            if (event == 1) ShowPart(2, true);
            break;
        case kYogaRoom:
            if (event == 0) {
                ShowPart(6, true);
                mFloat = kFloatSeconds;
            }
            if (event == 1) ShowPart(6, false);
            break;
        case kDartShop:
            if (event == 1 || event == 3) {
                const int32_t n = event == 1 ? 2 : 3;
                mFlightPart = n;
                mFlightFrom[0] = 0, mFlightFrom[1] = -125;
                mFlightTo[0] = mRow.parts[n - 1].dx, mFlightTo[1] = mRow.parts[n - 1].dy;
                mFlight = mFlightTotal = 0.1f;
                ShowPart(n, true);
            } else if (event == 2 || event == 4) {
                ShowPart(event == 2 ? 2 : 3, false);
            }
            break;
        default:
            break;
    }
}

float CAttraction::GetDepth(int32_t part) {
    // The pool covers 2 x 2 cells and is sorted by its far corner.
    return mType == kSwimmingPool ? mDepth - 55.0f : CBaseBuildingObject::GetDepth(part);
}

void CAttraction::Draw(int32_t part, float dx, float dy) {
    const bool underWork = !IsConstructed() || (IsUpgradable() && !IsUpgradeDone());
    if (mType != kSwimmingPool || !underWork) {
        CBaseBuildingObject::Draw(part, dx, dy);
        return;
    }
    // One sign on each of the four cells, as the two-stall bathroom does.
    const float x = mWorldX + dx, y = mWorldY + dy;
    const uint32_t white = 0xFFFFFFFF;
    DrawConstructionSign(white, x, y - 110);
    DrawConstructionSign(white, x - 110, y - 55);
    DrawConstructionSign(white, x + 110, y - 55);
    DrawConstructionSign(white, x, y);
}

void CAttraction::Update(float dt) {
    if (mType == kGameStall || mType == kYogaRoom || mType == kDartShop) dt *= mSpeedFactor;
    UpdateCommon(dt);
    if (mType == kDisco) {
        for (float& t : mPlaceTimer) t = t > 0 ? std::max(0.0f, t - dt) : 0.0f;
    }
    if (mFlight > 0) {
        mFlight = std::max(0.0f, mFlight - dt);
        const float k = mFlightTotal > 0 ? 1 - mFlight / mFlightTotal : 1;
        SSpritePart& p = mPart[mFlightPart - 1];
        p.dx = mFlightFrom[0] + (mFlightTo[0] - mFlightFrom[0]) * k;
        p.dy = mFlightFrom[1] + (mFlightTo[1] - mFlightFrom[1]) * k;
        if (mType == kBasketBall) p.alpha = k > 0.7f ? std::max(0.0f, (1 - k) / 0.3f) : 1.0f;
        if (mFlight <= 0) {
            if (mType == kBasketBall) ShowPart(2, false);
            if (mType == kGameStall) {
                ShowPart(8, false);
                ShowPart(mAnimStep, false);  // the prize falls
            }
        }
    }
    if (mType == kAquarium) SwimFish(dt);
    if (mType == kYogaRoom) {
        mFloat = std::max(0.0f, mFloat - dt);
        const float fade = std::min({1.0f, (kFloatSeconds - mFloat) / kFloatFade, mFloat / kFloatFade});
        const float lift = mFloat > 0 ? fade * (kFloatHeight + 3 * GetPulse()) : 0.0f;
        mPart[2].dy = mRow.parts[2].dy - lift;
        mPart[4].dy = mRow.parts[4].dy - lift;
        mGuestLift = lift;
    }
    if (mAnimating) Animate(dt);
}

// Each fish runs an 8-step cycle: swim to one of three places for 1-4 s, rise for 3 s,
// swim again, sink for 3 s; the second half of the cycle is mirrored.
void CAttraction::StartFishStep(int32_t fish) {
    static constexpr float kSwimX[3] = {-100, 60, -20};
    static constexpr int32_t kRising[2] = {16745, 16746}, kSinking[2] = {16747, 16748};
    SFish& f = mFish[fish];
    SSpritePart& part = mPart[1 + fish];
    f.step = (f.step + 1) % 8;
    f.from[0] = part.dx;
    f.from[1] = part.dy;
    f.to[0] = part.dx;
    f.to[1] = part.dy;
    int32_t sprite = part.frameId;
    if (f.step == 1 || f.step == 5) {
        f.total = 3;
        sprite = kRising[fish];
        f.to[1] = -165.0f + float(std::rand() % 31);
    } else if (f.step == 3 || f.step == 7) {
        f.total = 3;
        sprite = kSinking[fish];
        f.to[1] = -125.0f + float(std::rand() % 31);
    } else {
        f.total = 1.0f + float(std::rand() % 4);
        f.to[0] = kSwimX[std::rand() % 3];
    }
    const uint8_t keep = part.flags;
    FillSpritePart(&part, sprite);
    part.flags = static_cast<uint8_t>(f.step >= 4 ? keep | kPartMirrored : keep & ~kPartMirrored);
    f.timer = f.total;
}

void CAttraction::SwimFish(float dt) {
    for (int32_t i = 0; i < 2; ++i) {
        SFish& f = mFish[i];
        f.timer -= dt;
        if (f.timer <= 0) {
            mPart[1 + i].dx = f.to[0];
            mPart[1 + i].dy = f.to[1];
            StartFishStep(i);
            continue;
        }
        const float k = f.total > 0 ? 1 - f.timer / f.total : 1;
        mPart[1 + i].dx = f.from[0] + (f.to[0] - f.from[0]) * k;
        mPart[1 + i].dy = f.from[1] + (f.to[1] - f.from[1]) * k;
    }
}

void CAttraction::Animate(float dt) {
    mAnimTimer -= dt;
    if (mAnimTimer > 0) return;
    float step = 0.5f;
    switch (mType) {
        case kDisco:
            ReplacePart(1, mPart[0].frameId == 16904 ? 16905 : 16904, -108, -174, false);
            break;
        case kPandaView:
            ShowPart(3, !IsPartShown(3));
            break;
        case kZoo01:
        case kZoo02:
            step = mType == kZoo01 ? 0.15f : 0.25f;
            ShowPart(2, !IsPartShown(2));
            break;
        case kZoo03: {
            step = 0.2f;
            const bool first = (mAnimStep++ & 1) == 0;
            ShowPart(2, first);
            ShowPart(3, !first);
            break;
        }
        case kSlotMachines:
            step = 0.25f;
            ShowPart(2, !IsPartShown(2));
            break;
        case kDentist: {
            step = 0.05f;
            const bool a = (mAnimStep++ & 1) == 0;
            ReplacePart(2, a ? 17259 : 17258, -38, a ? -148 : -147, false);
            break;
        }
        case kGym: {
            step = 0.05f;
            const int32_t frame = ++mAnimStep % 3;
            for (int32_t m = 0; m < 2; ++m) {
                mPart[1 + m].frameId = 0;
                FillSpritePart(&mPart[1 + m], kGymFrames[frame]);
                mPart[1 + m].dx = kGymOffsets[m][frame][0];
                mPart[1 + m].dy = kGymOffsets[m][frame][1];
            }
            break;
        }
        case kManicure: {
            step = 0.1f;
            const bool a = (mAnimStep++ & 1) == 0;
            ReplacePart(2, a ? 16923 : 16922, a ? -31 : -32, a ? -152 : -153, true);
            break;
        }
        case kDanceTheatre:
            step = kDanceStepSeconds;
            mAnimStep = (mAnimStep + 1) % kDanceSteps;
            ShowPart(3, (kDanceShownBits >> mAnimStep) & 1);
            break;
        default:
            break;
    }
    mAnimTimer = step;
}

const SAttractionRow* FindAttractionRow(int32_t type) {
    for (const SAttractionRow& row : kRows) {
        if (row.type == type) return &row;
    }
    return nullptr;
}

CBaseBuildingObject* CreateAttraction(int32_t type) {
    switch (type) {
#define LUMBREVALE_CREATE_ATTRACTION(name, attractionType) \
    case attractionType:                                   \
        return new name();
        LUMBREVALE_ATTRACTIONS(LUMBREVALE_CREATE_ATTRACTION)
#undef LUMBREVALE_CREATE_ATTRACTION
        default:
            return nullptr;
    }
}
