// The save file: round trips, older versions, the size limit, the digest, hostile files,
// staged loads, the unreadable file kept aside, visits that never save, and uploads.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstring>
#include <random>

#include "engine/sha256.h"
#include "engine/zlib_helpers.h"
#include "save_test_fixture.h"

namespace {

// Reads a little-endian word. The top byte is cast before the shift because a value of 128 or more
// moved up by 24 would not fit a signed int.
uint32_t U32At(const std::vector<uint8_t>& b, size_t at) {
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}
void PutU32At(std::vector<uint8_t>* b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) (*b)[at + i] = static_cast<uint8_t>(v >> (8 * i));
}
// XORs each whole word from byte 8 on with the key at byte 4. Applying it twice restores the
// input, so the tests use it both to unmask a file for editing and to mask it again. Version and
// key stay readable, and up to three bytes at the end are untouched: in 13 bytes, only 8 to 11
// change.
void Mask(std::vector<uint8_t>* b) {
    const uint32_t key = U32At(*b, 4);
    for (size_t i = 8; i + 4 <= b->size(); i += 4) PutU32At(b, i, U32At(*b, i) ^ key);
}

// Header and payload of a stored save.
std::vector<uint8_t> Unpack(std::vector<uint8_t> stored) {
    // Decodes a copy taken by value, so the caller's bytes stay as they were whatever happens to
    // the buffer.
    SSaveImage image;
    EXPECT_TRUE(DecodeSaveImage(&image, stored.data(), static_cast<uint32_t>(stored.size())));
    return image.bytes;
}

// A version-3 file of an image whose header fields are taken as they are.
std::vector<uint8_t> Pack(const std::vector<uint8_t>& image) {
    // The 64 spare bytes leave room for data that grows slightly when compressed. The digest is
    // copied and not renewed, so a changed payload fails the digest check unless Redigest ran
    // first.
    std::vector<uint8_t> out(image.size() + 64);
    std::memcpy(out.data(), image.data(), kSaveHeaderSize);
    const uint32_t n = CompressBuffer(image.data() + kSaveHeaderSize, static_cast<int>(image.size() - kSaveHeaderSize),
                                      out.data() + kSaveHeaderSize, static_cast<int>(out.size() - kSaveHeaderSize));
    EXPECT_GT(n, 0u);
    out.resize(kSaveHeaderSize + n);
    // Masking comes last, because it covers the header fields and the compressed bytes at their
    // final length.
    Mask(&out);
    return out;
}

// Stores the SHA-256 of the uncompressed payload in the 32 bytes at offset 24. Tests call it after
// damaging a section, so that the file gets past the digest check and the section reader itself
// has to refuse it.
void Redigest(std::vector<uint8_t>* image) {
    Sha256Digest(image->data() + kSaveHeaderSize, static_cast<int>(image->size() - kSaveHeaderSize),
                 image->data() + 24);
}

// The same save in the 120-byte layout of versions 1 (plain payload) and 2 (zlib).
std::vector<uint8_t> Legacy(const std::vector<uint8_t>& image, uint32_t version, bool withInventory = true) {
    const size_t n = image.size() - kSaveHeaderSize;
    std::vector<uint8_t> out(kLegacySaveHeaderSize, 0);
    PutU32At(&out, 0, version);
    std::memcpy(out.data() + 4, image.data() + 4, 16);
    // The digest sits 4 bytes earlier in the old header, at 20 instead of 24.
    std::memcpy(out.data() + 20, image.data() + 24, 32);
    // Section offsets count from the start of the file and the old header is 152 - 120 = 32 bytes
    // shorter, so each one drops by 32: the first goes from 152 to 120. They also sit in 4-byte
    // slots here, against 8-byte slots in version 3.
    for (int i = 0; i < 6; ++i) PutU32At(&out, 52 + 4 * i, U32At(image, 56 + 8 * i) - 32);
    // An offset of 0 marks the inventory section as absent.
    PutU32At(&out, 80, withInventory ? U32At(image, 104) - 32 : 0);
    const uint8_t* payload = image.data() + kSaveHeaderSize;
    if (version == 1) {
        out.insert(out.end(), payload, payload + n);
    } else {
        // Version 2 needs the inflated size in its header. Version 1 leaves the field at 0, as its
        // payload is stored plain.
        PutU32At(&out, 84, static_cast<uint32_t>(n));
        out.resize(kLegacySaveHeaderSize + n + 64);
        const uint32_t z =
            CompressBuffer(payload, static_cast<int>(n), out.data() + kLegacySaveHeaderSize, static_cast<int>(n + 64));
        out.resize(kLegacySaveHeaderSize + z);
    }
    Mask(&out);
    return out;
}

