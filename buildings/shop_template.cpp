/*
 * Turns a catalogue row into a working shop. The constructor resolves the row into admission rules
 * and a reaction text, LoadGraphics fills mPart from the row's parts, and MakeVisitScript writes
 * the steps a guest will follow. The events in those steps come back through OnVisitEvent to
 * React, which interprets the reaction text to show, hide or swap parts and start the bubble;
 * UpdateShop counts the bubble down. Parts are numbered from 1 in the text and in the part
 * methods, so part n is mPart[n - 1].
 */
#include "buildings/shop_template.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "buildings/shop_classes.h"
#include "buildings/shop_specials.h"
#include "gamedata/building_defs.h"
#include "world/building_world.h"

namespace {
constexpr float kBubbleSeconds = 1.0f;

std::string_view Trim(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// Cuts the first word off s and moves the caller's view past it, so repeated calls read arguments
// in order. With no space left, find gives npos and the minimum takes the rest; at the end the
// result is empty, which callers use as the stop sign.
std::string_view NextWord(std::string_view& s) {
    s = Trim(s);
    const size_t e = std::min(s.find(' '), s.size());
    std::string_view w = s.substr(0, e);
    s.remove_prefix(e);
    return w;
}

// strtol needs a terminated string, which a view does not promise, hence the copy. An empty word
// gives 0, which the part methods ignore as a part number.
int32_t IntOf(std::string_view w) { return static_cast<int32_t>(std::strtol(std::string(w).c_str(), nullptr, 10)); }
float FloatOf(std::string_view w) { return std::strtof(std::string(w).c_str(), nullptr); }

// Draws rand() only for a pick that needs it; the category is the variant index part.
uint32_t DrawPick(EShopPick pick) {
    // Each result must stay below the variant count of its pick, or two draws could share an
    // index. kPickOneIn4 gives 0 for a draw of 8 and 1 for 9, 10 and 11.
    switch (pick) {
        case kPickParity:
            return static_cast<uint32_t>(std::rand()) & 1;
        case kPickOneIn4:
            return std::rand() % 4 != 0 ? 1 : 0;
        case kPickThird:
            return static_cast<uint32_t>(std::rand() % 3);
        case kPickNone:
            break;
    }
    return 0;
}

// Written into the caller's buffer, so that a visit allocates nothing for its script.
std::string_view FamilyScriptText(const SShopRow& r, char (&buf)[512]) {
    // Each element of walks is one x,y pair. snprintf cuts the text at 511 characters rather than
    // overrun buf, and the returned view points into buf, so it is good only while the caller's
    // buffer lives.
    const float(*w)[2] = r.walks;
    switch (r.script) {
        case kShopScriptA:
            std::snprintf(buf, sizeof buf,
                          "walk %g,%g; anim 0 0.75 f1; face 2; walk %g,%g; face 0; anim 0 0.2; event 0; anim 0 0.5; "
                          "event 1; anim 2 1; event 2; anim 0 0.5; value",
                          w[0][0], w[0][1], w[1][0], w[1][1]);
            break;
        case kShopScriptA3:
            std::snprintf(buf, sizeof buf,
                          "walk %g,%g; anim 0 0.75 f1; walk %g,%g; face 2; walk %g,%g; face 0; anim 0 0.2; event 0; "
                          "anim 0 0.5; event 1; anim 2 1; event 2; anim 0 0.5; value",
                          w[0][0], w[0][1], w[1][0], w[1][1], w[2][0], w[2][1]);
            break;
        case kShopScriptB:
            std::snprintf(buf, sizeof buf,
                          "walk %g,%g; face 0; anim 0 0.2; event 0; anim 0 0.5; event 1; anim 2 1; event 2; "
                          "anim 0 0.5; value",
                          w[0][0], w[0][1]);
            break;
        case kShopScriptC:
            std::snprintf(buf, sizeof buf,
                          "face 1; walk %g,%g; anim 0 1.5 f1; face 2; walk %g,%g; face 0; anim 0 0.5; event 0; "
                          "anim 0 0.5; event 1; anim 2 0.75; event 2; value; anim 0 0.5",
                          w[0][0], w[0][1], w[1][0], w[1][1]);
            break;
        case kShopScriptG:
            // Raises events 0 and 1 but no 2, unlike the families above, so a reaction keyed to 2
            // is not reached from this script.
            std::snprintf(buf, sizeof buf,
                          "walk %g,%g; own 0 2; face 2; walk %g,%g; face 0; own 0 0.5; event 0; wait 0.5; own 2 0.5; "
                          "event 1; wait 1; value",
                          w[0][0], w[0][1], w[1][0], w[1][1]);
            break;
        case kShopScriptOwn:
            return {};
    }
    return buf;
}

// Writes a family reaction in the notation of the written-out ones, so ReactOwn can run both. A
// single product 100 at (-5, 2) under kShopReactR1 gives "0: show 2, pick 3 100 -5 2, say / 1:
// hide 2 / 2: hide 3".
std::string FamilyReactionText(const SShopRow& r) {
    std::string pick = r.react == kShopReactR1i ? "picki 3" : "pick 3";
    for (uint8_t i = 0; i < r.productCount; ++i) {
        char buf[48];
        // The longest triple, with exponents, takes 38 characters, so it fits in 48.
        std::snprintf(buf, sizeof buf, " %d %g %g", r.products[i].sprite, r.products[i].dx, r.products[i].dy);
        pick += buf;
    }
    switch (r.react) {
        case kShopReactR1:
        case kShopReactR1i:
            return "0: show 2, " + pick + ", say / 1: hide 2 / 2: hide 3";
        case kShopReactR2:
            return "0: show 2, show 3, say / 1: hide 2 / 2: hide 3";
        case kShopReactR3:
            return "0: show 2, show 3, say / 1: hide 2 / 2: hide 3 / 3: show 3 / 4: show 2 / 5: hide 2, hide 3";
        case kShopReactR4:
            return "0: show 2, say / *: hide 2";
        case kShopReactR5:
            return "0: show 2, show 3, say / 1: show 2, show 4, say / 2: hide 2 / 3: hide 2, hide 3, hide 4";
        case kShopReactR6:
            return "0: show 2, show 3, say / 1: hide 2 / 2: show 2 / 3: hide 2, hide 3";
        case kShopReactOwn:
            break;
    }
    return {};
}
}  // namespace

// Lookups by name are done here once, so visits and events need none. A row with both admission
// traits gets the second, as the later assignment wins. If no written-out reaction is found,
// mReactions stays empty and events change no parts.
CShopBuilding::CShopBuilding(const SShopRow& row) : CBaseBuildingObject(row.type), mRow(row) {
    if (row.traits & kShopCouplesOnly) mAdmission = kAdmitCouples;
    if (row.traits & kShopKind0OrCouples) mAdmission = kAdmitKind0OrCouples;
    mServesWhileNextStepsUp = (row.traits & kShopServesWhileNextStepsUp) != 0;
    if (row.script == kShopScriptOwn) mOwnScript = FindShopOwnScript(row.name);
    if (row.react != kShopReactOwn) {
        mReactions = FamilyReactionText(row);
    } else if (const SShopOwnReaction* own = FindShopOwnReaction(row.name)) {
        mReactions = own->events;
    }
}

CShopBuilding::~CShopBuilding() = default;

int32_t CShopBuilding::PartSprite(const SShopPart& p) const {
    return p.sprite != 0 ? p.sprite : GetBuildingIconId(static_cast<uint32_t>(mType));
}

bool CShopBuilding::LoadGraphics() {
    if (!LoadGraphicsCommon()) return false;
    mBubble.Setup();
    mBubble.ReserveText();
    for (uint8_t i = 0; i < mRow.partCount; ++i) {
        const SShopPart& p = mRow.parts[i];
        const bool visible = i == 0 || (p.marks & kShopPartShown);
        const bool back = !(p.marks & kShopPartFront);
        // A missing frame leaves the part out of the draw list; the shop still works.
        if (p.marks & kShopPartInset)
            AddPartInset(&mPart[i], PartSprite(p), visible, back, p.dx, p.dy);
        else
            AddPart(&mPart[i], PartSprite(p), visible, back, p.dx, p.dy);
    }
    return true;
}

void CShopBuilding::UnloadGraphics() {
    for (uint8_t i = 0; i < mRow.partCount; ++i) RemovePart(&mPart[i]);
    UnloadGraphicsCommon();
}

void CShopBuilding::UpdateShop(float dt) {
    // Scaled before both uses: at a factor of 2 a one-second bubble is gone after half a second.
    // The factor is that of the guest whose script was made last.
    if (mFollowsGuestSpeed) dt *= mSpeedFactor;
    UpdateCommon(dt);
    if (mBubbleTimer > 0) {
        mBubbleTimer -= dt;
        if (mBubbleTimer <= 0) mBubbleTimer = 0;
    }
}

void CShopBuilding::Update(float dt) { UpdateShop(dt); }

void CShopBuilding::DrawOverlay() {
    if (mBubbleTimer > 0) mBubble.Draw(mWorldX, mWorldY);
    CBaseBuildingObject::DrawOverlay();
}

bool CShopBuilding::Accepts(const SVisitor& v) const {
    switch (mAdmission) {
        case kAdmitCouples:
            return v.hasCompanion;
        case kAdmitKind0OrCouples:
            return v.bodyKind == 0 || v.hasCompanion;
        case kAdmitAll:
            break;
    }
    return true;
}

bool CShopBuilding::AcceptsVisitor(CNPCObject* guest) { return Accepts(DescribeVisitor(guest)); }

bool CShopBuilding::AdmitVisitor(CNPCObject* guest, float speed) {
    // Does not consult the base admission, so the guest gets in whatever mBusy says.
    // MakeVisitScript sets that mark and the free action clears it.
    if (mServesWhileNextStepsUp) return true;
    return CBaseBuildingObject::AdmitVisitor(guest, speed);
}

void CShopBuilding::FreeForNextGuest() {
    mBusy = 0;
    mBusyRecheck = kBusyRecheckSeconds;
}

CVisitScript CShopBuilding::MakeVisitScript(const SVisitor& v) {
    CVisitScript s(mCellX, mCellY, IsFlipped(), true);
    const int32_t value = GetVisitValue();
    if (mFollowsGuestSpeed) mSpeedFactor = v.speedFactor;
    if (mRow.script != kShopScriptOwn) {
        char text[512];
        AppendScriptText(s, FamilyScriptText(mRow, text), v, value);
        return s;
    }
    const SShopOwnScript* own = mOwnScript;
    // Returns before mBusy is set, since a script with nothing appended has no event that could
    // free the counter.
    if (!own) return s;
    if (mServesWhileNextStepsUp) {
        mBusy = 1;
        mBusyRecheck = kBusyRecheckSeconds;
    }
    // Separate statements keep the draws in order. With kPickParity giving 1 and kPickThird giving
    // 2, the index is 1 * 3 + 2 = 5, the last of six variants. The minimum keeps it inside a
    // shorter list and relies on variantCount being at least 1.
    const uint32_t first = DrawPick(own->first);
    const uint32_t second = DrawPick(own->second);
    const uint32_t index = std::min<uint32_t>(first * CountPickChoices(own->second) + second, own->variantCount - 1);
    AppendScriptText(s, own->variants[index], v, value);
    // A guest with a companion takes another spot for the same first step.
    if (own->hasCompanionWalk && v.hasCompanion) s.ReplaceFirstWalk(own->companionWalk[0], own->companionWalk[1]);
    return s;
}

void CShopBuilding::BuildVisitScript(CNPCObject* guest) {
    const SVisitor v = DescribeVisitor(guest);
    AppendToGuest(guest, MakeVisitScript(v));
}

void CShopBuilding::OnVisitEvent(CNPCObject* guest, int32_t event) { React(DescribeVisitor(guest), event); }

void CShopBuilding::React(const SVisitor& v, int32_t event) {
    // Has to come before the reaction text, whose say action can show the bubble in this same
    // event. The offset then holds for later bubbles of the visit.
    if (event == 0 && mRow.hasBubbleOffset) {
        mBubble.SetOffset(IsFlipped() ? mRow.bubbleXFlipped : mRow.bubbleX, mRow.bubbleY);
    }
    if (!mReactions.empty()) ReactOwn(v, event, mReactions.c_str());
}

void CShopBuilding::ReactOwn(const SVisitor& v, int32_t event, const char* events) {
    std::string_view all(events), chosen, fallback;
    bool found = false;
    // Looks for the entry of this event; the first match ends the search, while "*" is only
    // remembered and so may stand anywhere. In "0: show 2, say / *: hide 2", event 3 passes over
    // key 0, keeps " hide 2" as the fallback and runs it below. With neither a match nor a
    // fallback nothing happens.
    while (!all.empty() && !found) {
        const size_t end = all.find('/');
        std::string_view entry = Trim(all.substr(0, end));
        all = end == std::string_view::npos ? std::string_view{} : all.substr(end + 1);
        const size_t colon = entry.find(':');
        if (colon == std::string_view::npos) continue;
        const std::string_view key = Trim(entry.substr(0, colon));
        const std::string_view actions = entry.substr(colon + 1);
        if (key == "*") {
            fallback = actions;
        } else if (IntOf(key) == event) {
            chosen = actions;
            found = true;
        }
    }
    if (!found) chosen = fallback;
    while (!chosen.empty()) {
        const size_t end = chosen.find(',');
        std::string_view action = chosen.substr(0, end);
        chosen = end == std::string_view::npos ? std::string_view{} : chosen.substr(end + 1);
        const std::string_view verb = NextWord(action);
        if (verb == "show" || verb == "hide") {
            ShowPart(IntOf(NextWord(action)), verb == "show");
        } else if (verb == "say") {
            const std::string_view id = NextWord(action);
            const std::string_view secs = NextWord(action);
            int32_t textId = mRow.text;
            // Random only when the action names no text: a row with text 700 and 3 choices shows
            // 700, 701 or 702.
            if (id.empty() && mRow.textChoices > 1) textId += std::rand() % mRow.textChoices;
            if (!id.empty()) textId = IntOf(id);
            ShowBubbleText(textId, secs.empty() ? kBubbleSeconds : FloatOf(secs));
        } else if (verb == "set" || verb == "setc") {
            const int32_t n = IntOf(NextWord(action));
            const int32_t sprite = IntOf(NextWord(action));
            // Declarators are evaluated left to right, so dx gets the first word. As arguments of
            // one call, the two reads would have no fixed order.
            float dx = FloatOf(NextWord(action)), dy = FloatOf(NextWord(action));
            if (verb == "setc") {
                // The second offset pair is for a guest with a companion: "setc 3 100 10 0 20 0"
                // puts part 3 at x 10 for a lone guest and at 20 for a couple.
                const float cdx = FloatOf(NextWord(action)), cdy = FloatOf(NextWord(action));
                if (v.hasCompanion) dx = cdx, dy = cdy;
            }
            ReplacePart(n, sprite, dx, dy, false);
        } else if (verb == "pick" || verb == "picki") {
            const int32_t n = IntOf(NextWord(action));
            struct SChoice {
                int32_t sprite;
                float dx, dy;
            } choices[3];
            int32_t count = 0;
            // Reads triples until the words run out or the array is full; a fourth choice is
            // ignored.
            for (std::string_view w = NextWord(action); !w.empty() && count < 3; w = NextWord(action)) {
                choices[count].sprite = IntOf(w);
                choices[count].dx = FloatOf(NextWord(action));
                choices[count].dy = FloatOf(NextWord(action));
                ++count;
            }
            // Avoids a remainder by zero and goes on with the next action.
            if (count == 0) continue;
            const SChoice& c = choices[std::rand() % count];
            ReplacePart(n, c.sprite, c.dx, c.dy, verb == "picki");
        } else if (verb == "free") {
            FreeForNextGuest();
        }
    }
}

bool CShopBuilding::IsPartListed(int32_t n) const {
    if (n < 1 || n > mRow.partCount) return false;
    // Compares addresses, as mParts holds pointers into mPart. A part left out for a missing frame
    // is not found, and so never counts as shown.
    return std::find(mParts.begin(), mParts.end(), &mPart[n - 1]) != mParts.end();
}

bool CShopBuilding::IsPartShown(int32_t n) const { return IsPartListed(n) && (mPart[n - 1].flags & kPartVisible); }

void CShopBuilding::ShowPart(int32_t n, bool shown) {
    if (n < 1 || n > mRow.partCount) return;
    SetPartShown(mPart[n - 1], shown);
}

void CShopBuilding::ReplacePart(int32_t n, int32_t sprite, float dx, float dy, bool inset) {
    if (n >= 1 && n <= mRow.partCount) CBaseBuildingObject::ReplacePart(&mPart[n - 1], sprite, dx, dy, inset);
}

void CShopBuilding::ShowBubbleText(int32_t textId, float seconds) {
    const char* text = GetBuildingWorld().GetText(textId);
    // An unknown text becomes an empty bubble. A new text replaces the current one and restarts
    // its time.
    mBubble.SetText(this, text ? text : "");
    mBubbleTimer = seconds;
}

CBaseBuildingObject* CreateShopBuilding(int32_t type) {
    const SShopRow* row = FindShopRow(type);
    if (!row) return nullptr;
    // Special classes come before the plain list, so a row's shopClass wins over an entry for the
    // same type.
    if (CBaseBuildingObject* special = CreateSpecialShop(*row)) return special;
    switch (type) {
#define LUMBREVALE_CREATE_SHOP(name, shopType) \
    case shopType:                             \
        return new name(*row);
        LUMBREVALE_PLAIN_SHOPS(LUMBREVALE_CREATE_SHOP)
#undef LUMBREVALE_CREATE_SHOP
        default:
            break;
    }
    // A row without a class in either place still works, on the template alone.
    return new CShopBuilding(*row);
}
