/*
 * Reads the sprite catalogue, a text file with one entry per line, into two tables: atlas rows and
 * packed rows. Sprite lines describe a range of ids, and "pack" lines spread packed ids over
 * images. Both find their rows through Row, and either kind may come first. After the last line,
 * atlas textures are filled in and both tables are checked for gaps. On failure the function
 * returns false with a message, and the output may be partly filled.
 */
#include "catalogue.h"

#include <fstream>
#include <sstream>

namespace art {
namespace {

// Accepts "7" as 7 to 7 and "5-9" as 5 to 9, and refuses "9-5". A leading minus leaves nothing
// before the dash, so stoi throws and the text is refused.
bool ParseRange(const std::string& text, int& first, int& last) {
    size_t dash = text.find('-');
    try {
        first = std::stoi(text.substr(0, dash));
        last = dash == std::string::npos ? first : std::stoi(text.substr(dash + 1));
    } catch (...) {
        return false;
    }
    return first <= last;
}

// Returns null for an id in neither table. The tables must already have their full size, as
// LoadCatalogue gives them before reading.
SpriteSpec* Row(Catalogue& c, int id) {
    if (id >= 0 && id < kAtlasRowCount) return &c.atlas[id];
    if (id >= kPackedBase && id < kPackedBase + kPackedRowCount) return &c.packed[id - kPackedBase];
    return nullptr;
}

}  // namespace

bool LoadCatalogue(const std::string& path, Catalogue& out, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot open " + path;
        return false;
    }
    out.atlas.assign(kAtlasRowCount, {});
    out.packed.assign(kPackedRowCount, {});

    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        std::string use;
        // The text after the semicolon is split off before comments are cut, so it may itself
        // contain a '#'.
        size_t semi = line.find(';');
        if (semi != std::string::npos) {
            use = line.substr(semi + 1);
            use.erase(0, use.find_first_not_of(' '));
            line.resize(semi);
        }
        size_t hash = line.find('#');
        if (hash != std::string::npos) line.resize(hash);
        std::istringstream words(line);
        std::string head;
        if (!(words >> head)) continue;
        auto fail = [&](const std::string& why) {
            error = path + ":" + std::to_string(lineNo) + ": " + why;
            return false;
        };

        if (head == "pack") {
            int first, last, image, count;
            if (!(words >> first >> last >> image >> count) || count <= 0 || first > last || image < 0 ||
                image + count > kPackedImageCount)
                return fail("bad pack line");
            int rows = last - first + 1;
            // The first images take the remainder: 10 rows over 3 images become 4, 3 and 3.
            int perImage = rows / count, extra = rows % count;
            int id = first;
            for (int i = 0; i < count; ++i) {
                int n = perImage + (i < extra ? 1 : 0);
                for (int k = 0; k < n; ++k, ++id) {
                    SpriteSpec* row = Row(out, id);
                    if (!row || id < kPackedBase) return fail("pack id outside the packed table");
                    row->texture = image + i;
                }
            }
            continue;
        }

        int first, last;
        SpriteSpec spec;
        std::string style;
        if (!ParseRange(head, first, last) || !(words >> style >> spec.width >> spec.height >> spec.insetLeft >>
                                                spec.insetRight >> spec.insetTop >> spec.insetBottom))
            return fail("expected: first[-last] style width height left right top bottom");
        if (spec.width <= 0 || spec.height <= 0 || spec.width > 1024 || spec.height > 1024) return fail("bad size");
        size_t colon = style.find(':');
        spec.style = style.substr(0, colon);
        if (colon != std::string::npos) spec.colour = style.substr(colon + 1);
        std::string pin;
        if (words >> pin) {
            if (pin[0] != '@' || sscanf(pin.c_str() + 1, "%d,%d", &spec.pinX, &spec.pinY) != 2)
                return fail("bad pin " + pin);
            spec.pinned = true;
        }
        spec.use = use;
        for (int id = first; id <= last; ++id) {
            SpriteSpec* row = Row(out, id);
            if (!row) return fail("id " + std::to_string(id) + " outside both tables");
            // The whole row is overwritten next, so a texture set by an earlier pack line is kept
            // aside and put back.
            int texture = row->texture;
            *row = spec;
            row->id = id;
            row->texture = texture;
        }
    }

    // Atlas ids run on from one atlas to the next, so the counts in kAtlasRows must add up to no
    // more than the table's size.
    int id = 0;
    for (int a = 0; a < kAtlasCount; ++a)
        for (int k = 0; k < kAtlasRows[a]; ++k, ++id) out.atlas[id].texture = a;
    for (int i = 0; i < kAtlasRowCount; ++i)
        if (out.atlas[i].id != i) {
            error = "sprite " + std::to_string(i) + " is not catalogued";
            return false;
        }
    // Packed rows need both a sprite line and a pack line; a texture still below zero means that
    // no pack line covered the id.
    for (int i = 0; i < kPackedRowCount; ++i)
        if (out.packed[i].id != kPackedBase + i || out.packed[i].texture < 0) {
            error = "sprite " + std::to_string(kPackedBase + i) + " is not catalogued or packed";
            return false;
        }
    return true;
}

}  // namespace art
