/*
 * Turns font names and characters into measured, antialiased glyph bitmaps. The backend resolves a
 * name to a file, pinned or matched by fontconfig, and opens it through a library object that it
 * shares with its faces. A request for a character sizes the primary face, takes the line box from
 * it, then loads the glyph from that face or from a cached fallback. Open FT_Face objects are
 * shared by file and hold one current size and one glyph slot, so requests set the size anew and
 * must not run at the same time.
 */
#include "platform/ft/freetype_font.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Pairs a requested font name with the fontconfig pattern to search for; a name without an entry
// is itself parsed as the pattern.
struct SFamilyMapping {
    const char* gameName;
    const char* pattern;  // fontconfig pattern of the stand-in
};
constexpr SFamilyMapping kFamilies[] = {
    {"MarkerFelt-Wide", "Comic Neue:weight=bold"},
    {"Verdana-Bold", "DejaVu Sans:weight=bold"},
};

// Key of the cache of open faces. A collection file holds several fonts, so the index counts as
// well as the path.
struct SFontFile {
    std::string path;
    int index = 0;
    bool operator<(const SFontFile& o) const { return path != o.path ? path < o.path : index < o.index; }
};

// fontconfig's best file for a pattern, optionally one that holds a character.
bool MatchFont(const char* patternText, uint32_t codePoint, SFontFile* out) {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(patternText));
    if (!pattern) return false;
    // Code point 0 means that no particular character is required.
    if (codePoint) {
        FcCharSet* set = FcCharSetCreate();
        FcCharSetAddChar(set, codePoint);
        FcPatternAddCharSet(pattern, FC_CHARSET, set);
        // The pattern holds its own reference to the set, so the local one can be dropped.
        FcCharSetDestroy(set);
    }
    // Fontconfig needs both substitutions done before FcFontMatch, or aliases such as sans-serif
    // and default values are missing from the match.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    bool found = false;
    if (match) {
        FcChar8* file = nullptr;
        int index = 0;
        FcCharSet* charset = nullptr;
        // FcFontMatch returns the nearest font even when it lacks the character, so coverage is
        // checked on the result itself.
        const bool covers = !codePoint || (FcPatternGetCharSet(match, FC_CHARSET, 0, &charset) == FcResultMatch &&
                                           FcCharSetHasChar(charset, codePoint));
        if (covers && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
            FcPatternGetInteger(match, FC_INDEX, 0, &index);
            // The file string belongs to the match and has to be copied before FcPatternDestroy.
            out->path = reinterpret_cast<const char*>(file);
            out->index = index;
            found = true;
        }
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return found;
}

// Owns the FreeType library and the faces opened through it. The backend and its faces hold it by
// shared_ptr, so an FT_Face stays valid as long as a CFreeTypeFace uses it, even after the backend
// is gone.
class CFreeTypeLibrary {
public:
    CFreeTypeLibrary() {
        if (FT_Init_FreeType(&mLibrary) != 0) mLibrary = nullptr;
    }
    ~CFreeTypeLibrary() {
        // Faces go before the library: FT_Done_FreeType destroys what still belongs to it, and the
        // pointers kept here would dangle. Null entries record files that failed to open.
        for (auto& [file, face] : mFaces)
            if (face) FT_Done_Face(face);
        if (mLibrary) FT_Done_FreeType(mLibrary);
        // fontconfig keeps its configuration and caches until told to let go; nothing
        // else in the game uses it.
        if (mFontconfig == 1) FcFini();
    }
    CFreeTypeLibrary(const CFreeTypeLibrary&) = delete;
    CFreeTypeLibrary& operator=(const CFreeTypeLibrary&) = delete;

    // fontconfig is started on first need: fonts pinned by file never load it.
    bool HasFontconfig() {
        // A failed start is stored as 0, so FcInit is tried once and not for every character.
        if (mFontconfig < 0) mFontconfig = FcInit() == FcTrue ? 1 : 0;
        return mFontconfig == 1;
    }

