// The sprite tool's catalogue reader and sheet packer.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <string>

#include "buildings/game_studio.h"
#include "buildings/shop_catalogue.h"
#include "buildings/street_pieces.h"
#include "gamedata/building_defs.h"
#include "gamedata/item_stock.h"
#include "world/building_test_support.h"
#include "world/map_object_factory.h"

// Build tool code, not part of the game's libraries.
#include "tools/sprites/catalogue.cpp"
#include "tools/sprites/pack.cpp"

namespace {

std::string WriteTemp(const std::string& name, const std::string& text) {
    std::string path = testing::TempDir() + name;
    std::ofstream(path) << text;
    return path;
}

const char kComplete[] =
    "0-534 generic 8 8 0 0 0 0 ; filler\n"
    "16384-17276 part 8 8 0 0 0 0 ; filler\n"
    "108 frame 90 142 24 24 84 24 @1,535 ; window frame\n"
    "pack 16384 17275 0 421\n"
    "pack 17276 17276 421 1\n";

art::Catalogue LoadGameCatalogue() {
    art::Catalogue cat;
    std::string error;
    EXPECT_TRUE(
        art::LoadCatalogue(std::string(LUMBREVALE_TEST_DATA_DIR) + "/../../assets/sprites/catalogue.txt", cat, error))
        << error;
    return cat;
}

// The building types a catalogue row says use the id: "(type 7)" or "(types 124, 131)".
std::set<int> TypesNamedBy(const std::string& use) {
    std::set<int> types;
    std::smatch m;
    if (!std::regex_search(use, m, std::regex(R"(\(types? ([0-9, ]+)\))"))) return types;
    std::string list = m[1];
    for (size_t at = 0; at < list.size();) {
        types.insert(std::stoi(list.substr(at)));
        at = list.find(',', at);
        if (at == std::string::npos) break;
        at += 2;
    }
    return types;
}

}  // namespace

TEST(SpriteCatalogue, CompleteCatalogueSplitsAtlasesByCountAndPacksRows) {
    art::Catalogue cat;
    std::string error;
    ASSERT_TRUE(art::LoadCatalogue(WriteTemp("complete.txt", kComplete), cat, error)) << error;
    struct Case {
        int id, texture;
    };
    for (Case c : {Case{0, 0}, Case{136, 0}, Case{137, 1}, Case{138, 2}, Case{155, 2}, Case{156, 3}, Case{534, 8}})
        EXPECT_EQ(cat.atlas[c.id].texture, c.texture) << "sprite " << c.id;
    // 892 rows over 421 images: the first 50 images take three rows, the rest two.
    EXPECT_EQ(cat.packed[0].texture, 0);
    EXPECT_EQ(cat.packed[2].texture, 0);
    EXPECT_EQ(cat.packed[3].texture, 1);
    EXPECT_EQ(cat.packed[891].texture, 420);
    EXPECT_EQ(cat.packed[892].texture, 421);
    // A later line refines an earlier one.
    const art::SpriteSpec& frame = cat.atlas[108];
    EXPECT_EQ(frame.style, "frame");
    EXPECT_TRUE(frame.pinned);
    EXPECT_EQ(frame.pinX, 1);
    EXPECT_EQ(frame.pinY, 535);
    EXPECT_EQ(frame.insetTop, 84);
    EXPECT_EQ(frame.use, "window frame");
}

