/*
 * Turns a text script into a list of timed touches, resizes, typed text and editing keys, one per
 * line. Loading reads the whole file and hands it to the parser, which tries the text form, then
 * the key form, then the form with two numbers. The entries keep the order of the script, and
 * frame numbers are not checked against each other. A separate helper finds the device pixel for a
 * logical coordinate.
 */
#include "app/input_script.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "game/touch_dispatch.h"

namespace {
constexpr int64_t kMaxScriptFrame = int64_t{1} << 40;

bool ParsePhase(const std::string& name, int* phase) {
    // The position in this table becomes the phase number, so its order must match the
    // dispatcher's phase values.
    static const char* const kNames[] = {"began", "moved", "ended", "cancelled"};
    for (int i = 0; i < 4; ++i) {
        if (name == kNames[i]) {
            *phase = i;
            return true;
        }
    }
    if (name == "resize") {
        *phase = kScriptedResize;
        return true;
    }
    return false;
}

// "frame text STRING": one space after the keyword, the rest of the line (without a
// trailing carriage return) is the text, which must not be empty.
bool ParseTextLine(const std::string& line, SScriptedTouch* touch) {
    std::istringstream fields(line);
    std::string keyword;
    // Reading one character here takes just the single separating space, so "12 text  hi" with two
    // spaces yields " hi". Without that space the line is refused.
    if (!(fields >> touch->frame >> keyword) || keyword != "text" || touch->frame < 0 ||
        touch->frame > kMaxScriptFrame || fields.get() != ' ')
        return false;
    std::string text;
    std::getline(fields, text);
    if (!text.empty() && text.back() == '\r') text.pop_back();
    if (text.empty()) return false;
    touch->phase = kScriptedTextPhase;
    touch->x = touch->y = 0.0f;
    touch->text = text;
    return true;
}
// "frame key NAME": the editing keys a player uses to change what a field holds.
bool ParseKeyLine(const std::string& line, SScriptedTouch* touch) {
    static const struct {
        const char* name;
        ETextFieldKey key;
    } kKeys[] = {{"backspace", kTextKeyBackspace}, {"delete", kTextKeyDelete}, {"left", kTextKeyLeft},
                 {"right", kTextKeyRight},         {"home", kTextKeyHome},     {"end", kTextKeyEnd},
                 {"selectall", kTextKeySelectAll}};
    std::istringstream fields(line);
    std::string keyword, name, rest;
    // The attempt to read one more word must fail; anything after the key name makes the line
    // invalid.
    if (!(fields >> touch->frame >> keyword >> name) || keyword != "key" || (fields >> rest) || touch->frame < 0 ||
        touch->frame > kMaxScriptFrame)
        return false;
    for (const auto& k : kKeys) {
        if (name != k.name) continue;
        touch->phase = kScriptedKeyPhase;
        touch->x = touch->y = 0.0f;
        touch->key = k.key;
        return true;
    }
    return false;
}
}  // namespace

bool ParseInputScript(const std::string& text, std::vector<SScriptedTouch>* touches, std::string* error) {
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        // Blank lines and comments still advance the line number, so an error names the line as an
        // editor shows it.
        const size_t first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#') continue;
        std::istringstream fields(line);
        SScriptedTouch touch{};
        std::string phase;
        std::string rest;
        // A helper that fails may leave a frame number behind, which the general form below reads
        // again.
        if (ParseTextLine(line, &touch) || ParseKeyLine(line, &touch)) {
            touches->push_back(touch);
            continue;
        }
        if (!(fields >> touch.frame >> phase >> touch.x >> touch.y) || (fields >> rest) || touch.frame < 0 ||
            touch.frame > kMaxScriptFrame || !ParsePhase(phase, &touch.phase) || !std::isfinite(touch.x) ||
            !std::isfinite(touch.y) ||
            (touch.phase == kScriptedResize &&
             !(touch.x >= 1 && touch.y >= 1 && touch.x <= 16384 && touch.y <= 16384))) {
            *error = "line " + std::to_string(number) +
                     ": expected \"frame began|moved|ended|cancelled x y\" or \"frame resize width height\" or \"frame "
                     "text STRING\" or \"frame key NAME\"";
            // Entries from earlier lines are already in the list at this point, so a caller must
            // look at the result before using it.
            return false;
        }
        touches->push_back(touch);
    }
    return true;
}

bool LoadInputScript(const std::string& path, std::vector<SScriptedTouch>* touches, std::string* error) {
    // Binary mode keeps carriage returns, which the parser accepts at the end of a line.
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        *error = "cannot read " + path;
        return false;
    }
    std::ostringstream text;
    text << file.rdbuf();
    if (!ParseInputScript(text.str(), touches, error)) {
        *error = path + ": " + *error;
        return false;
    }
    return true;
}

int32_t LogicalToDevicePixel(float logical, float scale) {
    if (scale <= 0.0f) return 0;
    // The dispatcher truncates pixel x scale; step to the pixel that lands on the unit.
    const int32_t target = static_cast<int32_t>(logical);
    // Rounding up gives 334 for unit 100 at scale 0.3, and 334 x 0.3 truncates back to 100. The
    // two short loops correct float rounding. Above scale 1 some units have no pixel: unit 5 at
    // scale 2 ends on pixel 3, which lands on 6.
    int32_t pixel = static_cast<int32_t>(std::ceil(static_cast<float>(target) / scale));
    for (int i = 0; i < 4 && static_cast<int32_t>(static_cast<float>(pixel) * scale) > target; ++i) --pixel;
    for (int i = 0; i < 4 && static_cast<int32_t>(static_cast<float>(pixel) * scale) < target; ++i) ++pixel;
    return pixel;
}