    // Faces stay open for the backend's lifetime; null when the file is no font.
    FT_Face Open(const SFontFile& file) {
        auto it = mFaces.find(file);
        if (it != mFaces.end()) return it->second;
        FT_Face face = nullptr;
        if (!mLibrary || FT_New_Face(mLibrary, file.path.c_str(), file.index, &face) != 0) face = nullptr;
        // Fonts made of fixed-size bitmaps are refused, because callers ask for arbitrary point
        // sizes.
        if (face && !FT_IS_SCALABLE(face)) {
            FT_Done_Face(face);
            face = nullptr;
        }
        // Failures are cached as null too, so a bad file is not opened again.
        mFaces[file] = face;
        return face;
    }

private:
    FT_Library mLibrary = nullptr;
    int mFontconfig = -1;  // -1 not started yet
    std::map<SFontFile, FT_Face> mFaces;
};

bool SetPixelSize(FT_Face face, float pointSize) {
    // One point is one pixel: 26.6 fixed point at 72 dots per inch.
    return FT_Set_Char_Size(face, 0, static_cast<FT_F26Dot6>(std::lround(pointSize * 64.0f)), 72, 72) == 0;
}

class CFreeTypeFace : public IFontFace {
public:
    CFreeTypeFace(std::shared_ptr<CFreeTypeLibrary> library, std::string name, FT_Face face)
        : mLibrary(std::move(library)), mName(std::move(name)), mFace(face) {}

    const std::string& GetPostScriptName() const override { return mName; }

    // The height is set before the glyph is loaded, so a character that fails to load measures 0
    // wide at full line height. Advances round up: 641 units, 10 pixels and 1/64, give 11.
    void MeasureCharacter(uint32_t codePoint, float pointSize, uint32_t* width, uint32_t* height) override {
        *width = *height = 0;
        int ascent = 0, lineHeight = 0;
        FT_Face face = FaceFor(codePoint, pointSize, &ascent, &lineHeight);
        if (!face) return;
        *height = static_cast<uint32_t>(lineHeight);
        if (FT_Load_Char(face, codePoint, FT_LOAD_DEFAULT) != 0) return;
        const FT_Pos advance = face->glyph->advance.x;
        *width = advance > 0 ? static_cast<uint32_t>((advance + 63) / 64) : 0;
    }

    bool RenderCharacter(uint32_t codePoint, float pointSize, uint8_t* dest, uint32_t rowBytes, uint32_t maxWidth,
                         uint32_t maxHeight) override {
        uint32_t width = 0, height = 0;
        // The measured box limits the drawing below, so ink that overhangs the advance or the line
        // is cut off.
        MeasureCharacter(codePoint, pointSize, &width, &height);
        int ascent = 0, lineHeight = 0;
        FT_Face face = FaceFor(codePoint, pointSize, &ascent, &lineHeight);
        if (!face || FT_Load_Char(face, codePoint, FT_LOAD_RENDER) != 0) return false;
        const FT_Bitmap& bitmap = face->glyph->bitmap;
        // Other pixel modes lay out their bytes differently; the copy below reads one coverage
        // byte per pixel.
        if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) return false;
        const int left = face->glyph->bitmap_left;
        // bitmap_top counts upwards from the baseline: with an ascent of 12 and a bitmap_top of 9,
        // the first bitmap row lands on row 3 of the box.
        const int top = ascent - face->glyph->bitmap_top;
        const int clipW = static_cast<int>(std::min(width, maxWidth));
        const int clipH = static_cast<int>(std::min(height, maxHeight));
        for (int row = 0; row < static_cast<int>(bitmap.rows); ++row) {
            const int y = top + row;
            if (y < 0 || y >= clipH) continue;
            const uint8_t* src = bitmap.buffer + static_cast<ptrdiff_t>(row) * bitmap.pitch;
            for (int column = 0; column < static_cast<int>(bitmap.width); ++column) {
                const int x = left + column;
                if (x < 0 || x >= clipW) continue;
                dest[static_cast<size_t>(y) * rowBytes + static_cast<size_t>(x)] = src[column];
            }
        }
        return true;
    }

