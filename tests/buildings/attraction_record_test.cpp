// Every attraction type, plain and flipped, played through the same fixed sequence: seeded
// visit scripts for several guests, each building event followed by a run of updates, and
// the save record. Each run is written out as text and compared by its hash with the one
// recorded when the type's behaviour was last checked by eye, so any change to a script
// step, a random draw, a part's sprite, place or fade, a timer or the record shows up here.
#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "buildings/attraction.h"
#include "world/building_test_support.h"

namespace {

void Add(std::string& out, const char* format, ...) __attribute__((format(printf, 2, 3)));
void Add(std::string& out, const char* format, ...) {
    char buf[256];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buf, sizeof buf, format, args);
    va_end(args);
    out += buf;
}

uint64_t Hash(const std::string& s) {
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : s) h = (h ^ c) * 1099511628211ull;
    return h;
}

void AddParts(std::string& out, CAttraction& a) {
    for (int32_t n = 1; n <= kAttractionMaxParts; ++n) {
        const SSpritePart& p = a.GetPart(n);
        if (p.frameId == 0 && !a.IsPartShown(n)) continue;
        Add(out, " %d:%d%s(%g,%g)a%g f%d", n, p.frameId, a.IsPartShown(n) ? "+" : "-", p.dx, p.dy, p.alpha, p.flags);
    }
    Add(out, " lift %g float %g full %d\n", a.GetGuestLift(), a.GetFloatTime(), a.IsFull() ? 1 : 0);
}

void AddScript(std::string& out, const CVisitScript& s) {
    for (const SScriptStep& st : s.GetSteps())
        Add(out, "%d %d %d %d %d %g %g %g;", st.kind, st.a, st.b, st.c, st.loop ? 1 : 0, st.seconds, st.dx + 0.0f,
            st.dy + 0.0f);  // -0 and 0 are one place
    out += "\n";
}

class AttractionRecordTest : public BuildingTest {
protected:
    std::string Run(int32_t type, bool flipped) {
        std::unique_ptr<CAttraction> a(static_cast<CAttraction*>(CreateAttraction(type)));
        if (!a) return "none";
        a->SetFlipped(flipped);
        a->SetGridPosition(4, 6);
        a->LoadGraphics();
        std::string out;
        Add(out, "admit %d full %d depth %g\n", a->AdmitVisitor(nullptr, 1) ? 1 : 0, a->IsFull() ? 1 : 0,
            a->GetDepth(0));
        for (int32_t npc : {0, 12, 18, 20, 23, 30}) {
            for (bool companion : {false, true}) {
                SVisitor v;
                v.npcType = npc;
                v.hasCompanion = companion;
                out += a->Accepts(v) ? 'y' : 'n';
            }
        }
        out += "\n";
        AddParts(out, *a);
        for (uint32_t seed = 1; seed <= 8; ++seed) {
            std::srand(seed);
            SVisitor v;
            v.poseSet = 3 + int32_t(seed % 2);
            v.speedFactor = seed % 3 == 0 ? 2.0f : 1.0f;
            v.hasCompanion = seed % 4 == 0;
            AddScript(out, a->MakeVisitScript(v));
            Add(out, "next %d speed %g full %d\n", std::rand() % 1000, a->GetSpeedFactor(), a->IsFull() ? 1 : 0);
            a->Update(0.7f);
        }
        // Event 0 twice, so the types that stop on event 0 are seen stopping after a start.
        for (int32_t event : {0, 1, 2, 3, 4, 5, 0}) {
            std::srand(100u + uint32_t(event));
            a->React(event);
            Add(out, "event %d next %d\n", event, std::rand() % 1000);
            AddParts(out, *a);
            for (int i = 0; i < 14; ++i) {
                a->Update(i % 2 ? 0.037f : 0.11f);
                AddParts(out, *a);
            }
        }
        std::vector<uint8_t> record(a->GetSaveSize());
        Add(out, "saved %d size %zu:", a->Save(record.data(), uint32_t(record.size())) ? 1 : 0, record.size());
        for (uint8_t b : record) Add(out, "%02x", b);
        out += "\n";
        a->UnloadGraphics();
        return out;
    }
};

struct SRecorded {
    int32_t type;
    uint64_t plain, flipped;
};

