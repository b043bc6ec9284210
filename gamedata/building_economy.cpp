/*
 * Expands a few parameter families into the flat list of level rows. MakeBuildingLevelRows walks
 * the types twice: the first pass only counts shops and decorations, because a type's tier is its
 * place among its own kind; the second turns each type into a family, fixed or built from its
 * tier. AppendFamily then interpolates between the family's end values and rounds them to table
 * units. Nothing is kept between calls.
 */
#include "gamedata/building_economy.h"

#include <algorithm>
#include <cmath>

#include "gamedata/building_defs.h"

namespace {
// Families given outright.
constexpr SLevelFamily kBasicRoom = {400, 204800, 6, 960, 4, 38, 3, 12, 100, 1120, 0.025, 0.06, 0, 10};
constexpr SLevelFamily kBathroom = {600, 120000, 8, 720, 5, 40, 2, 10, 120, 1200, 0.02, 0.05, 0, 10};
constexpr SLevelFamily kDeluxeRoom = {60000, 6000000, 120, 1440, 30, 420, 14, 45, 400, 3000, 0.08, 0.24, 16, 10};
constexpr SLevelFamily kCombinedBathroom = {720000, 7200000, 600,  2400,  39,    800, 29,
                                            80,     555,     4000, 0.125, 0.375, 32,  10};

// Rows whose types never get built or serve through another type's rows.
bool HasNoRows(uint32_t type) {
    const SBuildingDef* def = GetBuildingDef(type);
    // Types 92 to 94 are placeable, yet they get no rows of their own because the level index
    // points them at the rows of 91.
    return !def || !def->placeable || (type >= 92 && type <= 94);
}

// Must name the same types as the fixed cases in MakeBuildingLevelRows: a type missing from those
// cases would take a tier it was not counted for and push the last tier above 1.
bool IsGivenOutright(uint32_t type) { return type == 0 || type == 1 || type == 2 || type == 91 || type == 130; }

// Shops and services, by tier t in [0, 1] (their place in the type order: later types are
// later in the game). Prices grow 100x over the levels; guest prices grow faster on higher
// tiers so dear shops still earn back their price inside the band.
SLevelFamily ShopFamily(double t) {
    SLevelFamily f{};
    f.price0 = 800.0 * std::pow(120.0, t);
    f.price9 = f.price0 * 100.0;
    f.minutes0 = 8.0 + 40.0 * t;
    f.minutes9 = 720.0 + 720.0 * t;
    f.guestPrice0 = 6.0 + 54.0 * t;
    f.guestPrice9 = f.guestPrice0 * (6.0 + 8.0 * t);
    f.appeal0 = 4.0 + 20.0 * t;
    f.appeal9 = f.appeal0 * 3.0;
    f.capacity0 = 150.0 + 400.0 * t;
    f.capacity9 = 800.0 + 7225.0 * t;  // the dearest shop holds 8025 coins at level 9
    f.income0 = 0.03 + 0.12 * t;
    f.income9 = f.income0 * 3.0;
    f.hotelLevel = 1 + static_cast<int32_t>(std::lround(44.0 * t));
    f.levels = kBuildingLevelCount;
    return f;
}

// Decorations have one row: a price, a short build and appeal; no guests, no income.
SLevelFamily DecorationFamily(double t) {
    SLevelFamily f{};
    f.price0 = f.price9 = 200.0 * std::pow(500.0, t);
    f.minutes0 = f.minutes9 = 1.0 + 29.0 * t;
    f.appeal0 = f.appeal9 = 1.0 + 29.0 * t;
    f.hotelLevel = static_cast<int32_t>(std::lround(45.0 * t));
    f.levels = 1;
    return f;
}

double Line(double a, double b, double f) { return a * (1.0 - f) + b * f; }
// Both ends must be above zero. For the basic room b / a is 512, so each of the nine steps doubles
// the price: 400, 800, 1600. The last level returns b itself, free of pow's rounding error.
double Curve(double a, double b, double f) { return f >= 1.0 ? b : a * std::pow(b / a, f); }

// Prices read as round numbers: tens below 1000, hundreds above.
uint32_t RoundPrice(double p) {
    // Rounds to the nearest step and never below one: 994 gives 990, 1050 gives 1100, and 3 gives
    // 10.
    const double step = p < 1000.0 ? 10.0 : 100.0;
    return static_cast<uint32_t>(std::max(step, std::round(p / step) * step));
}

uint16_t ToU16(double v) { return static_cast<uint16_t>(std::clamp(std::round(v), 0.0, 65535.0)); }

void AppendFamily(std::vector<SBuildingLevelRow>& rows, uint32_t type, const SLevelFamily& fam) {
    for (uint8_t level = 0; level < fam.levels; ++level) {
        // A one-row family would divide by zero here, so it takes its first value.
        const double f = fam.levels > 1 ? level / double(fam.levels - 1) : 0.0;
        SBuildingLevelRow r{};
        r.type = static_cast<int32_t>(type);
        r.level = level;
        r.price = RoundPrice(Curve(fam.price0, fam.price9, f));
        r.minutes = std::max<uint16_t>(1, ToU16(Curve(fam.minutes0, fam.minutes9, f)));
        r.guestPrice = ToU16(Line(fam.guestPrice0, fam.guestPrice9, f));
        r.appeal = ToU16(Line(fam.appeal0, fam.appeal9, f));
        r.coinCapacity = ToU16(Line(fam.capacity0, fam.capacity9, f));
        r.incomePerSecond = static_cast<float>(Line(fam.income0, fam.income9, f));
        r.hotelLevel = level == 0 ? fam.hotelLevel : 0;
        rows.push_back(r);
    }
}
}  // namespace

