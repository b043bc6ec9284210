// The guest figure as laid out for drawing: sprite order, mirroring about the anchor,
// head lookups and the speech bubble.
#include "tests/world/npc_test_support.h"

#include <vector>

namespace {
using NPCDrawTest = NPCTest;

// Returns just the sprites that LayoutFigure reports as filled in; the array has room for the
// largest figure.
std::vector<SNPCSpriteDraw> Layout(const CNPCObject& g, float x, float y, bool headAndBodyOnly = false) {
    SNPCSpriteDraw out[kNPCFigureSprites];
    const uint32_t n = g.LayoutFigure(x, y, 1.0f, headAndBodyOnly, out, kNPCFigureSprites);
    return std::vector<SNPCSpriteDraw>(out, out + n);
}

// The result points into the given vector, so it is valid only as long as that vector lives and is
// unchanged.
const SNPCSpriteDraw* Find(const std::vector<SNPCSpriteDraw>& sprites, int32_t id) {
    for (const SNPCSpriteDraw& s : sprites)
        if (s.sprite == id) return &s;
    return nullptr;
}

// Without a current animation the answer is -1, which stands for no sprite.
int32_t BodySprite(const CNPCObject& g) {
    const SNPCAnimation* a = g.GetCurrentAnimation();
    return a ? a->frames[g.GetFrameIndex()].sprite : -1;
}

// Mirroring is expressed as a negative width with x moved to the other edge. A body 40 wide is
// laid out at x = 280 with w = 40 and, mirrored, at x = 320 with w = -40; x + w / 2 is 300 both
// times, so the guest does not jump sideways when it turns.
TEST_F(NPCDrawTest, MirroredGuestKeepsItsAnchor) {
    CNPCObject g(4);
    ASSERT_TRUE(g.LoadGraphics());
    g.SetFacing(0);
    const auto plain = Layout(g, 300, 200);
    g.SetFacing(1);
    ASSERT_TRUE(g.IsMirrored());
    const auto mirrored = Layout(g, 300, 200);
    const SNPCSpriteDraw* a = Find(plain, BodySprite(g));
    const SNPCSpriteDraw* b = Find(mirrored, BodySprite(g));
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_GT(a->w, 0);
    EXPECT_FLOAT_EQ(b->w, -a->w);
    EXPECT_FLOAT_EQ(a->x + a->w / 2, 300.0f);  // centred on the anchor either way
    EXPECT_FLOAT_EQ(b->x + b->w / 2, 300.0f);
    EXPECT_FLOAT_EQ(a->y + a->h, 210.0f);  // feet 10 below the anchor
    EXPECT_FLOAT_EQ(b->y, a->y);
}

TEST_F(NPCDrawTest, FigureStacksAttachmentHeadAndBodyInOrder) {
    CNPCObject g(2);
    ASSERT_TRUE(g.LoadGraphics());
    g.SetPoseSet(1);  // the shared poses carry the attachments
    g.SetAnimation(kAnimIdle, true);
    const int32_t body = BodySprite(g);
    // Head and attachment are looked up by the body sprite of the current frame, so pose and
    // animation must be set before this.
    const SNPCHeadPart* head = FindNPCHeadPart(2, body);
    ASSERT_NE(head, nullptr);
    struct SCase {
        int32_t outfit;
        bool emote;
    };
    for (const SCase c : {SCase{0, false}, SCase{1, true}, SCase{2, false}}) {
        g.SetOutfit(c.outfit);
        g.SetEmoteTime(c.emote ? 1.0f : 0.0f);
        // An outfit may have no attachment for this body. The result is then null and no sprite is
        // expected for it.
        const SNPCAttachment* att = FindNPCAttachment(c.outfit, body);
        std::vector<int32_t> want;
        // The emote is drawn first, behind everything else. Attachment and head each go before or
        // after the body by their own front flag, with the attachment always outermost.
        if (c.emote) want.push_back(136);
        if (att && !att->front) want.push_back(att->sprite);
        if (!head->front) want.push_back(head->sprite);
        want.push_back(body);
        if (head->front) want.push_back(head->sprite);
        if (att && att->front) want.push_back(att->sprite);
        std::vector<int32_t> got;
        // Comparing whole lists catches a sprite too many as well as a wrong order.
        for (const SNPCSpriteDraw& s : Layout(g, 0, 0)) got.push_back(s.sprite);
        EXPECT_EQ(got, want) << "outfit " << c.outfit;
        // The translucent pass is head and body only.
        EXPECT_EQ(Layout(g, 0, 0, true).size(), 2u) << "outfit " << c.outfit;
    }
}

// Lookups outside the tables must fall back, not fail: a missing head part gives null, an unknown
// type or variant gives the default head. A guest whose graphics did not load lays out no sprites
// at all.
TEST_F(NPCDrawTest, UnknownTypesAndVariantsGetTheDefaultHead) {
    EXPECT_EQ(FindNPCHeadPart(26, 332), nullptr);
    EXPECT_EQ(GetNPCVariantSprite(26, 1, 1, 0, 0), kNPCDefaultHead);
    EXPECT_EQ(GetNPCVariantSprite(3, 1, 0, 0, 0), kNPCDefaultHead);  // variant 1 outside the shared poses
    EXPECT_EQ(GetNPCVariantSprite(3, 5, 1, 0, 0), kNPCDefaultHead);
    EXPECT_NE(GetNPCVariantSprite(3, 2, 1, 1, 3), GetNPCVariantSprite(3, 2, 1, 1, 0));  // sets by facing
    CNPCObject g(26);
    EXPECT_FALSE(g.LoadGraphics());
    SNPCSpriteDraw out[kNPCFigureSprites];
    EXPECT_EQ(g.LayoutFigure(0, 0, 1, false, out, kNPCFigureSprites), 0u);
}

TEST_F(NPCDrawTest, SpeechShowsInTheBubbleOnlyOnScreen) {
    CNPCObject* g = AddGuest(0, 0, 2, 2);
    g->Say("Nice hotel", 2.0f);
    EXPECT_EQ(g->GetSpeechBubble().GetLabel().GetText(), "Nice hotel");
    EXPECT_GT(g->GetSpeechBubble().GetFrame().width, 0);
    g->SetOffScreen(true);
    // Off screen the bubble is not rebuilt, so it still holds the earlier text.
    g->Say("Unseen", 2.0f);
    EXPECT_EQ(g->GetSpeechBubble().GetLabel().GetText(), "Nice hotel");
}
}  // namespace
