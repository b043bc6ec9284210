/*
 * Checks the tree links, ids and geometry of the widget base class through a subclass that draws
 * nothing. Children are read by walking from GetFirstChild through GetNextSibling, so a wrong link
 * shows up as a wrong list. A widget unlinks itself when it is destroyed, whether parent or child
 * goes first.
 */
#include "ui/widget.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ui/widget_ids.h"

namespace {

class CBox : public CUIWidget {
public:
    void Draw(float, float) override {}
};

std::vector<CUIWidget*> Children(const CUIWidget& w) {
    std::vector<CUIWidget*> out;
    for (CUIWidget* c = w.GetFirstChild(); c; c = c->GetNextSibling()) out.push_back(c);
    return out;
}

}  // namespace

TEST(Widget, IdsCountFromOneAfterReset) {
    // Other tests in the same process may have used up ids, so the counter is reset before the
    // first widget is built.
    ResetWidgetIds();
    CBox a, b;
    EXPECT_EQ(1u, a.GetWidgetId());
    EXPECT_EQ(2u, b.GetWidgetId());
    EXPECT_TRUE(a.IsEnabled());
    EXPECT_TRUE(a.IsVisible());
}

TEST(Widget, ChildrenKeepInsertionOrderAndUnlink) {
    CBox parent, a, b, c, stranger;
    parent.AddChild(&a);
    parent.AddChild(&b);
    parent.AddChild(&c);
    EXPECT_EQ((std::vector<CUIWidget*>{&a, &b, &c}), Children(parent));
    EXPECT_EQ(&parent, b.GetParent());

    b.RemoveFromParent();
    EXPECT_EQ((std::vector<CUIWidget*>{&a, &c}), Children(parent));
    EXPECT_EQ(nullptr, b.GetParent());
    // A stale sibling link would let a walk starting at b run on into c.
    EXPECT_EQ(nullptr, b.GetNextSibling());

    // Removing a widget that is not a child changes nothing but clears its links.
    CBox other;
    other.AddChild(&stranger);
    parent.RemoveChild(&stranger);
    EXPECT_EQ((std::vector<CUIWidget*>{&a, &c}), Children(parent));
    EXPECT_EQ(nullptr, stranger.GetParent());

    // Adding a child that already has a parent moves it.
    parent.AddChild(&a);
    // The repeated add puts a at the end and lists it once.
    EXPECT_EQ((std::vector<CUIWidget*>{&c, &a}), Children(parent));
}

TEST(Widget, DeletionInAnyOrderLeavesNoDanglingLinks) {
    // Child first: the parent's list loses it.
    auto parent = std::make_unique<CBox>();
    auto a = std::make_unique<CBox>();
    auto b = std::make_unique<CBox>();
    parent->AddChild(a.get());
    parent->AddChild(b.get());
    a.reset();
    EXPECT_EQ((std::vector<CUIWidget*>{b.get()}), Children(*parent));

    // Parent first: the children no longer point at it (ASan catches a later use).
    parent.reset();
    EXPECT_EQ(nullptr, b->GetParent());
    b.reset();
}

TEST(Widget, HitTestIncludesEdgesIntersectionIsStrict) {
    CBox w;
    w.SetPosition(10, 20);
    w.SetSize(100, 50);
    struct Case {
        float x, y;
        bool hit;
    };
    // The box spans 10..110 by 20..70, and points exactly on an edge count as hits.
    const Case hits[] = {{10, 20, true},    {110, 70, true},     {60, 45, true},
                         {9.9f, 30, false}, {110.1f, 30, false}, {50, 70.1f, false}};
    for (const Case& c : hits) EXPECT_EQ(c.hit, w.HitTest(c.x, c.y)) << c.x << "," << c.y;

    struct Rect {
        float l, t, r, b;
        bool hit;
    };
    // Rectangles are given by their edges, not by size. The first four merely share an edge with
    // the box and do not count; the last lies wholly inside it.
    const Rect rects[] = {{0, 0, 10, 100, false},   {110, 0, 200, 100, false}, {0, 0, 200, 20, false},
                          {0, 70, 200, 100, false}, {0, 0, 10.5f, 21, true},   {50, 40, 60, 50, true}};
    for (const Rect& r : rects) EXPECT_EQ(r.hit, w.IntersectsRect(r.l, r.t, r.r, r.b)) << r.l << "," << r.t;
}