double PaybackSeconds(const SBuildingLevelRow& row) {
    // Level 0 of the basic room earns 0.025 + 4 / 60, about 0.092 a second, and pays back its 400
    // in about 73 minutes. Decorations earn nothing and give infinity.
    const double perSecond = row.incomePerSecond + row.guestPrice / kSecondsPerGuestVisit;
    return perSecond > 0.0 ? row.price / perSecond : INFINITY;
}

std::vector<SBuildingLevelRow> MakeBuildingLevelRows() {
    std::vector<uint32_t> shops, decorations;
    for (uint32_t t = 0; t < kBuildingTypeCount; ++t) {
        if (HasNoRows(t) || IsGivenOutright(t)) continue;
        (GetBuildingDef(t)->facility ? shops : decorations).push_back(t);
    }
    auto tier = [](size_t i, size_t n) { return n > 1 ? double(i) / double(n - 1) : 0.0; };

    std::vector<SBuildingLevelRow> rows;
    // Exact for the present lists: 149 facility types with ten rows and 263 decorations with one.
    rows.reserve(1753);
    size_t shop = 0, deco = 0;
    for (uint32_t t = 0; t < kBuildingTypeCount; ++t) {
        if (HasNoRows(t)) continue;
        switch (t) {
            case 0:
                AppendFamily(rows, t, kBasicRoom);
                break;
            case 1:
                AppendFamily(rows, t, kBathroom);
                break;
            case 2: {
                SLevelFamily f = kBathroom;
                f.hotelLevel = 3;
                AppendFamily(rows, t, f);
                break;
            }
            case 91:
                AppendFamily(rows, t, kDeluxeRoom);
                break;
            case 130:
                AppendFamily(rows, t, kCombinedBathroom);
                break;
            default:
                if (GetBuildingDef(t)->facility) {
                    // Advances in the same type order as the first pass, so the last shop gets
                    // tier 1.
                    AppendFamily(rows, t, ShopFamily(tier(shop++, shops.size())));
                } else {
                    AppendFamily(rows, t, DecorationFamily(tier(deco++, decorations.size())));
                }
        }
    }
    return rows;
}