bool Load(std::vector<uint8_t> stored) { return LoadSaveImage(stored.data(), static_cast<uint32_t>(stored.size())); }

TEST_F(SaveTest, RoundTripGivesTheSameHotel) {
    BuildBusyHotel();
    const std::string before = DescribeWorld();
    const std::vector<uint8_t> profile(reinterpret_cast<const uint8_t*>(&GetProfile()),
                                       reinterpret_cast<const uint8_t*>(&GetProfile()) + sizeof(SPlayerProfile));
    ASSERT_TRUE(SaveGame(false));
    WaitForSave();
    NewGame();
    // If a new game looked the same, the comparison after loading would prove nothing.
    ASSERT_NE(DescribeWorld(), before);

    ASSERT_TRUE(LoadGame());
    EXPECT_EQ(DescribeWorld(), before);
    EXPECT_EQ(0, std::memcmp(profile.data(), &GetProfile(), profile.size()));
    EXPECT_EQ(1u, GetItemCount(3));
    EXPECT_TRUE(HasGuestType(4));
    EXPECT_EQ(kQuestClaimable, GetInvestmentState(2));
    EXPECT_NE(DescribeWorld().find("occ 4,5"), std::string::npos) << "the room has its guest again";
    EXPECT_NE(DescribeWorld().find("follows 2,2"), std::string::npos) << "the companion follows its leader";
    for (CMapObject* o : GetFloorObjects(0)) {
        if (auto* g = dynamic_cast<CSaveTestGuest*>(o)) {
            // Loading has to sync each guest exactly once.
            EXPECT_EQ(1, g->syncs);
        }
    }
    // The reloaded hotel writes the same payload again, apart from the guest ids it holds.
    EXPECT_EQ(Unpack(ReadSave()).size(), Unpack(Build()).size());
}

// A save asked for while the last one is still being written (skipped, or a cloud save
// that follows the write) must leave the game's random draws as a save that ran at once
// does; otherwise how busy the machine is changes what happens in the game.
TEST_F(SaveTest, ASaveAskedForDuringAWriteDrawsWhatASaveThatRunsDraws) {
    BuildBusyHotel();
    // With a fixed seed, the next rand() after the saves shows how many numbers they drew. Two
    // saves that both ran give the value the other two sequences must match.
    srand(11);
    ASSERT_TRUE(SaveGame(false));
    WaitForSave();
    ASSERT_TRUE(SaveGame(false));
    WaitForSave();
    const int afterTwoWrites = rand();

    srand(11);
    ASSERT_TRUE(SaveGame(false));
    EXPECT_FALSE(SaveGame(false)) << "the first write has not been handed back yet";
    WaitForSave();
    EXPECT_EQ(rand(), afterTwoWrites) << "skipped autosave";

    srand(11);
    ASSERT_TRUE(SaveGame(false));
    SaveGame(true);  // offline: follows the running write without an upload
    WaitForSave();   // hands the first write back, which starts the cloud save
    WaitForSave();
    EXPECT_EQ(rand(), afterTwoWrites) << "cloud save that followed a write";
}

