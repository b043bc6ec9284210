/*
 * Describes the shops as constant data and finds entries in it. One table has a row per shop type
 * with its pictures, products, positions and the kinds of script and reaction it uses. Two more
 * tables, keyed by the shop's name, hold the visit scripts and reactions of shops that do not use
 * a shared kind. The path leads from a type to its row, and from the name in that row to the other
 * two tables. Scripts fire numbered events and the reactions say what each number changes in the
 * shop, so both have to be edited together.
 */
#include "buildings/shop_catalogue.h"

#include <cstring>
#include <iterator>

namespace {
// clang-format off
constexpr SShopRow kShopRows[] = {
    {"CTieShop", 350, {{17071, -108, -175, 0}, {17072, -81, -138, kShopPartInset}, {17074, -36, -86, 0}}, 3, {{17073, -40, -80}, {17074, -36, -86}}, 2, 458, 1, true, -30, 70, -135, kShopScriptA, {{40, -10}, {-6, 12}}, kShopReactR1},
    {"CSkiShop", 219, {{16929, -110, -178, 0}, {16932, -68, -143, kShopPartInset}, {16930, -30, -102, 0}}, 3, {{16930, -30, -102}, {16931, -30, -102}}, 2, 458, 1, true, -20, 40, -135, kShopScriptC, {{30, -20}, {5, 20}}, kShopReactR1i},
    {"CGuitarShop", 291, {{16964, -108, -174, 0}, {16965, -76, -137, kShopPartInset}, {16966, -42, -114, 0}}, 3, {{16966, -42, -114}, {16967, -42, -114}, {16968, -42, -114}}, 3, 707, 1, true, -30, 70, -135, kShopScriptA, {{45, -10}, {-5, 10}}, kShopReactR1},
    {"CPoisonAppleShop", 411, {{17138, -109, -176, 0}, {17139, -73, -150, kShopPartInset}, {17140, -34, -92, 0}}, 3, {{17140, -34, -92}, {17141, -34, -92}}, 2, 707, 1, true, -40, 60, -145, kShopScriptB, {{-3, 15}}, kShopReactR1},
    {"CPianoShop", 387, {{17096, -108, -175, 0}, {17097, -80, -149, kShopPartInset}, {17098, -36, -80, 0}}, 3, {{17098, -36, -80}, {17099, -36, -80}}, 2, 707, 1, true, -30, 50, -145, kShopScriptA, {{30, -10}, {5, 14}}, kShopReactR1},
    {"CRomanticShop", 372, {{17216, -108, -174, 0}, {17217, -59, -171, kShopPartInset}, {17219, -24, -92, 0}, {17218, -5, -104, 0}, {17218, -30, -90, 0}}, 5, {}, 0, 707, 1, true, -10, 30, -150, kShopScriptOwn, {}, kShopReactOwn, kShopPlain, kShopCouplesOnly},
    {"CPineAppleTartShop", 364, {{17241, -108, -177, 0}, {17242, -76, -145, kShopPartInset}, {17245, -28, -94, 0}}, 3, {{17243, -28, -104}, {17244, -28, -94}, {17245, -28, -94}}, 3, 707, 1, true, -30, 50, -135, kShopScriptA, {{40, -10}, {0, 14}}, kShopReactR1},
    {"CSpaceRestaurant", 404, {{17159, -109, -176, 0}, {17160, -54, -162, kShopPartInset}, {17161, -15, -105, 0}}, 3, {{17161, -15, -105}, {17162, -15, -105}}, 2, 707, 1, true, -15, -15, -160, kShopScriptOwn, {}, kShopReactOwn},
    {"CSummerShop02", 90, {{16720, -110, -178, 0}, {16721, -54, -148, kShopPartInset}}, 2, {}, 0, 458, 2, false, 0, 0, 0, kShopScriptOwn, {}, kShopReactR4, kShopPlain, kShopKind0OrCouples},
    {"CAutumnShop01", 189, {{16810, -110, -178, 0}, {16811, -80, -137, kShopPartInset}, {16812, -48, -84, kShopPartInset}}, 3, {{16812, -48, -84}, {16813, -44, -92}}, 2, 458, 1, true, -30, 70, -135, kShopScriptA3, {{20, -36}, {45, -10}, {-5, 14}}, kShopReactR1i},
    {"CCandyShop", 144, {{16758, -110, -178, 0}, {16759, -77, -140, kShopPartInset}, {16760, -40, -94, 0}, {16761, -40, -94, kShopPartShown}}, 4, {}, 0, 458, 2, false, 0, 0, 0, kShopScriptOwn, {}, kShopReactR5, kShopPlain, kShopKind0OrCouples},
    {"CCelloShop", 425, {{17184, -109, -176, 0}, {17185, -61, -143, kShopPartInset}, {17186, -22, -132, 0}}, 3, {{17186, -22, -132}, {17187, -22, -132}}, 2, 707, 1, true, -30, 40, -145, kShopScriptB, {{5, 15}}, kShopReactR1},
    {"CMochiShop", 214, {{16845, -110, -178, 0}, {16846, -68, -134, kShopPartInset}, {16844, -27, -82, 0}}, 3, {}, 0, 458, 1, true, -20, 40, -135, kShopScriptC, {{30, -20}, {5, 20}}, kShopReactR2},
    {"CCatCafe", 329, {{17033, -108, -174, 0}, {17034, -66, -151, kShopPartInset}, {17035, -18, -106, 0}}, 3, {}, 0, 707, 1, true, -10, 30, -150, kShopScriptOwn, {}, kShopReactR3},
    {"CCerealShop", 378, {{17247, -109, -175, 0}, {17248, -83, -142, kShopPartInset}, {17249, -35, -93, 0}}, 3, {{17249, -35, -93}, {17250, -31, -87}}, 2, 707, 1, true, -30, 50, -135, kShopScriptA, {{40, -10}, {0, 14}}, kShopReactR1},
    {"CCheeseShop", 50, {{0, -110, -178, 0}, {16653, -22, -148, kShopPartInset}, {16650, 10, -95, 0}, {16651, 14, -99, 0}}, 4, {}, 0, 707, 1, false, 0, 0, 0, kShopScriptOwn, {}, kShopReactOwn},
    {"CGlassShoeShop", 412, {{17142, -109, -176, 0}, {17143, -73, -138, kShopPartInset}, {17144, -32, -84, 0}}, 3, {{17144, -32, -84}, {17145, -32, -74}}, 2, 707, 1, true, -35, 55, -135, kShopScriptB, {{4, 20}}, kShopReactR1},
    {"CMojoShop", 402, {{17154, -109, -176, 0}, {17155, -72, -141, kShopPartInset}, {17156, -36, -104, 0}}, 3, {{17156, -36, -104}, {17157, -32, -90}}, 2, 707, 1, true, -40, 60, -135, kShopScriptB, {{5, 12}}, kShopReactR1},
    {"CCrepeShop", 221, {{16819, -110, -178, 0}, {16820, -45, -161, kShopPartInset}, {16821, 0, -88, 0}}, 3, {{16821, 0, -88}}, 1, 707, 1, false, 0, 0, 0, kShopScriptOwn, {}, kShopReactOwn},
    {"CMochiShop2", 420, {{17121, -109, -176, 0}, {17122, -69, -153, kShopPartInset}, {17123, -34, -78, 0}}, 3, {{17123, -34, -78}, {17124, -34, -78}, {17125, -34, -78}}, 3, 707, 1, true, -40, 60, -145, kShopScriptB, {{0, 12}}, kShopReactR1},
    {"CHarpShop", 426, {{17192, -109, -176, 0}, {17193, -65, -142, kShopPartInset}, {17194, -30, -104, 0}}, 3, {{17194, -30, -104}, {17195, -30, -104}}, 2, 707, 1, true, -30, 40, -145, kShopScriptB, {{5, 15}}, kShopReactR1},
    {"CPolice", 325, {{17021, -108, -176, 0}, {17022, -69, -149, kShopPartInset}, {17023, -28, -94, 0}}, 3, {{17023, -28, -94}, {17024, -24, -90}}, 2, 0, 0, false, 0, 0, 0, kShopScriptOwn, {}, kShopReactOwn},
    {"CFortuneCatShop", 362, {{17233, -120, -184, 0}, {17234, -79, -150, kShopPartInset}, {17236, -26, -102, 0}}, 3, {{17235, -26, -102}, {17236, -26, -102}}, 2, 707, 1, true, -30, 50, -135, kShopScriptA, {{40, -10}, {0, 14}}, kShopReactR1},
    {"CLaundryShop", 49, {{0, -110, -178, 0}, {16689, -32, -155, kShopPartInset}, {16690, -6, -137, 0}}, 3, {}, 0, 719, 1, false, 0, 0, 0, kShopScriptOwn, {}, kShopReactOwn},
    {"CShopInBottleShop", 292, {{16977, -108, -174, 0}, {16978, -72, -132, kShopPartInset}, {16980, -46, -94, 0}}, 3, {{16980, -46, -94}, {16979, -46, -94}}, 2, 707, 1, true, -30, 70, -135, kShopScriptA, {{45, -10}, {10, 22}}, kShopReactR1},
    {"CSportsShop", 313, {{16991, -108, -174, 0}, {16992, -73, -129, kShopPartInset}, {16994, -36, -98, 0}}, 3, {{16994, -36, -98}, {16993, -36, -98}}, 2, 458, 1, true, -30, 70, -135, kShopScriptA, {{25, -20}, {10, 22}}, kShopReactR1},
    {"CCalligraphyShop", 235, {{16887, -108, -176, 0}, {16886, -50, -160, kShopPartInset | kShopPartShown}, {16884, -14, -100, 0}}, 3, {{16884, -14, -100}, {16885, -14, -100}}, 2, 707, 1, true, 0, 30, -135, kShopScriptOwn, {}, kShopReactR1i},
    {"CTaiyakiShop", 184, {{16869, -108, -176, 0}, {16870, -66, -136, kShopPartInset}, {16871, -30, -86, kShopPartShown}}, 3, {}, 0, 707, 1, true, -20, 55, -125, kShopScriptOwn, {}, kShopReactOwn, kShopPlain, kShopServesWhileNextStepsUp},
    {"CIndianShop", 170, {{16850, -108, -178, 0}, {16851, -49, -156, kShopPartInset}, {16852, 0, -105, 0}}, 3, {{16852, 0, -105}}, 1, 707, 1, false, 0, 0, 0, kShopScriptOwn, {}, kShopReactOwn},
    {"CClinic", 331, {{17041, -108, -176, 0}, {17042, -84, -149, kShopPartInset}, {17043, -38, -90, 0}}, 3, {}, 0, 0, 0, false, 0, 0, 0, kShopScriptOwn, {}, kShopReactOwn},
    {"CVintageCShop", 327, {{17025, -108, -174, 0}, {17026, -82, -144, kShopPartInset}, {17027, -38, -92, 0}}, 3, {{17027, -38, -92}, {17028, -38, -92}}, 2, 458, 1, true, -30, 70, -135, kShopScriptA, {{30, 0}, {2, 10}}, kShopReactR1},
    {"CJewelleryShop", 273, {{16917, -108, -175, 0}, {16918, 9, -150, kShopPartInset}, {16919, 6, -106, 0}}, 3, {{16919, 6, -106}, {16920, 6, -106}}, 2, 707, 1, false, 0, 0, 0, kShopScriptOwn, {}, kShopReactOwn},
    {"CGuitarShop02", 427, {{17196, -109, -176, 0}, {17197, -65, -146, kShopPartInset}, {17198, -24, -115, 0}}, 3, {{17198, -24, -115}, {17199, -24, -115}}, 2, 707, 1, true, -30, 40, -145, kShopScriptB, {{8, 15}}, kShopReactR1},
    {"CIceShaveShop", 419, {{17117, -109, -176, 0}, {17118, -81, -160, kShopPartInset}, {17119, -34, -94, 0}}, 3, {{17119, -34, -94}, {17120, -34, -94}}, 2, 707, 1, true, -40, 60, -145, kShopScriptB, {{0, 4}}, kShopReactR1},
    {"CIceCreamShop", 137, {{16770, -108, -176, 0}, {16771, -75, -137, kShopPartInset}, {16769, -34, -86, kShopPartShown}}, 3, {}, 0, 707, 1, true, -40, 40, -125, kShopScriptOwn, {}, kShopReactOwn, kShopPlain, kShopServesWhileNextStepsUp},
    {"CBicycleShop", 310, {{16981, -108, -174, 0}, {16982, -69, -140, kShopPartInset}, {16983, -34, -92, 0}}, 3, {{16984, -34, -92}, {16983, -34, -92}}, 2, 458, 1, true, -30, 70, -135, kShopScriptB, {{6, 18}}, kShopReactR1},
    {"CCarExhibit", 377, {{17246, -108, -175, 0}}, 1, {}, 0, 769, 1, true, -60, 80, -135, kShopScriptOwn, {}, kShopReactOwn},
    {"CHatShop", 326, {{17013, -108, -174, 0}, {17014, -69, -137, kShopPartInset}, {17015, -28, -86, 0}}, 3, {{17015, -28, -86}, {17016, -28, -86}}, 2, 458, 1, true, -30, 70, -135, kShopScriptA, {{30, 0}, {10, 20}}, kShopReactR1},
    {"CCafe01", 7, {{0, -108, -178, 0}, {16647, -62, -160, kShopPartInset}, {16648, -10, -98, 0}}, 3, {}, 0, 707, 1, false, 0, 0, 0, kShopScriptOwn, {}, kShopReactR3},
    {"CMeatShop", 353, {{17029, -110, -176, 0}, {17030, -63, -148, kShopPartInset}, {17032, -20, -80, 0}}, 3, {{17032, -20, -80}, {17031, -20, -88}}, 2, 707, 1, false, 0, 0, 0, kShopScriptG, {{60, -20}, {10, 16}}, kShopReactOwn},
    {"CAutumnShop02", 190, {{16814, -109, -177, 0}, {16815, -89, -145, kShopPartInset}, {16817, -48, -90, kShopPartInset}}, 3, {{16812, -48, -90}, {16813, -48, -90}}, 2, 458, 1, true, -30, 70, -135, kShopScriptA3, {{20, -36}, {45, -10}, {-5, 14}}, kShopReactR1i},
    {"CScienceLab", 358, {{17264, -108, -175, 0}, {17265, -71, -144, kShopPartInset}, {17268, -26, -94, 0}}, 3, {{17266, -26, -94}, {17267, -26, -94}, {17268, -26, -94}}, 3, 707, 1, true, -30, 50, -135, kShopScriptA, {{40, -10}, {0, 12}}, kShopReactR1},
    {"CChickShop", 286, {{16933, -108, -174, 0}, {16935, -60, -127, kShopPartInset}, {16934, -26, -78, kShopPartInset}}, 3, {}, 0, 458, 1, true, -30, 70, -135, kShopScriptA3, {{20, -10}, {45, 0}, {10, 22}}, kShopReactR2},
    {"CMadHatterShop", 409, {{17130, -109, -176, 0}, {17131, -79, -152, kShopPartInset}, {17133, -44, -102, 0}}, 3, {{17132, -44, -102}, {17133, -44, -102}}, 2, 707, 1, true, -40, 60, -145, kShopScriptB, {{-3, 15}}, kShopReactR1},
    {"CMoonCakeShop", 172, {{16848, -110, -178, 0}, {16849, -65, -132, kShopPartInset}, {16847, -26, -90, 0}}, 3, {}, 0, 458, 1, false, 0, 0, 0, kShopScriptOwn, {}, kShopReactR2},
    {"CFlowerShop", 48, {{0, -110, -178, 0}, {16658, -41, -153, kShopPartInset}, {16656, -4, -130, 0}}, 3, {}, 0, 460, 1, false, 0, 0, 0, kShopScriptOwn, {}, kShopReactOwn, kShopFlowerShop},
    {"CSummerShop", 86, {{0, -110, -178, 0}, {16716, -67, -140, kShopPartInset}}, 2, {}, 0, 458, 2, false, 0, 0, 0, kShopScriptOwn, {}, kShopReactR4},
    {"CGameShop", 360, {{17220, -108, -175, 0}, {17221, -67, -138, kShopPartInset}, {17223, -26, -80, 0}}, 3, {{17223, -26, -80}, {17222, -30, -82}}, 2, 707, 1, true, -30, 50, -135, kShopScriptA, {{40, -10}, {0, 14}}, kShopReactR1},
    {"CViolinShop", 428, {{17200, -109, -176, 0}, {17201, -60, -142, kShopPartInset}, {17202, -20, -112, 0}}, 3, {{17202, -20, -112}, {17203, -20, -112}}, 2, 707, 1, true, -30, 40, -145, kShopScriptB, {{8, 15}}, kShopReactR1},
    {"CGolfShop", 312, {{16987, -108, -174, 0}, {16988, -72, -129, kShopPartInset}, {16990, -40, -102, 0}}, 3, {{16990, -40, -102}, {16989, -40, -102}}, 2, 458, 1, true, -30, 70, -135, kShopScriptA, {{45, -10}, {0, 16}}, kShopReactR1},
    {"CPerfumeShop", 275, {{16855, -109, -177, 0}, {16856, -75, -146, kShopPartInset}, {16854, -28, -94, kShopPartInset}}, 3, {}, 0, 458, 1, true, -30, 70, -135, kShopScriptA3, {{20, -36}, {45, -10}, {-5, 14}}, kShopReactR2},
    {"CWineShop", 84, {{0, -108, -178, 0}, {16731, -54, -160, kShopPartInset}, {16728, 2, -110, 0}, {16729, 2, -110, 0}}, 4, {}, 0, 707, 1, false, 0, 0, 0, kShopScriptOwn, {}, kShopReactOwn},
    {"CHamperShop", 363, {{17237, -108, -177, 0}, {17238, -75, -148, kShopPartInset}, {17239, -32, -94, 0}}, 3, {{17239, -32, -94}, {17240, -32, -94}}, 2, 707, 1, true, -30, 50, -135, kShopScriptA, {{40, -10}, {0, 14}}, kShopReactR1},
    {"CRockerShop", 394, {{17180, -108, -175, 0}, {17181, -64, -149, kShopPartInset}, {17182, -28, -108, 0}}, 3, {{17182, -28, -108}, {17183, -28, -108}}, 2, 707, 1, true, -20, 40, -145, kShopScriptB, {{17, 0}}, kShopReactR1},
    {"CDogShop", 287, {{16936, -108, -174, 0}, {16939, -69, -129, kShopPartInset}, {16937, -26, -78, kShopPartInset}}, 3, {}, 0, 458, 1, true, -30, 70, -135, kShopScriptA, {{45, -10}, {10, 22}}, kShopReactR2},
    {"CMapShop", 344, {{17052, -108, -175, 0}, {17053, -59, -128, kShopPartInset}, {17054, -24, -78, 0}}, 3, {{17054, -24, -78}, {17055, -20, -98}}, 2, 458, 1, true, -30, 70, -135, kShopScriptA, {{50, -14}, {16, 14}}, kShopReactR1},
    {"CSushiShop01", 138, {{16787, -108, -178, 0}, {16788, -49, -162, kShopPartInset}, {16789, 0, -90, 0}}, 3, {{16789, 0, -90}}, 1, 707, 1, false, 0, 0, 0, kShopScriptOwn, {}, kShopReactOwn},
    {"CSpagettiShop", 173, {{16857, -108, -178, 0}, {16858, -49, -152, kShopPartInset}, {16859, 0, -90, 0}}, 3, {{16859, 0, -90}}, 1, 707, 1, false, 0, 0, 0, kShopScriptOwn, {}, kShopReactOwn},
    {"CChocolateShop", 261, {{16891, -108, -174, 0}, {16894, -73, -130, kShopPartInset}, {16892, -36, -83, 0}}, 3, {{16892, -36, -83}, {16893, -36, -83}}, 2, 707, 1, false, 0, 0, 0, kShopScriptG, {{60, -20}, {5, 20}}, kShopReactOwn},
    {"CLanternShop", 174, {{16833, -110, -178, 0}, {16834, -64, -129, kShopPartInset}, {16836, -27, -82, 0}}, 3, {{16836, -27, -82}, {16835, -27, -82}}, 2, 458, 1, false, 0, 0, 0, kShopScriptC, {{30, -20}, {5, 20}}, kShopReactR1},
    {"CMovieTheatre01", 42, {{16693, -108, -178, 0}, {16694, -4, -90, kShopPartFront | kShopPartShown}, {16697, -73, -138, 0}, {16698, -76, -156, 0}}, 4, {}, 0, 0, 0, false, 0, 0, 0, kShopScriptOwn, {}, kShopReactOwn, kShopMovieTheatre},
    {"CTeppanyakiShop", 140, {{16799, -109, -177, 0}, {16800, -62, -169, kShopPartInset}, {16801, -62, -169, kShopPartInset}, {16797, 0, -90, kShopPartShown}}, 4, {}, 0, 707, 1, false, 0, 0, 0, kShopScriptOwn, {}, kShopReactOwn, kShopTeppanyaki},
    {"CFastFoodShop", 143, {{16766, -108, -176, 0}, {16767, -42, -158, kShopPartInset}, {16765, -8, -108, 0}, {16768, -4, -104, 0}}, 4, {}, 0, 707, 1, false, 0, 0, 0, kShopScriptOwn, {}, kShopReactR5},
    {"CCookieShop", 418, {{17109, -109, -176, 0}, {17110, -48, -154, kShopPartInset}, {17111, -14, -108, 0}}, 3, {{17111, -14, -108}, {17112, -14, -108}}, 2, 707, 1, true, -40, 60, -145, kShopScriptB, {{30, 12}}, kShopReactR1},
    {"CUmbrellaShop", 388, {{17100, -108, -175, 0}, {17101, -78, -143, kShopPartInset}, {17102, -48, -116, 0}}, 3, {{17102, -48, -116}, {17103, -48, -116}, {17104, -48, -116}}, 3, 707, 1, true, -40, 60, -145, kShopScriptA, {{30, -10}, {5, 14}}, kShopReactR1},
    {"COwlCafe", 343, {{17062, -108, -176, 0}, {17063, -56, -147, kShopPartInset}, {17064, -10, -96, 0}}, 3, {}, 0, 707, 1, true, -10, 30, -150, kShopScriptOwn, {}, kShopReactR3},
    {"CCNYShop", 236, {{16895, -108, -176, 0}, {16896, -63, -137, kShopPartInset}, {16897, -34, -100, kShopPartInset}}, 3, {{16897, -34, -100}, {16898, -34, -100}}, 2, 707, 1, true, -30, 70, -135, kShopScriptA3, {{15, -26}, {45, -10}, {8, 10}}, kShopReactR1i},
    {"CWaffleShop", 167, {{16874, -108, -178, 0}, {16875, -55, -153, kShopPartInset | kShopPartShown}, {16873, 0, -90, 0}}, 3, {}, 0, 707, 1, false, 0, 0, 0, kShopScriptOwn, {}, kShopReactR6},
    {"CJapMaskShop", 385, {{17088, -108, -175, 0}, {17089, -63, -159, kShopPartInset}, {17090, -24, -108, 0}}, 3, {{17090, -24, -108}, {17091, -24, -108}}, 2, 707, 1, true, -30, 50, -145, kShopScriptA, {{50, -15}, {10, 4}}, kShopReactR1},
    {"CEasterEggShop", 288, {{16948, -108, -174, 0}, {16951, -76, -138, kShopPartInset}, {16949, -35, -94, kShopPartInset}}, 3, {{16950, -35, -94}, {16949, -35, -94}}, 2, 458, 1, true, -30, 70, -135, kShopScriptA, {{45, -10}, {10, 22}}, kShopReactR1i},
    {"CCharmShop", 370, {{17205, -108, -177, 0}, {17206, -76, -143, kShopPartInset}, {17207, -36, -86, 0}}, 3, {{17207, -36, -86}, {17208, -36, -86}}, 2, 707, 1, true, -30, 50, -135, kShopScriptA, {{40, -10}, {0, 14}}, kShopReactR1},
    {"CXmasGiftShop", 220, {{16876, -108, -176, 0}, {16877, -79, -134, kShopPartInset}, {16878, -30, -102, 0}}, 3, {{16878, -34, -96}, {16879, -34, -96}}, 2, 459, 1, true, -20, 40, -135, kShopScriptC, {{30, -20}, {5, 20}}, kShopReactR1i},
    {"CTowelShop", 351, {{17075, -108, -175, 0}, {17076, -76, -147, kShopPartInset}, {17078, -40, -88, 0}}, 3, {{17077, -40, -88}, {17078, -40, -88}}, 2, 707, 1, true, -30, 65, -145, kShopScriptA, {{40, -10}, {-6, 12}}, kShopReactR1},
    {"CCakeShop01", 41, {{16718, -108, -178, 0}, {16719, -75, -136, kShopPartInset}, {16717, -41, -94, 0}}, 3, {}, 0, 707, 1, false, 0, 0, 0, kShopScriptG, {{60, -22}, {5, 20}}, kShopReactOwn},
    {"CSoupShop", 380, {{17260, -110, -177, 0}, {17261, -43, -156, kShopPartInset}, {17263, -14, -90, 0}}, 3, {{17262, 4, -100}}, 1, 707, 1, true, -10, 30, -150, kShopScriptOwn, {}, kShopReactOwn},
    {"CBoutique", 234, {{16880, -108, -176, 0}, {16881, -60, -122, kShopPartInset}, {16882, -26, -78, kShopPartInset}}, 3, {{16882, -26, -78}, {16883, -26, -78}}, 2, 458, 1, true, -30, 70, -135, kShopScriptA3, {{20, -36}, {45, -10}, {8, 20}}, kShopReactR1i},
    {"CKiteShop", 324, {{17017, -108, -174, 0}, {17018, -80, -142, kShopPartInset}, {17019, -50, -100, 0}}, 3, {{17019, -50, -100}, {17020, -46, -100}}, 2, 458, 1, true, -30, 70, -135, kShopScriptA, {{20, -10}, {0, 12}}, kShopReactR1},
    {"CToyShop", 342, {{17079, -108, -182, 0}, {17080, -64, -149, kShopPartInset}, {17083, -20, -96, 0}}, 3, {{17081, -24, -90}, {17083, -20, -96}}, 2, 458, 1, true, -30, 70, -135, kShopScriptA, {{40, -4}, {12, 12}}, kShopReactR1},
    {"CGiftShop01", 16, {{0, -110, -178, 0}, {16668, -34, -172, kShopPartInset}, {16669, -34, -86, kShopPartFront | kShopPartShown}}, 3, {}, 0, 458, 2, false, 0, 0, 0, kShopScriptOwn, {}, kShopReactR4},
    {"CDangoShop", 171, {{16824, -110, -178, 0}, {16825, -77, -132, kShopPartInset}, {16823, -30, -90, 0}}, 3, {}, 0, 458, 1, false, 0, 0, 0, kShopScriptC, {{30, -20}, {5, 20}}, kShopReactR2},
    {"CPirateCostumeShop", 290, {{16956, -108, -174, 0}, {16957, -77, -139, kShopPartInset}, {16958, -44, -102, 0}}, 3, {{16959, -44, -102}, {16958, -44, -102}}, 2, 707, 1, true, -30, 70, -135, kShopScriptA, {{45, -10}, {10, 22}}, kShopReactR1},
    {"CChampagneShop", 232, {{16890, -108, -176, 0}, {16888, -88, -134, kShopPartInset}, {16889, -46, -92, 0}}, 3, {}, 0, 707, 1, true, -20, 40, -135, kShopScriptOwn, {}, kShopReactR3},
    {"CGreetingCardShop", 289, {{16952, -108, -174, 0}, {16953, -79, -134, kShopPartInset}, {16954, -36, -80, kShopPartInset}}, 3, {{16955, -36, -80}, {16954, -36, -80}}, 2, 458, 1, true, -30, 70, -135, kShopScriptA, {{45, -10}, {10, 22}}, kShopReactR1i},
    {"CSuperMart", 330, {{17066, -108, -174, 0}, {17067, -73, -135, kShopPartInset}, {17068, -34, -88, 0}}, 3, {{17068, -34, -88}, {17069, -34, -88}}, 2, 458, 1, true, -30, 70, -135, kShopScriptA, {{30, 0}, {2, 10}}, kShopReactR1},
    {"CLoveBirdShop", 371, {{17213, -108, -177, 0}, {17214, -76, -145, kShopPartInset}, {17215, -32, -118, 0}}, 3, {}, 0, 707, 1, true, -30, 50, -135, kShopScriptA, {{40, -10}, {0, 14}}, kShopReactR2},
    {"CHairSalon", 274, {{16910, -108, -176, 0}, {16914, -36, -162, kShopPartShown}, {16913, -2, -86, kShopPartShown}, {16912, -4, -108, kShopPartFront | kShopPartShown}, {16911, 0, -154, kShopPartFront}}, 5, {{16914, -36, -162}}, 1, 0, 0, false, 0, 0, 0, kShopScriptOwn, {}, kShopReactOwn, kShopHairSalon},
    {"CFireWorksShop", 233, {{16909, -108, -176, 0}, {16906, -68, -143, kShopPartInset}, {16907, -40, -98, kShopPartInset}}, 3, {{16907, -40, -98}, {16908, -40, -98}}, 2, 458, 1, true, -30, 70, -135, kShopScriptA3, {{20, -36}, {45, -10}, {0, 14}}, kShopReactR1i},
    {"CFishNChips", 168, {{16827, -108, -178, 0}, {16828, -43, -155, kShopPartInset}, {16826, 0, -90, 0}}, 3, {}, 0, 707, 1, false, 0, 0, 0, kShopScriptOwn, {}, kShopReactR6},
    {"CFortuneTeller01", 202, {{16829, -108, -176, 0}, {16830, -49, -160, kShopPartInset}}, 2, {}, 0, 857, 1, false, 0, 0, 0, kShopScriptOwn, {}, kShopReactOwn, kShopFortuneTeller},
    {"CPearlShop", 410, {{17134, -109, -176, 0}, {17135, -78, -154, kShopPartInset}, {17136, -32, -88, 0}}, 3, {{17136, -32, -88}, {17137, -36, -96}}, 2, 707, 1, true, -40, 60, -145, kShopScriptB, {{-3, 15}}, kShopReactR1},
    {"CTBearShop", 135, {{16754, -108, -176, 0}, {16755, -61, -142, kShopPartInset}, {16756, -34, -106, 0}, {16757, -34, -100, 0}}, 4, {}, 0, 707, 1, false, 0, 0, 0, kShopScriptOwn, {}, kShopReactR5},
    {"CFishingShop", 401, {{17150, -109, -176, 0}, {17151, -70, -141, kShopPartInset}, {17152, -36, -96, 0}}, 3, {{17152, -36, -96}, {17153, -46, -90}}, 2, 707, 1, true, -40, 60, -145, kShopScriptB, {{-3, 15}}, kShopReactR1},
    {"CFruitShop", 293, {{16960, -108, -174, 0}, {16961, -79, -142, kShopPartInset}, {16963, -50, -102, 0}}, 3, {{16963, -50, -102}, {16962, -50, -102}}, 2, 707, 1, true, -30, 70, -135, kShopScriptA, {{25, -10}, {-10, 12}}, kShopReactR1},
    {"CPizzaHut", 141, {{16776, -109, -177, 0}, {16777, -42, -154, kShopPartInset}, {16778, -6, -94, 0}}, 3, {}, 0, 707, 1, false, 0, 0, 0, kShopScriptOwn, {}, kShopReactR6},
    {"CXmasCakeShop", 359, {{17269, -108, -178, 0}, {17270, -63, -159, kShopPartInset}, {17272, -10, -106, 0}}, 3, {{17271, -10, -106}}, 1, 707, 1, true, -15, 30, -160, kShopScriptOwn, {}, kShopReactOwn},
    {"CClownShop", 345, {{17044, -108, -175, 0}, {17045, -62, -142, kShopPartInset}, {17046, -20, -96, 0}}, 3, {{17047, -14, -86}, {17046, -24, -96}}, 2, 458, 1, true, -30, 70, -135, kShopScriptA, {{40, -4}, {12, 12}}, kShopReactR1},
    {"CPokerTable", 276, {{16924, -108, -176, 0}, {16925, -49, -160, kShopPartInset}, {16926, 8, -94, 0}}, 3, {{16926, 8, -94}}, 1, 0, 0, false, 0, 0, 0, kShopScriptOwn, {}, kShopReactOwn},
    {"CCheongSamShop", 361, {{17224, -108, -175, 0}, {17225, -78, -143, kShopPartInset}, {17226, -36, -92, 0}}, 3, {{17226, -36, -92}, {17227, -36, -92}, {17228, -36, -92}}, 3, 707, 1, true, -30, 50, -135, kShopScriptA, {{40, -10}, {0, 14}}, kShopReactR1},
    {"CMagicShop01", 201, {{16840, -108, -176, 0}, {16841, -86, -138, kShopPartInset}, {16842, -42, -91, kShopPartInset}}, 3, {{16842, -42, -91}, {16843, -42, -91}}, 2, 458, 1, true, -30, 70, -135, kShopScriptA3, {{20, -36}, {45, -10}, {-5, 14}}, kShopReactR1i},
    {"CMusicBoxShop", 386, {{17092, -108, -175, 0}, {17093, -69, -145, kShopPartInset}, {17094, -30, -103, 0}}, 3, {{17094, -30, -103}, {17095, -30, -103}}, 2, 707, 1, true, -30, 50, -145, kShopScriptA, {{50, -15}, {10, 14}}, kShopReactR1},
    {"CDonutShop", 393, {{17176, -108, -175, 0}, {17177, -70, -161, kShopPartInset}, {17178, -22, -100, 0}}, 3, {{17178, -22, -100}, {17179, -22, -100}}, 2, 707, 1, true, -40, 60, -145, kShopScriptB, {{17, 0}}, kShopReactR1},
    {"CTikiBar01", 102, {{16792, -110, -176, 0}, {16793, -55, -159, kShopPartInset}, {16794, -18, -124, 0}, {16795, -18, -124, 0}, {16796, -18, -124, 0}}, 5, {}, 0, 707, 1, false, 0, 0, 0, kShopScriptOwn, {}, kShopReactOwn},
    {"CBowlingShop", 396, {{17163, -108, -175, 0}, {17164, -83, -141, kShopPartInset}, {17165, -36, -94, 0}}, 3, {{17165, -36, -94}, {17166, -36, -94}, {17167, -36, -94}}, 3, 707, 1, true, -40, 60, -145, kShopScriptB, {{-3, 15}}, kShopReactR1},
    {"CDogCafe", 328, {{17048, -108, -174, 0}, {17049, -62, -157, kShopPartInset}, {17050, -7, -102, 0}}, 3, {}, 0, 707, 1, true, -10, 30, -150, kShopScriptOwn, {}, kShopReactR3},
    {"CKonbiniShop", 183, {{16808, -108, -177, 0}, {16809, -74, -138, kShopPartInset}}, 2, {}, 0, 458, 1, true, -20, 55, -130, kShopScriptOwn, {}, kShopReactR4},
    {"CDessertShop", 169, {{16838, -108, -178, 0}, {16839, -77, -134, kShopPartInset}, {16837, -36, -83, 0}}, 3, {}, 0, 707, 1, false, 0, 0, 0, kShopScriptG, {{60, -20}, {5, 20}}, kShopReactOwn},
    {"CCameraShop", 395, {{17168, -108, -175, 0}, {17169, -82, -142, kShopPartInset}, {17170, -36, -88, 0}}, 3, {{17170, -36, -88}, {17171, -36, -88}}, 2, 707, 1, true, -40, 60, -145, kShopScriptB, {{-3, 15}}, kShopReactR1},
    {"CCheeseCakeShop", 417, {{17105, -108, -175, 0}, {17106, -68, -152, kShopPartInset}, {17107, -34, -78, 0}}, 3, {{17107, -34, -78}, {17108, -36, -86}}, 2, 707, 1, true, -40, 60, -145, kShopScriptB, {{2, 12}}, kShopReactR1},
};

// Scripts of the shops marked kShopScriptOwn. Two picks select the variant, and the strings are
// laid out so that the second pick changes fastest: index = first choice x choices of the second +
// second choice. In CSpagettiShop, with three by two choices, first choice 2 and second choice 1
// give 2 x 2 + 1 = 5, the last string, which fires event 2 and has no say 701. The number after
// the strings has to equal the product of both choice counts, 6 in that shop.
constexpr SShopOwnScript kOwnScripts[] = {
    {"CRomanticShop", kPickOneIn4, kPickNone, {"walk 10,-14; anim 9 0.5; event 0; wait 0.5; event 1; wait 0.25; event 2; outfit 19; value; anim 12 2; outfit 0; say 701 1; event 3; anim 9 0.25; event 4; anim 9 0.5; event 5; anim 9 0.5",
      "walk 10,-14; anim 9 0.5; event 0; wait 0.5; event 1; wait 0.25; event 2; outfit 19; value; anim 12 2; outfit 0; event 3; anim 9 0.25; event 4; anim 9 0.5; event 5"}, 2, false, 0, 0},
    {"CSpaceRestaurant", kPickOneIn4, kPickNone, {"walk 20,-16; anim 9 0.5; event 0; wait 0.5; event 1; wait 0.25; value; outfit 12; anim 12 0.75; outfit 0; variant 2; anim 14 2 loop; variant 0; say 701 1; anim 9 0.25; event 2; anim 9 0.5; event 3; anim 9 0.5",
      "walk 20,-16; anim 9 0.5; event 0; wait 0.5; event 1; wait 0.25; value; outfit 12; anim 12 0.75; outfit 0; variant 2; anim 14 2 loop; variant 0; anim 9 0.25; event 2; anim 9 0.5; event 3"}, 2, true, 15, -14},
    {"CSummerShop02", kPickNone, kPickNone, {"face 1; walk 50,-10; anim 0 1.5 f1; anim 2 1.5 f1; face 2; walk 15,10; face 0; anim 0 0.2; anim 2 1; value; event 0; anim 0 0.5; event 1; anim 0 0.5"}, 1, false, 0, 0},
    {"CCandyShop", kPickParity, kPickNone, {"face 1; walk 40,-15; anim 0 1.5 f1; anim 2 1.5 f1; face 2; walk 4,10; face 0; anim 0 0.8; event 0; anim 0 0.75; event 2; anim 17 0.75 loop; event 3; anim 0 0.75 loop; value",
      "face 1; walk 40,-15; anim 0 1.5 f1; anim 2 1.5 f1; face 2; walk 4,10; face 0; anim 0 0.8; event 1; anim 0 0.75; event 2; anim 17 0.75 loop; event 3; anim 0 0.75 loop; value"}, 2, false, 0, 0},
    {"CCatCafe", kPickOneIn4, kPickNone, {"walk 17,-18; anim 9 0.5; event 0; wait 0.5; event 1; wait 0.25; event 2; outfit 16; value; anim 12 2; outfit 0; say 709 1; event 3; anim 9 0.25; event 4; anim 9 0.5; event 5; anim 9 0.5",
      "walk 17,-18; anim 9 0.5; event 0; wait 0.5; event 1; wait 0.25; event 2; outfit 16; value; anim 12 2; outfit 0; event 3; anim 9 0.25; event 4; anim 9 0.5; event 5"}, 2, false, 0, 0},
    {"CCheeseShop", kPickParity, kPickParity, {"walk 40,4; anim 0 0.5; say 806 1.25; anim 0 1.5; event 0; anim 0 0.5; event 1; anim 0 0.5; value; anim 2 1; event 4; anim 0 0.5",
      "walk 40,4; anim 0 0.5; say 806 1.25; anim 0 1.5; event 0; anim 0 0.5; event 1; anim 0 0.5; value; anim 2 1; event 4; say 807 1; anim 0 1",
      "walk 40,4; anim 0 0.5; say 805 1.25; anim 0 1.5; event 2; anim 0 0.5; event 3; anim 0 0.5; value; anim 2 1; event 4; anim 0 0.5",
      "walk 40,4; anim 0 0.5; say 805 1.25; anim 0 1.5; event 2; anim 0 0.5; event 3; anim 0 0.5; value; anim 2 1; event 4; say 807 1; anim 0 1"}, 4, false, 0, 0},
    {"CCrepeShop", kPickParity, kPickOneIn4, {"walk 38,-12; anim 9 0.5; event 0; wait 0.5; event 2; wait 0.25; event 3; value; outfit 12; anim 12 0.75; outfit 0; variant 2; anim 14 2 loop; variant 0; say 701 1; anim 9 0.75; anim 9 0.5",
      "walk 38,-12; anim 9 0.5; event 0; wait 0.5; event 2; wait 0.25; event 3; value; outfit 12; anim 12 0.75; outfit 0; variant 2; anim 14 2 loop; variant 0; anim 9 0.75",
      "walk 38,-12; anim 9 0.5; event 1; wait 0.5; event 2; wait 0.25; event 3; value; outfit 12; anim 12 0.75; outfit 0; variant 2; anim 14 2 loop; variant 0; say 701 1; anim 9 0.75; anim 9 0.5",
      "walk 38,-12; anim 9 0.5; event 1; wait 0.5; event 2; wait 0.25; event 3; value; outfit 12; anim 12 0.75; outfit 0; variant 2; anim 14 2 loop; variant 0; anim 9 0.75"}, 4, false, 0, 0},
    {"CPolice", kPickNone, kPickNone, {"walk 6,-12; anim 9 0.5; event 0; wait 0.5; event 1; wait 1; anim 26 0.5 loop; event 2; anim 9 0.5; value"}, 1, false, 0, 0},
    {"CLaundryShop", kPickParity, kPickNone, {"walk 38,3; anim 0 0.5; event 0; anim 0 0.5; event 1; anim 0 0.5; value; anim 2 1; event 2; anim 0 0.5",
      "walk 38,3; anim 0 0.5; event 0; anim 0 0.5; event 1; anim 0 0.5; value; anim 2 1; event 2; say 720 1; anim 0 1"}, 2, false, 0, 0},
    {"CCalligraphyShop", kPickNone, kPickNone, {"walk 32,-2; anim 0 0.5; anim 0 0.2; event 0; anim 0 0.5; event 1; anim 2 1; event 2; anim 0 0.5; value"}, 1, false, 0, 0},
    {"CTaiyakiShop", kPickNone, kPickNone, {"walk 50,-10; anim 0 1; face 2; walk 5,20; face 0; anim 0 0.8; event 0; anim 0 0.5; event 1; anim 17 0.5 loop; event 2; anim 0 0.5 loop; value"}, 1, false, 0, 0},
    {"CIndianShop", kPickOneIn4, kPickNone, {"walk 40,-10; anim 9 0.5; event 0; wait 0.5; event 1; wait 0.25; value; outfit 12; anim 12 0.75; outfit 0; variant 2; anim 14 1 loop; event 2; anim 14 1 loop; variant 0; say 701 1; anim 9 0.25; event 3; anim 9 0.5; event 4; anim 9 0.5",
      "walk 40,-10; anim 9 0.5; event 0; wait 0.5; event 1; wait 0.25; value; outfit 12; anim 12 0.75; outfit 0; variant 2; anim 14 1 loop; event 2; anim 14 1 loop; variant 0; anim 9 0.25; event 3; anim 9 0.5; event 4"}, 2, false, 0, 0},
    {"CClinic", kPickNone, kPickNone, {"walk 6,-4; anim 9 0.5; event 0; wait 0.5; event 1; wait 1; anim 26 0.5 loop; event 2; anim 9 0.5; value"}, 1, false, 0, 0},
    {"CJewelleryShop", kPickNone, kPickNone, {"walk 0,10; own 0 0.25 f1; event 0; wait 0.5; own 2 0.5 f1; event 1; wait 1; value"}, 1, false, 0, 0},
    {"CIceCreamShop", kPickNone, kPickNone, {"walk 50,-10; anim 0 1; face 2; walk 5,20; face 0; anim 0 0.8; event 0; anim 0 0.5; event 1; anim 17 0.5 loop; event 2; anim 0 0.5 loop; value"}, 1, false, 0, 0},
    {"CCarExhibit", kPickNone, kPickNone, {"walk -15,-6; event 0; anim 0 3.5 f1; value"}, 1, false, 0, 0},
    {"CCafe01", kPickOneIn4, kPickNone, {"walk 30,-22; anim 9 0.5; event 0; wait 0.5; event 1; wait 0.25; event 2; outfit 1; value; anim 12 2; outfit 0; say 709 1; event 3; anim 9 0.25; event 4; anim 9 0.5; event 5; anim 9 0.5",
      "walk 30,-22; anim 9 0.5; event 0; wait 0.5; event 1; wait 0.25; event 2; outfit 1; value; anim 12 2; outfit 0; event 3; anim 9 0.25; event 4; anim 9 0.5; event 5"}, 2, false, 0, 0},
    {"CMoonCakeShop", kPickNone, kPickNone, {"walk 20,-36; anim 0 0.75; face 3; walk 50,-10; face 2; walk 5,20; face 0; anim 0 0.2; event 0; anim 0 0.5; event 1; anim 0 0.2; anim 2 0.75; event 2; value; anim 0 0.5"}, 1, false, 0, 0},
    {"CFlowerShop", kPickNone, kPickNone, {"walk 0,26; anim 0 0.75; face 1; walk 34,-2; anim 0 0.5; say 462 1; anim 0 1.5; event 0; anim 0 0.25; anim 2 0.75; event 1; anim 0 0.5; say 461 1; value; anim 0 1"}, 1, false, 0, 0},
    {"CSummerShop", kPickNone, kPickNone, {"walk 20,-36; anim 0 0.75; face 1; walk 50,-10; anim 0 0.5 f1; anim 2 1.5 f1; face 2; walk 5,20; face 0; anim 0 0.2; anim 2 1; value; event 0; anim 0 0.5; event 1; anim 0 0.5"}, 1, false, 0, 0},
    {"CWineShop", kPickParity, kPickParity, {"walk 40,4; anim 0 0.5; say 818 1.25; anim 0 1.5; event 0; anim 0 0.5; event 1; anim 0 0.5; value; anim 2 1; event 4; anim 0 0.5",
      "walk 40,4; anim 0 0.5; say 818 1.25; anim 0 1.5; event 0; anim 0 0.5; event 1; anim 0 0.5; value; anim 2 1; event 4; say 807 1; anim 0 1",
      "walk 40,4; anim 0 0.5; say 819 1.25; anim 0 1.5; event 2; anim 0 0.5; event 3; anim 0 0.5; value; anim 2 1; event 4; anim 0 0.5",
      "walk 40,4; anim 0 0.5; say 819 1.25; anim 0 1.5; event 2; anim 0 0.5; event 3; anim 0 0.5; value; anim 2 1; event 4; say 807 1; anim 0 1"}, 4, false, 0, 0},
    {"CSushiShop01", kPickParity, kPickOneIn4, {"walk 38,-12; anim 9 0.5; event 0; wait 0.5; event 2; wait 0.25; event 3; value; outfit 10; anim 12 0.75; outfit 0; event 4; variant 2; anim 14 2 loop; variant 0; say 701 1; anim 9 0.25; event 5; anim 9 0.5; event 6; anim 9 0.5",
      "walk 38,-12; anim 9 0.5; event 0; wait 0.5; event 2; wait 0.25; event 3; value; outfit 10; anim 12 0.75; outfit 0; event 4; variant 2; anim 14 2 loop; variant 0; anim 9 0.25; event 5; anim 9 0.5; event 6",
      "walk 38,-12; anim 9 0.5; event 1; wait 0.5; event 2; wait 0.25; event 3; value; outfit 10; anim 12 0.75; outfit 0; event 4; variant 2; anim 14 2 loop; variant 0; say 701 1; anim 9 0.25; event 5; anim 9 0.5; event 6; anim 9 0.5",
      "walk 38,-12; anim 9 0.5; event 1; wait 0.5; event 2; wait 0.25; event 3; value; outfit 10; anim 12 0.75; outfit 0; event 4; variant 2; anim 14 2 loop; variant 0; anim 9 0.25; event 5; anim 9 0.5; event 6"}, 4, false, 0, 0},
    {"CSpagettiShop", kPickThird, kPickOneIn4, {"walk 38,-12; anim 9 0.5; event 0; wait 0.5; event 3; wait 0.25; value; anim 12 0.75; variant 2; anim 14 2 loop; variant 0; say 701 1; anim 9 0.25; event 4; anim 9 0.5; event 5; anim 9 0.5",
      "walk 38,-12; anim 9 0.5; event 0; wait 0.5; event 3; wait 0.25; value; anim 12 0.75; variant 2; anim 14 2 loop; variant 0; anim 9 0.25; event 4; anim 9 0.5; event 5",
      "walk 38,-12; anim 9 0.5; event 1; wait 0.5; event 3; wait 0.25; value; anim 12 0.75; variant 2; anim 14 2 loop; variant 0; say 701 1; anim 9 0.25; event 4; anim 9 0.5; event 5; anim 9 0.5",
      "walk 38,-12; anim 9 0.5; event 1; wait 0.5; event 3; wait 0.25; value; anim 12 0.75; variant 2; anim 14 2 loop; variant 0; anim 9 0.25; event 4; anim 9 0.5; event 5",
      "walk 38,-12; anim 9 0.5; event 2; wait 0.5; event 3; wait 0.25; value; anim 12 0.75; variant 2; anim 14 2 loop; variant 0; say 701 1; anim 9 0.25; event 4; anim 9 0.5; event 5; anim 9 0.5",
      "walk 38,-12; anim 9 0.5; event 2; wait 0.5; event 3; wait 0.25; value; anim 12 0.75; variant 2; anim 14 2 loop; variant 0; anim 9 0.25; event 4; anim 9 0.5; event 5"}, 6, false, 0, 0},
    {"CMovieTheatre01", kPickParity, kPickOneIn4, {"walk 22,-5; anim 9 0.5; wait 1; event 1; wait 2; event 2; say 703 1; wait 2; event 3; wait 2; event 4; say 704 1; value",
      "walk 22,-5; anim 9 0.5; wait 1; event 1; wait 2; event 2; say 703 1; wait 2; event 3; wait 2; event 4; value",
      "walk 22,-5; anim 9 0.5; wait 1; event 1; wait 2; event 2; wait 2; event 3; wait 2; event 4; say 704 1; value",
      "walk 22,-5; anim 9 0.5; wait 1; event 1; wait 2; event 2; wait 2; event 3; wait 2; event 4; value"}, 4, false, 0, 0},
    {"CTeppanyakiShop", kPickOneIn4, kPickNone, {"walk 38,-12; anim 9 0.5; event 0; wait 1.5; event 1; wait 0.25; outfit 12; anim 12 0.75; outfit 0; variant 2; anim 14 2 loop; variant 0; value; say 701 1; anim 9 0.75; event 2",
      "walk 38,-12; anim 9 0.5; event 0; wait 1.5; event 1; wait 0.25; outfit 12; anim 12 0.75; outfit 0; variant 2; anim 14 2 loop; variant 0; value; anim 9 0.75; event 2"}, 2, false, 0, 0},
    {"CFastFoodShop", kPickParity, kPickNone, {"walk 32,3; face 0; anim 0 0.8; event 0; anim 0 0.75; event 2; anim 17 0.75 loop; event 3; anim 0 0.75 loop; value",
      "walk 32,3; face 0; anim 0 0.8; event 1; anim 0 0.75; event 2; anim 17 0.75 loop; event 3; anim 0 0.75 loop; value"}, 2, false, 0, 0},
    {"COwlCafe", kPickOneIn4, kPickNone, {"walk 24,-15; anim 9 0.5; event 0; wait 0.5; event 1; wait 0.25; event 2; outfit 18; value; anim 12 2; outfit 0; say 709 1; event 3; anim 9 0.25; event 4; anim 9 0.5; event 5; anim 9 0.5",
      "walk 24,-15; anim 9 0.5; event 0; wait 0.5; event 1; wait 0.25; event 2; outfit 18; value; anim 12 2; outfit 0; event 3; anim 9 0.25; event 4; anim 9 0.5; event 5"}, 2, false, 0, 0},
    {"CWaffleShop", kPickOneIn4, kPickNone, {"walk 40,-10; anim 9 0.5; event 0; wait 0.5; event 1; wait 0.25; value; outfit 12; anim 12 0.75; outfit 0; variant 2; anim 14 2 loop; variant 0; say 701 1; anim 9 0.25; event 2; anim 9 0.5; event 3; anim 9 0.5",
      "walk 40,-10; anim 9 0.5; event 0; wait 0.5; event 1; wait 0.25; value; outfit 12; anim 12 0.75; outfit 0; variant 2; anim 14 2 loop; variant 0; anim 9 0.25; event 2; anim 9 0.5; event 3"}, 2, false, 0, 0},
    {"CSoupShop", kPickParity, kPickOneIn4, {"walk 28,-20; anim 9 0.5; event 0; wait 0.5; event 2; wait 0.25; event 3; outfit 20; value; anim 12 2; outfit 0; say 701 1; event 4; anim 9 0.25; event 5; anim 9 0.5; event 6; anim 9 0.5",
      "walk 28,-20; anim 9 0.5; event 0; wait 0.5; event 2; wait 0.25; event 3; outfit 20; value; anim 12 2; outfit 0; event 4; anim 9 0.25; event 5; anim 9 0.5; event 6",
      "walk 28,-20; anim 9 0.5; event 1; wait 0.5; event 2; wait 0.25; event 3; outfit 21; value; anim 12 2; outfit 0; say 701 1; event 4; anim 9 0.25; event 5; anim 9 0.5; event 6; anim 9 0.5",
      "walk 28,-20; anim 9 0.5; event 1; wait 0.5; event 2; wait 0.25; event 3; outfit 21; value; anim 12 2; outfit 0; event 4; anim 9 0.25; event 5; anim 9 0.5; event 6"}, 4, true, 20, -16},
    {"CGiftShop01", kPickNone, kPickNone, {"walk -40,-6; anim 0 0.75; face 1; walk 50,-10; anim 0 0.5 f1; anim 2 1.5 f1; face 0; walk 25,-22; anim 0 0.2; anim 2 1; value; event 0; anim 0 0.5; event 1; anim 0 0.5"}, 1, false, 0, 0},
    {"CChampagneShop", kPickNone, kPickNone, {"walk -5,10; event 0; anim 0 0.5; event 1; anim 0 0.25; own 2 0.74; event 2; value; outfit 13; own 3 2; outfit 0; event 3; anim 0 0.25; event 4; anim 0 0.5; event 5"}, 1, false, 0, 0},
    {"CHairSalon", kPickNone, kPickNone, {"walk 28,-20; anim 9 0.25 f1; event 1; wait 2.5; event 0; value; wait 0.5"}, 1, false, 0, 0},
    {"CFishNChips", kPickOneIn4, kPickNone, {"walk 40,-10; anim 9 0.5; event 0; wait 0.5; event 1; wait 0.25; value; outfit 12; anim 12 0.75; outfit 0; variant 2; anim 14 2 loop; variant 0; say 701 1; anim 9 0.25; event 2; anim 9 0.5; event 3; anim 9 0.5",
      "walk 40,-10; anim 9 0.5; event 0; wait 0.5; event 1; wait 0.25; value; outfit 12; anim 12 0.75; outfit 0; variant 2; anim 14 2 loop; variant 0; anim 9 0.25; event 2; anim 9 0.5; event 3"}, 2, false, 0, 0},
    {"CFortuneTeller01", kPickNone, kPickNone, {"walk 42,-4; anim 0 0.5; event 0; wait 0.25; event 1; wait 2.25; event 2; wait 1; event 3; wait 1.5; value; anim 0 0.5"}, 1, false, 0, 0},
    {"CTBearShop", kPickParity, kPickNone, {"walk 50,-10; face 1; anim 0 1 f1; face 2; walk 5,20; face 0; anim 0 0.8; event 0; anim 0 0.5; event 2; anim 17 0.5 loop; event 3; anim 0 0.5 loop; value",
      "walk 50,-10; face 1; anim 0 1 f1; face 2; walk 5,20; face 0; anim 0 0.8; event 1; anim 0 0.5; event 2; anim 17 0.5 loop; event 3; anim 0 0.5 loop; value"}, 2, false, 0, 0},
    {"CPizzaHut", kPickOneIn4, kPickNone, {"walk 38,-12; anim 9 0.5; event 0; wait 0.5; event 1; wait 0.5; outfit 12; anim 12 0.75; outfit 0; variant 2; anim 14 2 loop; variant 0; value; event 2; wait 0.5; event 3; say 701 1; anim 9 0.25",
      "walk 38,-12; anim 9 0.5; event 0; wait 0.5; event 1; wait 0.5; outfit 12; anim 12 0.75; outfit 0; variant 2; anim 14 2 loop; variant 0; value; event 2; wait 0.5; event 3; anim 9 0.25"}, 2, false, 0, 0},
    {"CXmasCakeShop", kPickParity, kPickOneIn4, {"walk 28,-14; anim 9 0.5; event 0; wait 0.5; event 2; wait 0.25; value; anim 12 0.75; variant 2; anim 14 2 loop; variant 0; say 701 1; anim 9 0.25; event 3; anim 9 0.5; event 4; anim 9 0.5",
      "walk 28,-14; anim 9 0.5; event 0; wait 0.5; event 2; wait 0.25; value; anim 12 0.75; variant 2; anim 14 2 loop; variant 0; anim 9 0.25; event 3; anim 9 0.5; event 4",
      "walk 28,-14; anim 9 0.5; event 1; wait 0.5; event 2; wait 0.25; value; anim 12 0.75; variant 2; anim 14 2 loop; variant 0; say 701 1; anim 9 0.25; event 3; anim 9 0.5; event 4; anim 9 0.5",
      "walk 28,-14; anim 9 0.5; event 1; wait 0.5; event 2; wait 0.25; value; anim 12 0.75; variant 2; anim 14 2 loop; variant 0; anim 9 0.25; event 3; anim 9 0.5; event 4"}, 4, false, 0, 0},
    {"CPokerTable", kPickNone, kPickNone, {"walk 42,-4; anim 9 0.5; event 0; wait 0.25; event 1; wait 1.5; event 2; anim 26 0.25 loop; anim 9 1 loop; event 3; value; anim 0 0.5"}, 1, false, 0, 0},
    {"CTikiBar01", kPickThird, kPickParity, {"walk 26,-22; anim 9 1; event 0; anim 9 0.5; event 10; anim 9 0.5; event 20; outfit 7; anim 12 2; outfit 0; value; event 30; anim 9 0.25; event 40; anim 9 0.5; event 20",
      "walk 26,-22; anim 9 1; event 0; anim 9 0.5; event 10; anim 9 0.5; event 20; outfit 7; anim 12 2; outfit 0; value; event 30; anim 9 0.25; event 40; anim 9 0.5; event 20; say 718 1",
      "walk 26,-22; anim 9 1; event 1; anim 9 0.5; event 10; anim 9 0.5; event 20; outfit 8; anim 12 2; outfit 0; value; event 31; anim 9 0.25; event 40; anim 9 0.5; event 20",
      "walk 26,-22; anim 9 1; event 1; anim 9 0.5; event 10; anim 9 0.5; event 20; outfit 8; anim 12 2; outfit 0; value; event 31; anim 9 0.25; event 40; anim 9 0.5; event 20; say 718 1",
      "walk 26,-22; anim 9 1; event 2; anim 9 0.5; event 10; anim 9 0.5; event 20; outfit 9; anim 12 2; outfit 0; value; event 32; anim 9 0.25; event 40; anim 9 0.5; event 20",
      "walk 26,-22; anim 9 1; event 2; anim 9 0.5; event 10; anim 9 0.5; event 20; outfit 9; anim 12 2; outfit 0; value; event 32; anim 9 0.25; event 40; anim 9 0.5; event 20; say 718 1"}, 6, false, 0, 0},
    {"CDogCafe", kPickOneIn4, kPickNone, {"walk 17,-18; anim 9 0.5; event 0; wait 0.5; event 1; wait 0.25; event 2; outfit 17; value; anim 12 2; outfit 0; say 709 1; event 3; anim 9 0.25; event 4; anim 9 0.5; event 5; anim 9 0.5",
      "walk 17,-18; anim 9 0.5; event 0; wait 0.5; event 1; wait 0.25; event 2; outfit 17; value; anim 12 2; outfit 0; event 3; anim 9 0.25; event 4; anim 9 0.5; event 5"}, 2, false, 0, 0},
    {"CKonbiniShop", kPickNone, kPickNone, {"walk 20,-16; anim 0 0.75 f1; anim 2 1.5 f1; face 2; walk 5,10; face 1; anim 0 0.2; anim 2 1; value; event 0; anim 0 0.5; event 1; anim 0 0.5"}, 1, false, 0, 0},
};
// clang-format on

constexpr SShopOwnReaction kOwnReactions[] = {
    {"CRomanticShop",
     "0: say 707, show 2, show 3, show 4, show 5 / 1: hide 2 / 2: hide 4, hide 5 / 3: show 4, show 5 / 4: show 2 / "
     "5: hide 2, hide 3, hide 4, hide 5"},
    {"CSpaceRestaurant",
     "0: pick 3 17161 -15 -105 17162 -15 -105, say 707, show 2, show 3 / 1: hide 2 / 2: show 2 / 3: hide 2, hide 3"},
    {"CCheeseShop",
     "0: say 707, show 2, show 3 / 1: hide 2, show 3 / 2: say 707, show 2, show 4 / 3: hide 2, show 4 / "
     "4: hide 2, hide 3, hide 4"},
    {"CCrepeShop",
     "0: set 3 16821 0 -88, say 707, show 2 / 1: set 3 16822 0 -88, say 707, show 2 / 2: hide 2 / 3: hide 3"},
    {"CPolice", "0: pick 3 17023 -28 -94 17024 -24 -90, show 2 / 1: hide 2 / 2: hide 3"},
    {"CLaundryShop", "0: say 719, show 2, show 3 / 1: hide 2, show 3 / 2: hide 2, hide 3"},
    {"CTaiyakiShop", "0: say 707, free, show 2, show 3 / 1: hide 2 / 2: hide 3, hide 2"},
    {"CIndianShop",
     "0: set 3 16852 0 -105, say 707, show 2, show 3 / 1: hide 2 / 2: set 3 16853 1 -89 / 3: show 2 / "
     "4: hide 2, hide 3"},
    {"CClinic", "0: show 2, show 3 / 1: hide 2 / 2: hide 3"},
    {"CJewelleryShop", "0: pick 3 16919 6 -106 16920 6 -106, say 707, show 2, show 3 / 1: hide 2, hide 3"},
    {"CIceCreamShop", "0: say 707, free, show 2, show 3 / 1: hide 2 / 2: hide 3, hide 2"},
    {"CCarExhibit",
     "0: say 769 / 1: say 769 / 2: say 769 / 3: say 769 / 4: say 769 / 5: say 769 / 6: say 769 / 7: say 769"},
    {"CMeatShop", "0: pick 3 17032 -20 -80 17031 -20 -88, say 707, show 2, show 3 / 1: hide 2, hide 3"},
    {"CFlowerShop",
     "0: say 460, show 2, show 3 / 1: hide 2, hide 3 / 2: hide 2, hide 3 / 3: hide 2, hide 3 / 4: hide 2, hide 3 / "
     "5: hide 2, hide 3 / 6: hide 2, hide 3 / 7: hide 2, hide 3"},
    {"CWineShop",
     "0: say 707, show 2, show 3 / 1: hide 2, show 3 / 2: say 707, show 2, show 4 / 3: hide 2, show 4 / "
     "4: hide 2, hide 3, hide 4"},
    {"CSushiShop01",
     "0: set 3 16789 0 -90, say 707, show 2 / 1: set 3 16790 0 -90, say 707, show 2 / 2: hide 2 / 3: hide 3 / "
     "4: set 3 16791 0 -86 / 5: show 2 / 6: hide 2, hide 3"},
    {"CSpagettiShop",
     "0: set 3 16859 0 -90, say 707, show 2 / 1: set 3 16860 0 -90, say 707, show 2 / "
     "2: set 3 16861 0 -90, say 707, show 2 / 3: hide 2 / 4: show 2 / 5: hide 2, hide 3"},
    {"CChocolateShop", "0: pick 3 16892 -36 -83 16893 -36 -83, say 707, show 2, show 3 / 1: hide 2, hide 3"},
    {"CCakeShop01", "0: say 707, show 2, show 3 / 1: hide 2, hide 3"},
    // The product stands further left when the guest brings a companion.
    {"CSoupShop",
     "0: setc 3 17262 4 -100 -14 -90, say 707, show 2, show 3 / 1: setc 3 17263 4 -100 -14 -90, say 707, show 2, "
     "show 3 / 2: hide 2 / 3: hide 3 / 4: show 3 / 5: show 2 / 6: hide 2, hide 3"},
    {"CXmasCakeShop",
     "0: set 3 17271 -10 -106, say 707, show 2 / 1: set 3 17272 -10 -106, say 707, show 2 / 2: hide 2 / 3: show 2 / "
     "4: hide 2, hide 3"},
    {"CPokerTable", "0: set 3 16926 8 -94, show 2 / 1: hide 2 / 2: set 3 16927 8 -94, hide 2 / 3: hide 2, hide 3"},
    // Events 10 and above come from the guest's own poses and change nothing here.
    {"CTikiBar01", "0: say 707, show 2, show 3 / 1: say 707, show 2, show 4 / 2: say 707, show 2, show 5"},
    {"CDessertShop", "0: say 707, show 2, show 3 / 1: hide 2, hide 3"},
};

}  // namespace

