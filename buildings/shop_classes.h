// One class per plain shop type, each a catalogue row on the shop template; the shops with
// moving parts of their own are in shop_specials.h.
#pragma once

#include "buildings/shop_template.h"

// X(class, building type)
#define LUMBREVALE_PLAIN_SHOPS(X) \
    X(CTieShop, 350)              \
    X(CSkiShop, 219)              \
    X(CGuitarShop, 291)           \
    X(CPoisonAppleShop, 411)      \
    X(CPianoShop, 387)            \
    X(CRomanticShop, 372)         \
    X(CPineAppleTartShop, 364)    \
    X(CSpaceRestaurant, 404)      \
    X(CSummerShop02, 90)          \
    X(CAutumnShop01, 189)         \
    X(CCandyShop, 144)            \
    X(CCelloShop, 425)            \
    X(CMochiShop, 214)            \
    X(CCatCafe, 329)              \
    X(CCerealShop, 378)           \
    X(CCheeseShop, 50)            \
    X(CGlassShoeShop, 412)        \
    X(CMojoShop, 402)             \
    X(CCrepeShop, 221)            \
    X(CMochiShop2, 420)           \
    X(CHarpShop, 426)             \
    X(CPolice, 325)               \
    X(CFortuneCatShop, 362)       \
    X(CLaundryShop, 49)           \
    X(CShopInBottleShop, 292)     \
    X(CSportsShop, 313)           \
    X(CCalligraphyShop, 235)      \
    X(CTaiyakiShop, 184)          \
    X(CIndianShop, 170)           \
    X(CClinic, 331)               \
    X(CVintageCShop, 327)         \
    X(CJewelleryShop, 273)        \
    X(CGuitarShop02, 427)         \
    X(CIceShaveShop, 419)         \
    X(CIceCreamShop, 137)         \
    X(CBicycleShop, 310)          \
    X(CCarExhibit, 377)           \
    X(CHatShop, 326)              \
    X(CCafe01, 7)                 \
    X(CMeatShop, 353)             \
    X(CAutumnShop02, 190)         \
    X(CScienceLab, 358)           \
    X(CChickShop, 286)            \
    X(CMadHatterShop, 409)        \
    X(CMoonCakeShop, 172)         \
    X(CSummerShop, 86)            \
    X(CGameShop, 360)             \
    X(CViolinShop, 428)           \
    X(CGolfShop, 312)             \
    X(CPerfumeShop, 275)          \
    X(CWineShop, 84)              \
    X(CHamperShop, 363)           \
    X(CRockerShop, 394)           \
    X(CDogShop, 287)              \
    X(CMapShop, 344)              \
    X(CSushiShop01, 138)          \
    X(CSpagettiShop, 173)         \
    X(CChocolateShop, 261)        \
    X(CLanternShop, 174)          \
    X(CFastFoodShop, 143)         \
    X(CCookieShop, 418)           \
    X(CUmbrellaShop, 388)         \
    X(COwlCafe, 343)              \
    X(CCNYShop, 236)              \
    X(CWaffleShop, 167)           \
    X(CJapMaskShop, 385)          \
    X(CEasterEggShop, 288)        \
    X(CCharmShop, 370)            \
    X(CXmasGiftShop, 220)         \
    X(CTowelShop, 351)            \
    X(CCakeShop01, 41)            \
    X(CSoupShop, 380)             \
    X(CBoutique, 234)             \
    X(CKiteShop, 324)             \
    X(CToyShop, 342)              \
    X(CGiftShop01, 16)            \
    X(CDangoShop, 171)            \
    X(CPirateCostumeShop, 290)    \
    X(CChampagneShop, 232)        \
    X(CGreetingCardShop, 289)     \
    X(CSuperMart, 330)            \
    X(CLoveBirdShop, 371)         \
    X(CFireWorksShop, 233)        \
    X(CFishNChips, 168)           \
    X(CPearlShop, 410)            \
    X(CTBearShop, 135)            \
    X(CFishingShop, 401)          \
    X(CFruitShop, 293)            \
    X(CPizzaHut, 141)             \
    X(CXmasCakeShop, 359)         \
    X(CClownShop, 345)            \
    X(CPokerTable, 276)           \
    X(CCheongSamShop, 361)        \
    X(CMagicShop01, 201)          \
    X(CMusicBoxShop, 386)         \
    X(CDonutShop, 393)            \
    X(CTikiBar01, 102)            \
    X(CBowlingShop, 396)          \
    X(CDogCafe, 328)              \
    X(CKonbiniShop, 183)          \
    X(CDessertShop, 169)          \
    X(CCameraShop, 395)           \
    X(CCheeseCakeShop, 417)

// The building number goes unused in this expansion; the parameter is there because the list
// passes two values for each entry. X(CTieShop, 350) turns into a final class CTieShop whose only
// member of its own is the constructor, which hands the row to CShopBuilding. What one plain shop
// does differently from another therefore sits in its row, and a shop that needs its own state or
// overrides belongs among the special classes instead. A // comment inside the macro would swallow
// the rest of its body, since the backslashes join the lines before comments are removed.
#define LUMBREVALE_DECLARE_SHOP(name, type)                        \
    class name final : public CShopBuilding {                      \
    public:                                                        \
        explicit name(const SShopRow& row) : CShopBuilding(row) {} \
    };
// Each class is complete here, so CreateShopBuilding can construct it directly. The same list also
// produces the cases of the switch in that function, so one new entry yields both class and case,
// and both columns must stay unique: a repeated name redefines a class, a repeated number gives
// two equal case labels, and neither compiles. An entry takes effect only when the catalogue has a
// row for its number and that row names no special class. The helper macro is dropped afterwards,
// while LUMBREVALE_PLAIN_SHOPS stays defined for the second expansion.
LUMBREVALE_PLAIN_SHOPS(LUMBREVALE_DECLARE_SHOP)
#undef LUMBREVALE_DECLARE_SHOP