private:
    // The face that draws the character, sized; ascent and line height always come from
    // the primary face so that every character of a size shares one line box.
    FT_Face FaceFor(uint32_t codePoint, float pointSize, int* ascent, int* lineHeight) {
        // Written as a negated test so that NaN is refused along with zero and negative sizes.
        if (!(pointSize > 0.0f) || !SetPixelSize(mFace, pointSize)) return nullptr;
        // The descender is negative, so subtracting it adds to the height: 704 and -192 give an
        // ascent of 11 and a line height of 14 pixels.
        const FT_Size_Metrics& metrics = mFace->size->metrics;
        *ascent = static_cast<int>((metrics.ascender + 63) / 64);
        *lineHeight = static_cast<int>((metrics.ascender - metrics.descender + 63) / 64);
        // Control characters stay with the primary face and start no fallback search; glyph index
        // 0 means the face lacks the character.
        if (codePoint < 0x20 || FT_Get_Char_Index(mFace, codePoint) != 0) return mFace;
        FT_Face fallback = FallbackFor(codePoint);
        if (!fallback || !SetPixelSize(fallback, pointSize)) return mFace;  // the face's missing-glyph box
        return fallback;
    }

    // Looks a character up once and remembers the answer, null included, because a fontconfig
    // match is slow.
    FT_Face FallbackFor(uint32_t codePoint) {
        auto it = mFallbacks.find(codePoint);
        if (it != mFallbacks.end()) return it->second;
        // A condensed face first: Cyrillic and Greek in the wide bold sans run far past the
        // captions sized for the game's own font; scripts without one take the plain bold.
        FT_Face face = nullptr;
        for (const char* pattern : {"sans-serif:weight=bold:width=condensed", "sans-serif:weight=bold"}) {
            SFontFile file;
            if (!mLibrary->HasFontconfig() || !MatchFont(pattern, codePoint, &file)) continue;
            face = mLibrary->Open(file);
            // The face's own character map decides, since the glyph is loaded through it and not
            // through fontconfig's coverage list.
            if (face && FT_Get_Char_Index(face, codePoint) == 0) face = nullptr;
            if (face) break;
        }
        mFallbacks[codePoint] = face;
        return face;
    }

    std::shared_ptr<CFreeTypeLibrary> mLibrary;
    std::string mName;
    // Owned by mLibrary and possibly shared with other faces, so its size may have changed since
    // the last call.
    FT_Face mFace;
    std::map<uint32_t, FT_Face> mFallbacks;  // per character; null: none has it
};

class CFreeTypeBackend : public IFontBackend {
public:
    explicit CFreeTypeBackend(std::map<std::string, std::string> fontFiles)
        : mLibrary(std::make_shared<CFreeTypeLibrary>()), mFontFiles(std::move(fontFiles)) {}

    // A pinned name goes straight to its file without fontconfig. The point size is ignored,
    // because faces are sized on each request.
    std::unique_ptr<IFontFace> CreateFace(const std::string& name, float) override {
        SFontFile file;
        auto pinned = mFontFiles.find(name);
        if (pinned != mFontFiles.end()) {
            file.path = pinned->second;
        } else {
            std::string pattern = name;
            for (const SFamilyMapping& m : kFamilies)
                if (name == m.gameName) pattern = m.pattern;
            if (!mLibrary->HasFontconfig() || !MatchFont(pattern.c_str(), 0, &file)) return nullptr;
        }
        FT_Face face = mLibrary->Open(file);
        if (!face) return nullptr;
        return std::make_unique<CFreeTypeFace>(mLibrary, name, face);
    }

private:
    std::shared_ptr<CFreeTypeLibrary> mLibrary;
    std::map<std::string, std::string> mFontFiles;
};

}  // namespace

// No font is opened here. If FreeType fails to start, a backend is still returned and its
// CreateFace gives null.
std::unique_ptr<IFontBackend> CreateFreeTypeFontBackend(std::map<std::string, std::string> fontFiles) {
    return std::make_unique<CFreeTypeBackend>(std::move(fontFiles));
}