// Returns the row of a shop type, or nullptr for a type without one. The pointer leads into the
// constant table, stays valid for the whole run and must not be freed. In a row, the number behind
// the list of parts and the one behind the list of products give the entries used: CTieShop has
// three parts and two products. Adding an entry without raising its number leaves the two out of
// step.
const SShopRow* FindShopRow(int32_t type) {
    // The rows are not sorted by type (350, 219, 291 and so on), so the search has to run from the
    // front and cannot be cut short at a larger type. New rows may stand anywhere.
    for (const SShopRow& row : kShopRows) {
        // Each type occurs once; with a duplicate, the earlier row would win and the later one
        // would never be found. The script kind in a row goes with the number of coordinate pairs
        // behind it: kShopScriptB has one, kShopScriptA, kShopScriptC and kShopScriptG have two,
        // kShopScriptA3 has three, and kShopScriptOwn has none because its walks stand in the
        // script text. Changing the kind of a row therefore means changing its pairs too.
        if (row.type == type) return &row;
    }
    // The normal answer for buildings that are no catalogue shop, such as the guest room types 0
    // and 91 to 94, so a caller has to test the result before using it.
    return nullptr;
}

// Gives the whole table for callers that walk through all shops. The rows come in table order,
// which follows neither type nor name, so a position in it is no lasting key: a row inserted
// further up moves all those after it. Use the type to remember a shop.
const SShopRow* GetShopRows(uint32_t* count) {
    // The count comes from the array itself and follows when a row is added. Passing null is
    // allowed, but the caller then has no bound for the pointer it gets.
    if (count) *count = static_cast<uint32_t>(std::size(kShopRows));
    // Points to the first row of the constant table, not to a copy. Pointers from FindShopRow lead
    // into the same array, so the two can be compared or subtracted to get a row's position.
    return kShopRows;
}