// Every sprite a shop row places is drawn by the shop art, as the piece its place in the
// row calls for: the body first, the counter second, stands and products after them.
TEST(SpriteCatalogue, ShopPartsAreDrawnAsTheirPiece) {
    art::Catalogue cat;
    std::string error;
    ASSERT_TRUE(
        art::LoadCatalogue(std::string(LUMBREVALE_TEST_DATA_DIR) + "/../../assets/sprites/catalogue.txt", cat, error))
        << error;
    auto pieceOf = [&](int32_t sprite) -> std::string {
        if (sprite < art::kPackedBase || sprite >= art::kPackedBase + art::kPackedRowCount) return "outside";
        const art::SpriteSpec& s = cat.packed[sprite - art::kPackedBase];
        if (s.style != "bshop") return s.style;
        return s.colour.substr(0, s.colour.find('.'));
    };
    uint32_t count = 0;
    const SShopRow* rows = GetShopRows(&count);
    ASSERT_GT(count, 0u);
    for (uint32_t r = 0; r < count; ++r) {
        const SShopRow& row = rows[r];
        SCOPED_TRACE(row.name);
        for (int i = 0; i < row.partCount; ++i) {
            const int32_t sprite = row.parts[i].sprite;
            if (sprite == 0) continue;  // the type's building icon
            const std::string piece = pieceOf(sprite);
            if (i == 0)
                EXPECT_EQ(piece, "body") << sprite;
            else if (i == 1)
                EXPECT_EQ(piece, "counter") << sprite;
            else
                EXPECT_TRUE(piece == "stand" || piece == "product") << sprite << " " << piece;
        }
        for (int i = 0; i < row.productCount; ++i) {
            const int32_t sprite = row.products[i].sprite;
            // A shop may also show one of its own parts as the product.
            bool ownPart = false;
            for (int k = 0; k < row.partCount; ++k) ownPart = ownPart || row.parts[k].sprite == sprite;
            const std::string piece = pieceOf(sprite);
            EXPECT_TRUE(ownPart || piece == "stand" || piece == "product") << sprite << " " << piece;
        }
    }
}

TEST(SpriteCatalogue, RefusesIncompleteOrMalformedCatalogues) {
    const char* cases[] = {
        "0-533 generic 8 8 0 0 0 0\n16384-17276 part 8 8 0 0 0 0\npack 16384 17276 0 422\n",  // sprite 534 missing
        "0-534 generic 8 8 0 0 0 0\n16384-17276 part 8 8 0 0 0 0\npack 16384 17275 0 422\n",  // 17276 not packed
        "0-535 generic 8 8 0 0 0 0\n",                                                        // id outside the tables
        "0-534 generic 0 8 0 0 0 0\n",                                                        // empty sprite
        "0-534 generic 8 8 0 0\n",                                                            // insets missing
        "0-534 generic 8 8 0 0 0 0 @x\n",                                                     // bad pin
        "pack 16384 17276 400 30\n",                                                          // images past 421
    };
    int n = 0;
    for (const char* text : cases) {
        art::Catalogue cat;
        std::string error;
        EXPECT_FALSE(art::LoadCatalogue(WriteTemp("bad" + std::to_string(n++) + ".txt", text), cat, error)) << text;
        EXPECT_FALSE(error.empty());
    }
}

TEST(SpritePack, KeepsPinsAndPlacesTheRestWithoutOverlap) {
    std::vector<art::PackItem> items;
    art::PackItem pinned{90, 142, true, 1, 535};
    items.push_back(pinned);
    for (int i = 0; i < 40; ++i) items.push_back({20 + (i * 37) % 90, 20 + (i * 53) % 120, false, 0, 0});
    std::string error;
    int used = art::PackSheet(items, 512, 2048, 1, 2, error);
    ASSERT_GT(used, 0) << error;
    EXPECT_EQ(items[0].x, 1);
    EXPECT_EQ(items[0].y, 535);
    for (size_t a = 0; a < items.size(); ++a) {
        EXPECT_GE(items[a].x, 1);
        EXPECT_LE(items[a].x + items[a].width, 512);
        EXPECT_LE(items[a].y + items[a].height, used);
        for (size_t b = a + 1; b < items.size(); ++b) {
            bool apart =
                items[a].x + items[a].width + 2 <= items[b].x || items[b].x + items[b].width + 2 <= items[a].x ||
                items[a].y + items[a].height + 2 <= items[b].y || items[b].y + items[b].height + 2 <= items[a].y;
            EXPECT_TRUE(apart) << a << " and " << b;
        }
    }
}

TEST(SpritePack, RefusesOverlappingPinsAndItemsThatDoNotFit) {
    std::string error;
    std::vector<art::PackItem> overlap = {{30, 30, true, 10, 10}, {30, 30, true, 20, 20}};
    EXPECT_EQ(art::PackSheet(overlap, 256, 256, 0, 2, error), -1);
    std::vector<art::PackItem> tooWide = {{300, 30, false, 0, 0}};
    EXPECT_EQ(art::PackSheet(tooWide, 256, 256, 0, 2, error), -1);
    std::vector<art::PackItem> exactFit = {{256, 256, false, 0, 0}};
    EXPECT_EQ(art::PackSheet(exactFit, 256, 256, 0, 2, error), 256);
    std::vector<art::PackItem> oneOver = {{257, 10, false, 0, 0}};
    EXPECT_EQ(art::PackSheet(oneOver, 256, 256, 0, 2, error), -1);
    std::vector<art::PackItem> pinnedBelow = {{30, 30, true, 0, 240}};
    EXPECT_EQ(art::PackSheet(pinnedBelow, 256, 256, 0, 2, error), -1);
    std::vector<art::PackItem> tooTall = {{30, 300, false, 0, 0}};
    EXPECT_EQ(art::PackSheet(tooTall, 256, 256, 0, 2, error), -1);
    EXPECT_EQ(art::PowerOfTwo(129, 128), 256);
    EXPECT_EQ(art::PowerOfTwo(1, 128), 128);
}