TEST_F(SaveTest, StoredFileHasTheDocumentedHeaderAndMask) {
    BuildBusyHotel();
    ASSERT_TRUE(SaveGame(false));
    WaitForSave();
    std::vector<uint8_t> file = ReadSave();
    EXPECT_EQ(3u, U32At(file, 0));
    EXPECT_NE(0u, U32At(file, 4));
    const std::vector<uint8_t> image = Unpack(file);
    EXPECT_EQ(kSaveHeaderSize, U32At(image, 56));
    EXPECT_EQ(image.size() - kSaveHeaderSize, U32At(image, 116));
    // Offsets follow one another: profile 224 bytes, item stock behind it.
    EXPECT_EQ(kSaveHeaderSize + 224, U32At(image, 64));
    // Neighbouring offsets may be equal, since a section can be empty. The last step compares the
    // sixth section with the inventory offset at 104.
    for (int i = 0; i < 6; ++i) EXPECT_LE(U32At(image, 56 + 8 * i), U32At(image, 64 + 8 * i));
    // Unmasking by hand and inflating gives the same payload; the tail words past the last
    // whole word stay as they were written.
    const uint32_t key = U32At(file, 4);
    std::vector<uint8_t> plain = file;
    Mask(&plain);
    std::vector<uint8_t> payload(image.size() - kSaveHeaderSize);
    ASSERT_EQ(static_cast<int>(payload.size()),
              UncompressBuffer(plain.data() + kSaveHeaderSize, static_cast<int>(plain.size() - kSaveHeaderSize),
                               payload.data(), static_cast<int>(payload.size())));
    EXPECT_EQ(0, std::memcmp(payload.data(), image.data() + kSaveHeaderSize, payload.size()));
    // Dividing and multiplying by 4 rounds down to the last whole word: in a file of 1003 bytes
    // this checks 1000 to 1002.
    for (size_t i = file.size() / 4 * 4; i < file.size(); ++i) EXPECT_EQ(file[i], plain[i]);
    EXPECT_EQ(U32At(file, 8) ^ key, U32At(plain, 8));
}

TEST_F(SaveTest, OlderVersionsLoadAndAreWrittenBackAsVersion3) {
    BuildBusyHotel();
    const std::string before = DescribeWorld();
    const std::vector<uint8_t> image = Unpack(Build());
    for (uint32_t version : {1u, 2u}) {
        SCOPED_TRACE(version);
        // Starting afresh keeps the second version from passing on the hotel the first one loaded.
        NewGame();
        ASSERT_TRUE(Load(Legacy(image, version)));
        EXPECT_EQ(DescribeWorld(), before);
        ASSERT_TRUE(SaveGame(false));
        WaitForSave();
        EXPECT_EQ(3u, U32At(ReadSave(), 0));
    }
}

TEST_F(SaveTest, AbsentInventorySectionLeavesTheInventoryAlone) {
    const std::vector<uint8_t> image = Unpack(Build());
    // With section 7 absent, section 6 runs to the end, the inventory bytes after it are
    // ignored by the progress reader, and nothing touches the inventory.
    ASSERT_TRUE(Load(Legacy(image, 1, false)));
    EXPECT_EQ(0, CBuildingInventory::GetInstance()->GetCount());
}

TEST_F(SaveTest, PayloadAtTheLimitSavesAndOneByteMoreIsRefused) {
    CSaveTestBuilding* pads[20];
    for (int i = 0; i < 20; ++i) pads[i] = Place(0, 9, 10 + i % 10, 10 + i / 10);
    // Measured while the pads are still empty, so the difference to the limit is exactly the
    // padding to hand out.
    const uint32_t base = static_cast<uint32_t>(Unpack(Build()).size());
    uint32_t need = kSaveFileLimit - base;
    for (CSaveTestBuilding* p : pads) {
        // Each building takes at most 60000 bytes until nothing is left: 130000 would be split
        // into 60000, 60000, 10000 and then zeros. The assertion below fails if twenty buildings
        // cannot hold it all.
        p->padding = std::min<uint32_t>(need, 60000);
        need -= p->padding;
    }
    ASSERT_EQ(0u, need);
    ASSERT_TRUE(SaveGame(false));
    WaitForSave();
    // The limit applies to the header plus the uncompressed payload, not to the smaller file on
    // disk.
    EXPECT_EQ(kSaveFileLimit, Unpack(ReadSave()).size());
    EXPECT_TRUE(LoadGame());

    const std::vector<uint8_t> good = ReadSave();
    for (CMapObject* o : GetFloorObjects(0)) {
        // One building grows by one byte, which puts the image exactly one byte over the limit.
        if (auto* b = dynamic_cast<CSaveTestBuilding*>(o); b && b->padding > 0) {
            ++b->padding;
            break;
        }
    }
    EXPECT_FALSE(SaveGame(false));
    WaitForSave();
    EXPECT_EQ(good, ReadSave()) << "a refused save leaves the file as it was";
}