// Finds the script of a shop by the name in its row. Each row marked kShopScriptOwn has an entry
// with exactly that name; shops with a shared script kind have none and get nullptr. The name must
// not be null, because it goes straight into strcmp. A shop moved from a shared kind to its own
// script needs both the new mark in its row and a new entry here.
const SShopOwnScript* FindShopOwnScript(const char* name) {
    // What the entries have in common matters when one is added. Each variant contains exactly one
    // value step. Where outfit or variant is set to another number, a later step sets it back to
    // 0, so the guest does not leave in the changed look. In shops with kPickOneIn4 the variants
    // of choice 0 carry one say step more than those of choice 1, for example say 701 in
    // CCrepeShop, and the strings have to keep that order.
    for (const SShopOwnScript& s : kOwnScripts) {
        // Compares the full name. A comparison of beginnings would go wrong here: CSummerShop is
        // the start of CSummerShop02, which stands earlier in the table and would be returned for
        // both. Case and spelling count as well, so a name like CSpagettiShop has to be written
        // the same way in all three tables.
        if (std::strcmp(s.name, name) == 0) return &s;
    }
    // Reached for shops with a shared script kind, such as CTieShop with kShopScriptA, and for a
    // name that differs in a single letter. Nothing else tells these two cases apart, so a renamed
    // shop has to be renamed in its row and here at once.
    return nullptr;
}

