/*
 * Records visit scripts as step lists and parses the short text notation into them.
 * AppendScriptText cuts the text at semicolons, lets SChanceBlocks decide which branch is live,
 * and passes the other items to AppendItem, which calls the builder methods of CVisitScript. Items
 * in a branch not taken go through the same parser into a throwaway script, so their syntax is
 * still checked. Step lists are recycled through a pool at file level that has no lock, so scripts
 * have to be created and destroyed on one thread.
 */
#include "buildings/visit_script.h"

#include <charconv>
#include <cstdlib>
#include <string>
#include <utility>

namespace {
// Step lists of finished scripts; a script being built and the one its skipped blocks go to
// are the most alive at once, a few more cover a script built while another is.
constexpr size_t kMaxSpareStepLists = 8;
// Holds emptied lists that keep their capacity; the constructor takes from the back and the
// destructor returns there.
std::vector<std::vector<SScriptStep>> gSpareStepLists;
}  // namespace

CVisitScript::CVisitScript(int32_t cellX, int32_t cellY, bool flipped, bool mirror)
    : mCellX(cellX), mCellY(cellY), mFlipped(flipped), mMirror(mirror) {
    if (gSpareStepLists.empty()) return;
    mSteps = std::move(gSpareStepLists.back());
    gSpareStepLists.pop_back();
}

CVisitScript::~CVisitScript() {
    // A list without capacity, as in a script that never got a step, is not worth keeping, and a
    // full pool lets the list be freed normally.
    if (mSteps.capacity() == 0 || gSpareStepLists.size() >= kMaxSpareStepLists) return;
    // Reserving the full limit once means the push below never has to grow the pool.
    if (gSpareStepLists.capacity() == 0) gSpareStepLists.reserve(kMaxSpareStepLists);
    // Clearing drops the steps but keeps the memory, which is what the next script reuses.
    mSteps.clear();
    gSpareStepLists.push_back(std::move(mSteps));
}

// The values are positional and follow the field order of SScriptStep: kind, a, b, c, loop,
// seconds, dx, dy. Reordering those fields would silently change the builders here. On a mirrored,
// flipped building Walk(30, 5) is stored as (-30, 5).
void CVisitScript::Walk(float dx, float dy) { mSteps.push_back({kStepWalk, 0, 0, 0, false, 0, X(dx), dy}); }
void CVisitScript::WalkToSide(int32_t side) { mSteps.push_back({kStepWalkToSide, F(side)}); }
// The mapping swaps facings in pairs, 0 with 1 and 2 with 3, so applying it twice gives the
// original back.
void CVisitScript::Face(int32_t facing) { mSteps.push_back({kStepFace, F(facing)}); }
void CVisitScript::Anim(int32_t poseSet, int32_t animation, float seconds, bool loop, int32_t facing, float dx,
                        float dy) {
    mSteps.push_back({kStepAnim, poseSet, animation, F(facing), loop, seconds, dx, dy});
}
void CVisitScript::Event(int32_t event) { mSteps.push_back({kStepEvent, event}); }
void CVisitScript::Wait(float seconds) { mSteps.push_back({kStepWait, 0, 0, 0, false, seconds}); }
void CVisitScript::Say(int32_t textId, float seconds) { mSteps.push_back({kStepSay, textId, 0, 0, false, seconds}); }
void CVisitScript::Outfit(int32_t outfit) { mSteps.push_back({kStepOutfit, outfit}); }
void CVisitScript::Variant(int32_t variant) { mSteps.push_back({kStepVariant, variant}); }
void CVisitScript::Value(int32_t value) { mSteps.push_back({kStepValue, value}); }
void CVisitScript::PlaceAt(bool sit, int32_t facing, float dx, float dy) {
    mSteps.push_back({kStepPlaceAt, sit ? 1 : 0, 0, F(facing), false, 0, X(dx), dy});
}
void CVisitScript::UseRoom() { mSteps.push_back({kStepUseRoom}); }
void CVisitScript::OnBuilding(int32_t flag) { mSteps.push_back({kStepOnBuilding, flag}); }
void CVisitScript::DrawInFront(int32_t flag) { mSteps.push_back({kStepDrawInFront, flag}); }
void CVisitScript::Budget(int32_t coins) { mSteps.push_back({kStepBudget, coins}); }
void CVisitScript::Emote(float seconds) { mSteps.push_back({kStepEmote, 0, 0, 0, false, seconds}); }
void CVisitScript::AnimSpeed(float speed) { mSteps.push_back({kStepAnimSpeed, 0, 0, 0, false, speed}); }
void CVisitScript::Hide(float seconds) { mSteps.push_back({kStepHide, 0, 0, 0, false, seconds}); }
// Changes the step in place, so its position in the script and the later walks stay as they were.
// A script without a walk is left unchanged.
void CVisitScript::ReplaceFirstWalk(float dx, float dy) {
    for (SScriptStep& step : mSteps) {
        if (step.kind != kStepWalk) continue;
        step.dx = X(dx);
        step.dy = dy;
        return;
    }
}

