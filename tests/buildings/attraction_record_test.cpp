// Every attraction type, plain and flipped, played through the same fixed sequence: seeded
// visit scripts for several guests, each building event followed by a run of updates, and
// the save record. Each run is written out as text and compared by its hash with the one
// recorded from the behaviour last accepted, so any change to a script
// step, a random draw, a part's sprite, place or fade, a timer or the record shows up here.
// After a deliberate change, LUMBREVALE_ATTRACTION_DUMP=DIR writes each run to DIR/TYPE.txt
// (to compare with the last one) and prints the table to record.
#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "buildings/attraction.h"
#include "buildings/attraction_specials.h"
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

float FloatTime(CAttraction& a) {
    const auto* yoga = dynamic_cast<const CYogaRoom01*>(&a);
    return yoga ? yoga->GetFloatTime() : 0.0f;
}

void AddParts(std::string& out, CAttraction& a) {
    for (int32_t n = 1; n <= kAttractionMaxParts; ++n) {
        const SSpritePart& p = a.GetPart(n);
        if (p.frameId == 0 && !a.IsPartShown(n)) continue;
        Add(out, " %d:%d%s(%g,%g)a%g f%d", n, p.frameId, a.IsPartShown(n) ? "+" : "-", p.dx, p.dy, p.alpha, p.flags);
    }
    Add(out, " lift %g float %g full %d\n", a.GetGuestLift(), FloatTime(a), a.IsFull() ? 1 : 0);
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
            // Steps shorter and longer than the shortest animation frame.
            constexpr float kSteps[3] = {0.013f, 0.037f, 0.11f};
            for (int i = 0; i < 24; ++i) {
                a->Update(kSteps[i % 3]);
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
    {369, 0xaa3d6021582222fcull, 0xd0ea3690a53544c0ull},
    {83, 0x972ed205575dee02ull, 0xd53d987a0fea6192ull},
    {100, 0x0e42fbdad64dec73ull, 0x8615b1a0fc2f1c68ull},
    {106, 0xff573ee18b0d5ea0ull, 0x69393476efb41493ull},
    {352, 0xfe5ca9ac30344299ull, 0x122bd2b154c4932eull},
    {107, 0x05422207f99fd554ull, 0xa0e44bfe9067f61dull},
    {191, 0xfd7a084071ddf24dull, 0xdba86c23f0450de4ull},
    {203, 0xe07f73c50f02261aull, 0x495d1bdb04ee496bull},
    {40, 0x6f2063d4ea9f79ccull, 0x60c8fc72d049356bull},
    {379, 0x032f1c972924471full, 0xac759e510accc282ull},
    {403, 0x388d3edbabe9368full, 0xb9d4a54f8bfcb9deull},
    {263, 0x2273195c2d87e47full, 0xa0f3a5bc4939c74aull},
    {142, 0x7052cf37b58932a7ull, 0x3141846e08df8432ull},
    {136, 0x6e6a6706b241b1bfull, 0x29c7ea6caf94f482ull},
    {85, 0xca78faf5eb722f2bull, 0x569cffcf3d842d98ull},
    {99, 0x3495d44372f64a73ull, 0x2329ce94c27323bcull},
    {101, 0x85e945bc84c911b6ull, 0x8533cd0301e59f9dull},
    {8, 0xad26fc0bf05a7ad8ull, 0x645c4c06edd033ccull},
    {39, 0xc0f031b54e0b77ffull, 0xdb3aea9e01bd8497ull},
    {6, 0xf0f6845d03013be3ull, 0x9a5877a6b2d08ef6ull},
    {192, 0x6abfce9001428dc4ull, 0xd0e4024eb14cb83full},
    {13, 0xc31cb83652bd71dcull, 0xfedcadad50fc2303ull},
    {11, 0x6b23a00bae946c4dull, 0x834caca9f8b9fc3aull},
    {46, 0x10829f46a1b2fc31ull, 0x7fe1b33b8df7009bull},
    {264, 0xfbc65cfaf91f000full, 0x75b44379625c5248ull},
    {262, 0xfd6d15cea596bc69ull, 0x327f6d936aa7dcf4ull},
    {38, 0x4e0cd29dc2db6095ull, 0xc7c0b78706559fccull},
    {9, 0xdc6475642ade2fb3ull, 0x8794888d26ad1cd2ull},
    {155, 0xb8c44a7aef69ac6eull, 0x73e4a9cb7e4a2109ull},
    {5, 0xa2eecde33e7a3daeull, 0x8d6c901b0e30c957ull},
    {12, 0x3431797743c33bd3ull, 0x0270d75b7a246096ull},
    {17, 0x2a075d3f30d49c1eull, 0x8b5be81143483549ull},
    {10, 0x9e86b01eaa8a2667ull, 0x55e4da5ff2c71e6eull},
    {311, 0x65f5e8da06731f55ull, 0x726d6c2975f13fc4ull},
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