// Finds what a shop does on the events of a visit. The text is a list split by slashes; each piece
// begins with the event number and a colon, followed by actions split by commas. Part numbers
// count from 1 in the parts list of the shop's row: in CCrepeShop part 3 is the third entry, 16821
// at (0, -88), which event 0 sets again and event 1 replaces with 16822 at the same place.
const SShopOwnReaction* FindShopOwnReaction(const char* name) {
    // The event numbers have to match those fired by the shop's script. In CCheeseShop the first
    // pick decides between events 0 and 1, which work with part 3, and events 2 and 3, which work
    // with part 4; event 4 ends all four variants and so hides both. CMeatShop, CChocolateShop,
    // CCakeShop01 and CDessertShop have an entry here but none among the scripts, because they
    // share kShopScriptG and its two coordinate pairs.
    for (const SShopOwnReaction& r : kOwnReactions) {
        // The entry found holds the events of a whole visit, and parts shown by one event stay
        // until another hides them. In CRomanticShop event 0 shows parts 2 to 5, event 1 hides 2,
        // event 2 hides 4 and 5 while the guest plays animation 12, event 3 shows 4 and 5 again,
        // event 4 shows 2, and event 5 hides all four. A changed script that ended before event 5
        // would leave parts standing in the shop.
        if (std::strcmp(r.name, name) == 0) return &r;
    }
    // Also the answer for four shops whose row says kShopReactOwn: CMovieTheatre01,
    // CTeppanyakiShop, CHairSalon and CFortuneTeller01. Their rows name a special kind of their
    // own instead, such as kShopMovieTheatre. The mark alone therefore does not promise an entry,
    // and the result has to be tested. CFlowerShop has both, a special kind and an entry.
    return nullptr;
}