TEST_F(SaveTest, FlippedPayloadBitIsRefusedByTheDigest) {
    BuildBusyHotel();
    std::vector<uint8_t> image = Unpack(Build());
    image[kSaveHeaderSize + 40] ^= 0x10;  // inside the profile's name
    // Pack compresses the changed payload afresh, so zlib finds nothing wrong and only the stored
    // digest can reveal the flipped bit.
    EXPECT_FALSE(Load(Pack(image)));
    std::vector<uint8_t> v1 = Legacy(Unpack(Build()), 1);
    // Version 1 is not compressed, so the byte can be flipped in the masked file: XOR carries the
    // change to the same bit of the unmasked payload.
    v1[kLegacySaveHeaderSize + 41] ^= 0x01;
    EXPECT_FALSE(Load(v1));
}

TEST_F(SaveTest, HostileFilesAreRefusedAndChangeNothing) {
    BuildBusyHotel();
    const std::vector<uint8_t> good = Build();
    const std::vector<uint8_t> image = Unpack(good);
    const std::string before = DescribeWorld();

    // Overwrites one word of the uncompressed image and packs it. Offsets count from the start of
    // the image, so the helper reaches into sections too. Those edits need the new digest, while
    // header fields lie outside the digested bytes.
    auto withHeader = [&](size_t at, uint32_t value, bool redigest = false) {
        std::vector<uint8_t> bad = image;
        PutU32At(&bad, at, value);
        if (redigest) Redigest(&bad);
        return Pack(bad);
    };
    // The size fields are edited in the finished file, between two calls of Mask, so the
    // compressed payload stays valid and the declared size is the only thing wrong.
    std::vector<uint8_t> payloadTooBig = good;
    Mask(&payloadTooBig);
    PutU32At(&payloadTooBig, 116, 0xFFFFFF00u);
    Mask(&payloadTooBig);
    std::vector<uint8_t> zeroPayload = good;
    Mask(&zeroPayload);
    PutU32At(&zeroPayload, 116, 0);
    Mask(&zeroPayload);
    std::vector<uint8_t> v2ZeroSize = Legacy(image, 2);
    Mask(&v2ZeroSize);
    PutU32At(&v2ZeroSize, 84, 0);
    Mask(&v2ZeroSize);
    std::vector<uint8_t> v2Huge = Legacy(image, 2);
    Mask(&v2Huge);
    PutU32At(&v2Huge, 84, 0x7FFFFFFFu);
    Mask(&v2Huge);
    std::vector<uint8_t> oversized(kSaveFileLimit + 1, 0);
    oversized[0] = 1;

    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    // Most values are wrong only in relation to their neighbours. The first section has to start
    // at 152, so 160 fails. The second starts at 152 + 224 = 376, so 200 and 300 for later
    // sections point backwards. In the map section the second byte of the word at 24 is the number
    // of floors: 9 << 8 | 2 asks for nine and a plain 2 for none.
    std::vector<Case> cases = {
        {"empty", {}},
        {"shorter than any header", std::vector<uint8_t>(good.begin(), good.begin() + 119)},
        {"version 3 shorter than its header", std::vector<uint8_t>(good.begin(), good.begin() + 150)},
        {"unknown version", withHeader(0, 4)},
        {"huge declared payload", payloadTooBig},
        {"zero payload size", zeroPayload},
        {"version 2 size 0", v2ZeroSize},
        {"version 2 huge size", v2Huge},
        {"file over the limit", oversized},
        {"first offset not behind the header", withHeader(56, 160)},
        {"offset past the end", withHeader(80, 0x00FFFFFF)},
        {"offsets going back", withHeader(88, 200)},
        {"inventory offset before progress", withHeader(104, 300)},
        {"map section of another version", withHeader(U32At(image, 80), 2, true)},
        {"floor 0 with a billion guests", withHeader(U32At(image, 80) + 12, 1000000000, true)},
        {"nine floors", withHeader(U32At(image, 80) + 24, 9 << 8 | 2, true)},
        {"no floors", withHeader(U32At(image, 80) + 24, 2, true)},
    };
    // The cuts begin right behind the header. As 97 is one more than a multiple of 4, successive
    // lengths go through each remainder of a word.
    for (size_t cut = 152; cut < good.size(); cut += 97) {
        cases.push_back({"truncated", std::vector<uint8_t>(good.begin(), good.begin() + cut)});
    }
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(LoadSaveImage(c.bytes.data(), static_cast<uint32_t>(c.bytes.size())));
        // The empty, 119-byte and 150-byte cases end before a version 3 header is complete, so no
        // map can have been read and the map failure must not be reported. They stand first in the
        // list, ahead of the cases that may raise it.
        EXPECT_FALSE(HasMapLoadFailed() && c.bytes.size() < 152);
        EXPECT_EQ(DescribeWorld(), before);
    }
}