// clang-format off
constexpr SRecorded kRecorded[] = {
    {369, 0x932fbdf1cfffc15full, 0x56e6820d21371babull},
    {83, 0x996a9ca0f429545cull, 0xbb913c54a4af0cd8ull},
    {100, 0xd9bff1cf6efe38b7ull, 0xf693abe82ff66c04ull},
    {106, 0xd5c74f35285f2a3cull, 0xcb55b2d7e041e47full},
    {352, 0x50806cabe8b21609ull, 0x36fd74a136a3ca5eull},
    {107, 0xbbb0919b14faadafull, 0x8e597a43adfded50ull},
    {191, 0xd24dacd4df60283dull, 0x2f2f59114fe3c748ull},
    {203, 0x56d5350eb867d623ull, 0x0c1216332d88a6e6ull},
    {40, 0x42686f6ac6105831ull, 0x5808a5edb603bf22ull},
    {379, 0xc52b56138db95230ull, 0x434614253f403da9ull},
    {403, 0x8ef3280435402198ull, 0xd46d7a691859a4a5ull},
    {263, 0x040884b2a9d4de8cull, 0x26ad33d6144e9c05ull},
    {142, 0xc5b69f339c50a934ull, 0x66c993b521d3a01dull},
    {136, 0x35409ffb40f775c5ull, 0xb163901d13d473c4ull},
    {85, 0xb9e1d87a4163c076ull, 0xaae7b9fed0d26fd1ull},
    {99, 0xf264f26ee17149d8ull, 0xb724d161a44b899full},
    {101, 0x184f04bfcbdd39b9ull, 0x9b61067a74e78adaull},
    {8, 0x7c4a3dcd6a3669a3ull, 0x3ce1be72217b17b7ull},
    {39, 0xb6073b24830f9a1cull, 0x2a54d67c57461354ull},
    {6, 0x9e2314a5656e732cull, 0x9c424dfd52eba955ull},
    {192, 0x081188a7dda98babull, 0x8736f6bf5a2ec3b8ull},
    {13, 0xd801aca90bc3827bull, 0xc63ad3b7d9e648a4ull},
    {11, 0x7574e1bd1596d976ull, 0xabc9345a70c3b3d1ull},
    {46, 0x5638eec95dae867aull, 0xf05b9e3bc1b52034ull},
    {264, 0xed6835369bdd0f14ull, 0x6123d1bb4d133bc3ull},
    {262, 0xda16f9e7a9fdc695ull, 0x559d15741916ff5cull},
    {38, 0xbbcab79ea6c693f2ull, 0xf2f30d93c5fc93c7ull},
    {9, 0x16deb831b4bb1958ull, 0x8fda0668e9dc2a5dull},
    {155, 0xdf8e28de3845a39dull, 0xe0d755c591cd16eaull},
    {5, 0xdf9fd87c52ce3451ull, 0x968501b01ddcc6e4ull},
    {12, 0xa4cb5c7ea2b9bcd7ull, 0x0caa812c2669aba2ull},
    {17, 0x42ea16776e043123ull, 0x68ec40883e916e60ull},
    {10, 0x2fa9dfa881e895e0ull, 0x9300e1b1f3472cadull},
    {311, 0xf70af4f0050592ccull, 0x566af3bae8bbca85ull},
};
// clang-format on

TEST_F(AttractionRecordTest, EveryTypePlaysAsRecorded) {
    const char* dump = std::getenv("LUMBREVALE_ATTRACTION_DUMP");
    for (const SRecorded& r : kRecorded) {
        SCOPED_TRACE(r.type);
        const std::string plain = Run(r.type, false), flipped = Run(r.type, true);
        if (dump) {
            const std::string path = std::string(dump) + "/" + std::to_string(r.type) + ".txt";
            if (FILE* f = std::fopen(path.c_str(), "w")) {
                std::fputs(plain.c_str(), f);
                std::fputs("---- flipped\n", f);
                std::fputs(flipped.c_str(), f);
                std::fclose(f);
            }
            std::printf("    {%d, 0x%016llxull, 0x%016llxull},\n", r.type, (unsigned long long)Hash(plain),
                        (unsigned long long)Hash(flipped));
            continue;
        }
        EXPECT_EQ(Hash(plain), r.plain) << plain;
        EXPECT_EQ(Hash(flipped), r.flipped) << flipped;
    }
}

}  // namespace