// Tells how many outcomes a pick can have, which is the number of script variants it multiplies.
// For a shop with two picks the product is the count of strings it needs: CPolice 1 x 1 = 1,
// CCandyShop 2 x 1 = 2, CCheeseShop 2 x 2 = 4, CTikiBar01 3 x 2 = 6. A different answer for one
// pick would no longer fit the variant counts written in the script table.
uint32_t CountPickChoices(EShopPick pick) {
    switch (pick) {
        // Two outcomes. In CCandyShop they decide between event 0 and event 1; as the second pick
        // of CCheeseShop they decide whether the guest ends with say 807, which there belongs to
        // choice 1.
        case kPickParity:
        // Counts outcomes, not odds: the guest either says the extra line or does not, so two
        // strings are enough. Returning 4 here would ask for variants that the table does not
        // have, for instance eight in CCrepeShop where four are given.
        case kPickOneIn4:
            return 2;
        // Used as the first pick by CSpagettiShop, where events 0, 1 and 2 set a different picture
        // on part 3, and by CTikiBar01, where the same events show part 3, 4 or 5 and the outfit
        // is 7, 8 or 9 to go with it.
        case kPickThird:
            return 3;
        // Leaves the switch for the return below. The switch has no default label, so a compiler
        // that checks switches over enums can point out a newly added pick that has no count yet.
        case kPickNone:
            break;
    }
    // One outcome, not zero: an unused pick must leave the product unchanged, as in CRomanticShop
    // with 2 x 1 = 2 strings. With 0 a shop without picks would end up with no variant at all,
    // although it has one string. A value outside the listed picks is treated the same way.
    return 1;
}