TEST_F(SaveTest, FailedLoadLeavesLiveStateUnchanged) {
    BuildBusyHotel();
    std::vector<uint8_t> other = Unpack(Build());  // a different hotel's image to break
    NewGame();
    // The money and the building make the live hotel differ from the broken image, so anything
    // taken over from it would show.
    AddMoney(777);
    Place(0, 8, 6, 6);
    const std::string before = DescribeWorld();
    const uint32_t diamonds = GetDiamonds();

    // Everything up to the progress section is fine; its notice count runs past the end.
    std::vector<uint8_t> badProgress = other;
    const uint32_t progressAt = U32At(other, 96);
    // 0x10000000 investments of 16 bytes come to 2^32, which is 0 in 32-bit arithmetic. The size
    // check has to work in a wider type or divide to refuse this count.
    PutU32At(&badProgress, progressAt + 4 * 3, 0x10000000u);
    PutU32At(&badProgress, progressAt + 4 * 4, 0x10000000u);
    PutU32At(&badProgress, progressAt + 4 * 5, 0x10000000u);
    Redigest(&badProgress);
    EXPECT_FALSE(Load(Pack(badProgress)));
    EXPECT_EQ(DescribeWorld(), before);
    EXPECT_EQ(diamonds, GetDiamonds());
    // The profile lies before the progress section and is intact, so its name would appear here if
    // sections were applied as they are read.
    EXPECT_STRNE("Hotel Tester", GetPlayerName());

    // The own hotel with a building type the game does not know fails without touching it.
    std::vector<uint8_t> unknown = other;
    const uint32_t mapAt = U32At(other, 80);
    const uint32_t guests = U32At(other, mapAt + 12);
    size_t at = mapAt + 64;
    // Steps over the guests of floor 0, each a 4-byte length followed by that many bytes: lengths
    // 100 and 80 move on by 104 + 84 = 188. The first building follows, beginning with its type,
    // low byte first.
    for (uint32_t i = 0; i < guests; ++i) at += 4 + U32At(other, at);
    unknown[at] = kUnknownBuildingType & 0xFF;
    unknown[at + 1] = kUnknownBuildingType >> 8;
    Redigest(&unknown);
    EXPECT_FALSE(Load(Pack(unknown)));
    EXPECT_EQ(DescribeWorld(), before);
    // The failed loads never reached the live hotel, so the autosave still writes that one.
    ASSERT_TRUE(SaveGame(false));
    WaitForSave();
    ASSERT_TRUE(LoadGame());
    EXPECT_EQ(DescribeWorld(), before);

    // A visit of the same hotel drops the unknown building and shows the rest.
    EXPECT_TRUE(LoadVisitImage(Pack(unknown).data(), static_cast<uint32_t>(Pack(unknown).size())));
}