namespace {
// Splits off the next word, skipping spaces and commas.
std::string_view NextWord(std::string_view& s) {
    // From "walk 12,-4" successive calls give "walk", "12" and "-4". Once nothing is left the word
    // is empty, and since ToInt and ToFloat reject an empty word, a missing number makes its item
    // fail.
    size_t b = s.find_first_not_of(" ,");
    if (b == std::string_view::npos) {
        s = {};
        return {};
    }
    size_t e = s.find_first_of(" ,", b);
    if (e == std::string_view::npos) e = s.size();
    std::string_view w = s.substr(b, e - b);
    s.remove_prefix(e);
    return w;
}

bool ToInt(std::string_view w, int32_t* out) {
    // The whole word must be used up: "12" passes, while "12x" stops at the x and is refused.
    auto r = std::from_chars(w.data(), w.data() + w.size(), *out);
    return r.ec == std::errc() && r.ptr == w.data() + w.size();
}

bool ToFloat(std::string_view w, float* out) {
    // from_chars for float is not in every standard library this builds with.
    std::string copy(w);
    // strtof needs a terminated string, which a view into the middle of a script is not, hence the
    // copy.
    char* end = nullptr;
    *out = std::strtof(copy.c_str(), &end);
    return !copy.empty() && end == copy.c_str() + copy.size();
}

// One text of "a|b|c", drawn with rand() only when the step is really appended.
bool ToTextId(std::string_view w, bool live, int32_t* out) {
    int32_t ids[4];
    int32_t count = 0;
    while (count < 4) {
        const size_t bar = w.find('|');
        // Without a bar, substr takes the whole rest, so a plain "501" is simply a list of one.
        // For "501|502" the loop stores both with count 2, and rand() % 2 picks the index; a
        // single id draws nothing.
        if (!ToInt(w.substr(0, bar), &ids[count++])) return false;
        if (bar == std::string_view::npos) break;
        w.remove_prefix(bar + 1);
    }
    if (w.find('|') != std::string_view::npos) return false;
    *out = count > 1 && live ? ids[std::rand() % count] : ids[0];
    return true;
}

bool AppendAnim(CVisitScript& script, std::string_view verb, std::string_view item, const SVisitor& visitor) {
    // "own" starts from the guest's pose set and "anim" from set 1; a pN word further on replaces
    // either.
    int32_t animation = 0, facing = 0, poseSet = verb == "own" ? visitor.poseSet : 1;
    float seconds = 0, dx = 0, dy = 0;
    if (!ToInt(NextWord(item), &animation) || !ToFloat(NextWord(item), &seconds)) return false;
    bool loop = false;
    // The words after the two numbers may come in any order. "anim 12 3.5 s loop f1" gives
    // animation 12 for 3.5 seconds, skips the unit, then sets loop and facing 1. The size test
    // limits f and p to a single digit.
    for (std::string_view w = NextWord(item); !w.empty(); w = NextWord(item)) {
        if (w == "loop") {
            loop = true;
        } else if (w.size() == 2 && w[0] == 'f' && ToInt(w.substr(1), &facing)) {
        } else if (w.size() == 2 && w[0] == 'p' && ToInt(w.substr(1), &poseSet)) {
        } else if (w == "at") {
            if (!ToFloat(NextWord(item), &dx) || !ToFloat(NextWord(item), &dy)) return false;
        } else if (w != "s") {
            return false;
        }
    }
    script.Anim(poseSet, animation, seconds, loop, facing, dx, dy);
    return true;
}

// Appends one item; with live unset it is only checked (and draws nothing).
bool AppendItem(CVisitScript& script, std::string_view item, const SVisitor& visitor, int32_t visitValue, bool live) {
    const std::string_view verb = NextWord(item);
    int32_t i0 = 0, i1 = 0;
    float f0 = 0, f1 = 0;
    if (verb == "walk" || verb == "sit") {
        if (!ToFloat(NextWord(item), &f0) || !ToFloat(NextWord(item), &f1)) return false;
        if (verb == "walk") {
            script.Walk(f0, f1);
        } else {
            const std::string_view w = NextWord(item);
            if (w.size() != 2 || w[0] != 'f' || !ToInt(w.substr(1), &i0)) return false;
            script.PlaceAt(true, i0, f0, f1);
        }
    } else if (verb == "face" || verb == "side") {
        if (!ToInt(NextWord(item), &i0)) return false;
        if (verb == "face")
            script.Face(i0);
        else
            script.WalkToSide(i0);
    } else if (verb == "anim" || verb == "own") {
        // Returns at once because AppendAnim reads its item to the end, unit included.
        return AppendAnim(script, verb, item, visitor);
    } else if (verb == "event") {
        if (!ToInt(NextWord(item), &i0)) return false;
        script.Event(i0);
    } else if (verb == "wait" || verb == "emote" || verb == "speed") {
        if (!ToFloat(NextWord(item), &f0)) return false;
        if (verb == "wait")
            script.Wait(f0);
        else if (verb == "emote")
            script.Emote(f0);
        else
            script.AnimSpeed(f0);
    } else if (verb == "say") {
        if (!ToTextId(NextWord(item), live, &i1) || !ToFloat(NextWord(item), &f0)) return false;
        script.Say(i1, f0);
    } else if (verb == "outfit" || verb == "variant" || verb == "front" || verb == "onbuilding") {
        if (!ToInt(NextWord(item), &i0)) return false;
        if (verb == "outfit")
            script.Outfit(i0);
        else if (verb == "variant")
            script.Variant(i0);
        else if (verb == "front")
            script.DrawInFront(i0);
        else
            script.OnBuilding(i0);
    } else if (verb == "value") {
        // The number comes from the caller, not from the text, so the item is just the word.
        script.Value(visitValue);
    } else {
        return false;
    }
    const std::string_view rest = NextWord(item);
    return rest.empty() || rest == "s";
}

// The open "chance" blocks of a script: whether the block around each was taken and
// whether its own draw came up.
struct SChanceBlocks {
    static constexpr int kMaxDepth = 4;
    struct SBlock {
        bool outerLive, hit;
    } blocks[kMaxDepth];
    int depth = 0;
    bool live = true;