// No picture is left in the neutral look that only carries its number.
TEST(SpriteCatalogue, EveryIdHasItsOwnDrawing) {
    const art::Catalogue cat = LoadGameCatalogue();
    for (const std::vector<art::SpriteSpec>* table : {&cat.atlas, &cat.packed})
        for (const art::SpriteSpec& s : *table)
            for (const char* neutral : {"part", "generic", "guest", "head"})
                EXPECT_NE(s.style, neutral) << "sprite " << s.id << " (" << s.use << ")";
}

// Every building's icon and every picture it places (its parts and the products its service
// puts out) belong to that building alone, and the catalogue row of each says so: no id is
// drawn as one thing and used as another. The balloons share their mooring and the two
// autumn shops their stand and products, as their rows say.
TEST_F(BuildingTest, EveryBuildingPictureBelongsToItsBuildingAlone) {
    const art::Catalogue cat = LoadGameCatalogue();
    std::map<int32_t, std::set<int>> users;
    for (uint32_t type = 0; type < kBuildingTypeCount; ++type) {
        users[GetBuildingIconId(type)].insert(int(type));
        // The fixed pieces are made by the floor rebuild, with classes of their own.
        std::unique_ptr<CMapObject> object;
        if (type == 36)
            object = std::make_unique<CItemShop>();
        else if (type == 37)
            object = std::make_unique<CTourAgency>();
        else if (type == 139)
            object = std::make_unique<CGameStudio>();
        else
            object.reset(CreateMapObject(type, 2, 3, 0, false, 0));
        ASSERT_NE(object, nullptr) << type;
        // Street tiles, fences and stairs are scenery that shows the icon alone.
        auto* building = dynamic_cast<CBaseBuildingObject*>(object.get());
        if (!building) continue;
        building->LoadGraphics();
        for (const SSpritePart* p : building->GetParts()) users[p->frameId].insert(int(type));
    }
    uint32_t rowCount = 0;
    const SShopRow* rows = GetShopRows(&rowCount);
    for (uint32_t r = 0; r < rowCount; ++r)
        for (int i = 0; i < rows[r].productCount; ++i) users[rows[r].products[i].sprite].insert(rows[r].type);

    const std::map<int32_t, std::set<int>> kShared = {
        {16384, {124, 131, 132, 133}}, {16812, {189, 190}}, {16813, {189, 190}}};
    for (const auto& [id, types] : users) {
        SCOPED_TRACE("sprite " + std::to_string(id));
        auto shared = kShared.find(id);
        if (shared != kShared.end())
            EXPECT_EQ(types, shared->second);
        else
            EXPECT_EQ(types.size(), 1u) << "used by types " << *types.begin() << " and " << *types.rbegin();
        const art::SpriteSpec& row =
            id < art::kPackedBase ? cat.atlas.at(size_t(id)) : cat.packed.at(size_t(id - art::kPackedBase));
        EXPECT_EQ(TypesNamedBy(row.use), types) << row.use;
    }
}

// The item icons and the pictures the guests and the tour agency show are distinct atlas
// rows, each catalogued for what it shows.
TEST(SpriteCatalogue, ItemIconsAreTheirOwnPictures) {
    const art::Catalogue cat = LoadGameCatalogue();
    std::set<int> icons;
    for (int kind = 0; kind < kItemKindCount; ++kind) {
        const int id = GetItemIconId(kind);
        icons.insert(id);
        EXPECT_EQ(cat.atlas.at(size_t(id)).use.rfind("item " + std::to_string(kind) + " icon", 0), 0u)
            << "sprite " << id;
    }
    EXPECT_EQ(icons.size(), size_t(kItemKindCount));
    for (int other : {18, 28, 79, 80, 81, 82, 83, 136}) EXPECT_EQ(icons.count(other), 0u) << other;
}