TEST_F(SaveTest, UnreadableSaveIsMovedAsideBeforeTheNewGameSaves) {
    // These 34 characters are shorter than either header, so the file fails at the first size
    // check.
    const std::string garbage = "saved by a newer build, or damaged";
    std::vector<uint8_t> bytes(garbage.begin(), garbage.end());
    ASSERT_TRUE(WriteFile(SavePath().c_str(), bytes.data(), static_cast<uint32_t>(bytes.size())));
    EXPECT_FALSE(LoadGame());
    // The old path must be free, otherwise the next save would overwrite the only copy of what the
    // player had.
    EXPECT_FALSE(std::filesystem::exists(SavePath()));
    const std::string aside = GetMovedAsideSavePath();
    ASSERT_FALSE(aside.empty());
    EXPECT_NE(aside.find("save.dat.bad-"), std::string::npos);
    std::string kept;
    EXPECT_TRUE(TakeSetAsideSave(&kept));
    EXPECT_EQ(aside, kept);
    EXPECT_FALSE(TakeSetAsideSave(&kept));  // the player is told once

    NewGame();
    ASSERT_TRUE(SaveGame(false));
    WaitForSave();
    uint32_t length = 0;
    uint8_t* keptBytes = ReadFile(aside.c_str(), &length);
    ASSERT_NE(nullptr, keptBytes);
    EXPECT_EQ(garbage, std::string(reinterpret_cast<char*>(keptBytes), length));
    // ReadFile hands over an array that the caller has to release.
    delete[] keptBytes;
    EXPECT_TRUE(LoadGame());
}

TEST_F(SaveTest, MissingSaveStartsANewGameWithoutANotice) {
    EXPECT_FALSE(LoadGame());
    EXPECT_TRUE(GetMovedAsideSavePath().empty());
    // With nothing set aside, a null pointer is accepted and the answer is false.
    EXPECT_FALSE(TakeSetAsideSave(nullptr));
}

TEST_F(SaveTest, VisitNeverSaves) {
    BuildBusyHotel();
    std::vector<uint8_t> visited = Build();
    NewGame();
    AddMoney(555);
    const uint32_t money = GetMoney();
    // ReturnHome reads the own hotel back from this file, so it has to be on disk before the visit
    // starts.
    ASSERT_TRUE(SaveGame(false));
    WaitForSave();
    const std::vector<uint8_t> own = ReadSave();
    const std::string home = DescribeWorld();

    ASSERT_TRUE(LoadVisitImage(visited.data(), static_cast<uint32_t>(visited.size())));
    EXPECT_TRUE(IsVisitMode());
    EXPECT_NE(DescribeWorld().find("B12"), std::string::npos) << "the visited hotel is shown";
    EXPECT_EQ(money, GetMoney()) << "the own profile stays";
    EXPECT_FALSE(SaveGame(false));
    // Waiting after each refused save gives a write that was started by mistake time to reach the
    // disk before the files are compared.
    WaitForSave();
    EXPECT_FALSE(SaveGame(true));
    WaitForSave();
    EXPECT_FALSE(SaveOnQuit());
    EXPECT_EQ(own, ReadSave());

    std::vector<uint8_t> broken = visited;
    // Byte 200 lies behind the 152-byte header, so the damage is in the compressed payload.
    broken[200] ^= 0xFF;
    EXPECT_FALSE(LoadVisitImage(broken.data(), static_cast<uint32_t>(broken.size())));
    EXPECT_TRUE(IsVisitMode()) << "a failed visit keeps saving suspended";
    EXPECT_FALSE(SaveGame(false));
    WaitForSave();

    std::filesystem::rename(SavePath(), SavePath() + ".away");
    // Without the own file the return fails while the visited hotel may still be in memory.
    // Leaving visit mode now would let the next autosave write that hotel over the player's.
    EXPECT_FALSE(ReturnHome());
    EXPECT_TRUE(IsVisitMode()) << "a failed return keeps saving suspended";
    std::filesystem::rename(SavePath() + ".away", SavePath());

    ASSERT_TRUE(ReturnHome());
    EXPECT_FALSE(IsVisitMode());
    EXPECT_EQ(DescribeWorld(), home);
    EXPECT_TRUE(SaveGame(false));
    WaitForSave();
}