    // One of "chance k", "else", "end"; false for another word or a misplaced one.
    bool Take(std::string_view verb, std::string_view item) {
        if (verb == "chance") {
            int32_t k = 0;
            // The depth test guards the fixed array, so a fifth nested block is refused, and k
            // must be at least 1 because it is used as a divisor.
            if (depth == kMaxDepth || !ToInt(NextWord(item), &k) || k < 1 || !NextWord(item).empty()) return false;
            // Testing live first keeps a block inside a skipped one from drawing rand(), which
            // would shift the later random results. With k = 3, a draw of 6 is a hit and 7 is not;
            // k = 1 is always a hit.
            const bool hit = live && std::rand() % k == 0;
            blocks[depth++] = {live, hit};
            live = hit;
        } else if (verb == "else" || verb == "end") {
            if (depth == 0 || !NextWord(item).empty()) return false;
            const SBlock& b = blocks[depth - 1];
            if (verb == "else") {
                // Needs the outer state as well: inside a skipped block hit is false, and !hit
                // alone would turn the else part on.
                live = b.outerLive && !b.hit;
            } else {
                // Restores what held before the block, so the steps after "end" no longer depend
                // on its draw.
                live = b.outerLive;
                --depth;
            }
        } else {
            return false;
        }
        return true;
    }
};
}  // namespace

bool AppendScriptText(CVisitScript& script, std::string_view text, const SVisitor& visitor, int32_t visitValue) {
    SChanceBlocks chances;
    // Receives the items of branches not taken and is dropped on return. Its steps are never read,
    // so it needs no mirroring.
    CVisitScript skipped(script.GetCellX(), script.GetCellY(), script.IsFlipped(), false);
    while (!text.empty()) {
        const size_t end = text.find(';');
        const std::string_view item = text.substr(0, end);
        std::string_view rest = item;
        const std::string_view verb = NextWord(rest);
        if (verb == "chance" || verb == "else" || verb == "end") {
            if (!chances.Take(verb, rest)) return false;
        } else if (!verb.empty() &&
                   !AppendItem(chances.live ? script : skipped, item, visitor, visitValue, chances.live)) {
            return false;
        }
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    // A depth above zero means some "chance" had no matching "end".
    return chances.depth == 0;
}