TEST_F(SaveTest, UploadsAndTipsFollowTheirClocks) {
    // Static variables can be used in the hooks without a capture. They keep their values when the
    // test is repeated in one process, hence the reset below.
    static int uploads, tips;
    static bool online;
    uploads = tips = 0;
    online = false;
    SSaveServerHooks hooks;
    hooks.isOnline = [](bool) { return online; };
    hooks.uploadSave = [](const uint8_t*, uint32_t) { ++uploads; };
    hooks.requestTips = [] { ++tips; };
    hooks.getAccountSaveRevision = [] { return 1000u; };
    SetSaveServerHooks(hooks);

    CTestWorld::SetNow(100000);
    EXPECT_FALSE(SaveGame(true)) << "a forced save without an account writes the file but reports false";
    WaitForSave();
    EXPECT_TRUE(std::filesystem::exists(SavePath()));
    EXPECT_EQ(0, uploads);

    online = true;
    struct Step {
        uint32_t now;
        int uploads, tips;
    };
    // The last upload was at 100000 - 900 (new game); the clock then goes back.
    const Step steps[] = {
        {100000, 0, 1}, {100899, 0, 1}, {100900, 1, 2}, {101000, 1, 2}, {50000, 1, 3}, {102699, 1, 4}, {102700, 2, 4},
    };
    NewGame();
    for (const Step& s : steps) {
        SCOPED_TRACE(s.now);
        CTestWorld::SetNow(s.now);
        // The clock and the cached time move together, so the result does not depend on which of
        // them a save reads.
        SetTimeCache(s.now);
        EXPECT_TRUE(SaveGame(false));
        WaitForSave();
        EXPECT_EQ(s.uploads, uploads);
        EXPECT_EQ(s.tips, tips);
    }
    // A forced save uploads at once, although the last upload happened at this same second.
    EXPECT_TRUE(SaveGame(true));
    WaitForSave();
    EXPECT_EQ(3, uploads);
}

TEST_F(SaveTest, KilledSavesAlwaysLeaveALoadableSave) {
    BuildBusyHotel();
    // A complete save has to exist before the first kill, or a child stopped early would leave
    // nothing to load.
    ASSERT_TRUE(SaveGame(false));
    WaitForSave();
    std::mt19937 random(1234);
    int saves = 0;
    while (saves < 200) {
        const int batch = 20;
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int i = 0; i < batch; ++i) {
                AddMoney(1);
                if (!SaveGame(false)) _exit(1);
                WaitForSave();
            }
            // _exit skips the exit handlers and the test framework's shutdown, which belong to the
            // parent.
            _exit(0);
        }
        // A delay of up to 4000 microseconds lets the kill hit different stages of a save. The
        // seed repeats the delays, though not the scheduling.
        usleep(std::uniform_int_distribution<int>(0, 4000)(random));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        // A killed child did not exit by itself and passes, as does one that finished with 0. Only
        // a refused save, reported as 1, fails here. A child that ended before the kill keeps its
        // process id until waitpid collects it, so the signal cannot hit another process.
        EXPECT_FALSE(WIFEXITED(status) && WEXITSTATUS(status) != 0);
        // Counts the saves asked for, not those completed, so 200 means ten children.
        saves += batch;
        ASSERT_TRUE(LoadGame()) << "after " << saves << " saves";
    }
}

}  // namespace
