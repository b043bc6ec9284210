/*
 * Keeps the state of a single-line text field: its text, caret, selection and input-method
 * composition. Showing the field starts editing; keys, typed text and pointer events then change
 * one shared state, with text edits passing through one replace routine that applies the length
 * limit. The drawing side reads the view and hands back the character positions used to place the
 * caret from a pointer. Ending the edit broadcasts a message, while hiding the field does not. The
 * platform input object is optional, and its absence is tested before each use.
 */
#include "engine/text_field.h"

#include <algorithm>
#include <cmath>

#include "engine/event_manager.h"
#include "platform/textfield.h"

namespace {

// The caret and anchor in the view are byte offsets into the UTF-8 text, kept on character
// boundaries; the selection lies between them, and they are equal when there is none.
struct STextFieldState {
    bool created = false;
    bool editing = false;
    bool dragging = false;
    int32_t byteLimit = 0;
    STextFieldView view{};
    std::vector<float> stops;  // x of each character boundary, as last drawn
};
STextFieldState gField;
ITextInput* gInput = nullptr;

// UTF-8 continuation bytes have the form 10xxxxxx; stepping over them keeps offsets on whole
// characters.
bool IsContinuation(char c) { return (static_cast<uint8_t>(c) & 0xC0) == 0x80; }

// UTF-16 units of valid UTF-8: one per character, two for characters beyond U+FFFF.
size_t Utf16Units(const std::string& utf8) {
    size_t units = 0;
    for (size_t i = 0; i < utf8.size();) {
        const uint8_t lead = static_cast<uint8_t>(utf8[i]);
        size_t n = 1;
        if (lead >= 0xF0)
            n = 4;
        else if (lead >= 0xE0)
            n = 3;
        else if (lead >= 0xC0)
            n = 2;
        // A four-byte character needs a surrogate pair in UTF-16, hence two units.
        units += n == 4 ? 2 : 1;
        i += n;
    }
    return units;
}

std::string WithoutControlCharacters(const std::string& utf8) {
    std::string clean;
    clean.reserve(utf8.size());
    // Bytes of multi-byte characters are 0x80 or above, so filtering byte by byte cannot split
    // one. Line breaks and tabs go too: "a", newline, "b" becomes "ab".
    for (unsigned char c : utf8)
        if (c >= 0x20 && c != 0x7F) clean.push_back(static_cast<char>(c));
    return clean;
}

size_t NextCharacter(const std::string& text, size_t at) {
    if (at >= text.size()) return text.size();
    ++at;
    while (at < text.size() && IsContinuation(text[at])) ++at;
    return at;
}

size_t PreviousCharacter(const std::string& text, size_t at) {
    if (at == 0) return 0;
    --at;
    while (at > 0 && IsContinuation(text[at])) --at;
    return at;
}

// Words are runs of anything but spaces and the marks between the parts of a name or
// an address, so that a word step stops at "@" and ".".
bool IsWordCharacter(const std::string& text, size_t at) {
    const unsigned char c = static_cast<unsigned char>(text[at]);
    // Every character outside ASCII counts as part of a word. The offset must be below the text
    // size.
    if (c >= 0x80) return true;
    return c != ' ' && c != '@' && c != '.' && c != '-' && c != '_' && c != ',' && c != '+';
}

// Skips separators first, then the word: in "ann.lee" a step from 3 passes the dot and stops at 7.
size_t NextWordEnd(const std::string& text, size_t at) {
    while (at < text.size() && !IsWordCharacter(text, at)) at = NextCharacter(text, at);
    while (at < text.size() && IsWordCharacter(text, at)) at = NextCharacter(text, at);
    return at;
}

// The mirror of the step above, looking at the character before the offset: in "ann.lee@" a step
// from 8 goes back over "@" and stops at 4.
size_t PreviousWordStart(const std::string& text, size_t at) {
    while (at > 0 && !IsWordCharacter(text, PreviousCharacter(text, at))) at = PreviousCharacter(text, at);
    while (at > 0 && IsWordCharacter(text, PreviousCharacter(text, at))) at = PreviousCharacter(text, at);
    return at;
}

size_t SelectionStart() { return std::min(gField.view.caret, gField.view.anchor); }
size_t SelectionEnd() { return std::max(gField.view.caret, gField.view.anchor); }
bool HasSelection() { return gField.view.caret != gField.view.anchor; }

void MoveCaret(size_t to, bool extend) {
    gField.view.caret = std::min(to, gField.view.text.size());
    // Moving the anchor along drops the selection; with extend it stays as the fixed end.
    if (!extend) gField.view.anchor = gField.view.caret;
}

// Replaces [from, to) with the replacement when the result keeps the length rule.
bool Replace(size_t from, size_t to, const std::string& replacement) {
    // The edit is tried on a copy, so a refusal leaves text, caret and selection as they were.
    // Text that is too long is refused whole, not shortened.
    std::string candidate = gField.view.text;
    candidate.replace(from, to - from, replacement);
    // Removing never breaks the rule, even for a text given longer than the limit.
    if (!replacement.empty() && !IsTextWithinLimit(candidate, gField.byteLimit)) return false;
    gField.view.text = std::move(candidate);
    MoveCaret(from + replacement.size(), false);
    return true;
}

void DeleteSelectionOr(size_t from, size_t to) {
    if (HasSelection())
        Replace(SelectionStart(), SelectionEnd(), "");
    else if (from < to)
        Replace(from, to, "");
}

std::string SelectedText() { return gField.view.text.substr(SelectionStart(), SelectionEnd() - SelectionStart()); }

// The byte offset of the boundary drawn nearest to x.
size_t CaretAt(float x) {
    const std::vector<float>& stops = gField.stops;
    // Nothing has been drawn since the field was shown, so the caret goes to the end.
    if (stops.empty()) return gField.view.text.size();
    size_t nearest = 0;
    // On a tie the earlier boundary wins.
    for (size_t i = 1; i < stops.size(); ++i)
        if (std::fabs(stops[i] - x) < std::fabs(stops[nearest] - x)) nearest = i;
    // A stop's index counts characters, not bytes, so the text is walked from the start. The size
    // check bounds the walk if there are more stops than the text has boundaries.
    size_t at = 0;
    for (size_t i = 0; i < nearest && at < gField.view.text.size(); ++i) at = NextCharacter(gField.view.text, at);
    return at;
}

void EndEditing() {
    // This test, with the flag cleared before the calls below, limits each edit to one message
    // even if one of them leads back here.
    if (!gField.editing) return;
    gField.editing = false;
    gField.dragging = false;
    gField.view.composition.clear();
    if (gInput) gInput->Stop();
    OnTextFieldEditingEnded();
}

}  // namespace

void SetTextInput(ITextInput* input) { gInput = input; }
ITextInput* GetTextInput() { return gInput; }

bool IsTextWithinLimit(const std::string& utf8, int32_t byteLimit) {
    if (byteLimit <= 0) return false;
    // A limit of 64 allows 16 UTF-16 units and at most 63 bytes.
    return Utf16Units(utf8) <= static_cast<size_t>(byteLimit / 4) && utf8.size() < static_cast<size_t>(byteLimit);
}

int ShowTextField(const STextFieldStyle& style, const char* initialText, int32_t byteLimit, int32_t keyboard, float x,
                  float y, float w, float h) {
    // Stops a session still running before a new one starts. It also clears the old text, so
    // initialText must not be a pointer obtained from GetTextFieldText.
    HideTextField();
    gField.created = true;
    gField.byteLimit = byteLimit;
    gField.view = STextFieldView{true, x, y, w, h, style, keyboard, initialText ? initialText : "", "", 0, 0};
    // The caret starts at the end of the initial text, with nothing selected.
    gField.view.caret = gField.view.anchor = gField.view.text.size();
    gField.stops.clear();
    gField.editing = true;
    if (gInput) gInput->Start({x, y, w, h});
    return 1;
}

void HideTextField() {
    // The created flag stays set after hiding, so the text then reads as empty, not null.
    if (!gField.created) return;
    if (gField.editing) {
        gField.editing = false;  // hiding is not an end of editing the window waits for
        if (gInput) gInput->Stop();
    }
    gField.dragging = false;
    gField.view.text.clear();
    gField.view.composition.clear();
    gField.view.caret = gField.view.anchor = 0;
    gField.view.visible = false;
    gField.stops.clear();
}

// Null until a field is first shown. The pointer refers to the live text and is good only until
// the next edit.
const char* GetTextFieldText() { return gField.created ? gField.view.text.c_str() : nullptr; }

void OnTextFieldEditingEnded() {
    const SEventMessage message(kMsgTextFieldEditingEnded, 0, 0, 0, 0, 0);
    BroadcastMessage(kChannelTextEntry, &message, 0.0f);
}

bool IsTextFieldEditing() { return gField.editing; }

bool TextFieldInsert(const std::string& utf8) {
    if (!gField.editing) return false;
    // Inserted text takes the place of the composition, which is dropped even when the limit
    // refuses the insertion.
    gField.view.composition.clear();
    return Replace(SelectionStart(), SelectionEnd(), WithoutControlCharacters(utf8));
}

void TextFieldBackspace() { TextFieldKey(kTextKeyBackspace, 0); }

void TextFieldSetComposition(const std::string& utf8) {
    // The composition is kept apart from the text and is not measured against the limit.
    if (gField.editing) gField.view.composition = WithoutControlCharacters(utf8);
}

void TextFieldReturn() { EndEditing(); }

void TextFieldKey(ETextFieldKey key, uint32_t modifiers) {
    // While a composition is open, editing keys are ignored here.
    if (!gField.editing || !gField.view.composition.empty()) return;
    const std::string& text = gField.view.text;
    const bool extend = (modifiers & kTextModShift) != 0;
    const bool word = (modifiers & kTextModWord) != 0;
    const size_t caret = gField.view.caret;
    switch (key) {
        case kTextKeyLeft:
            // Without Shift a selection collapses to its start.
            if (HasSelection() && !extend && !word)
                MoveCaret(SelectionStart(), false);
            else
                MoveCaret(word ? PreviousWordStart(text, caret) : PreviousCharacter(text, caret), extend);
            break;
        case kTextKeyRight:
            // With the word modifier the step starts from the caret and does not collapse the
            // selection first.
            if (HasSelection() && !extend && !word)
                MoveCaret(SelectionEnd(), false);
            else
                MoveCaret(word ? NextWordEnd(text, caret) : NextCharacter(text, caret), extend);
            break;
        case kTextKeyHome:
            MoveCaret(0, extend);
            break;
        case kTextKeyEnd:
            MoveCaret(text.size(), extend);
            break;
        case kTextKeyBackspace:
            // The range is used only when nothing is selected; at the start of the text it is
            // empty and nothing happens.
            DeleteSelectionOr(word ? PreviousWordStart(text, caret) : PreviousCharacter(text, caret), caret);
            break;
        case kTextKeyDelete:
            DeleteSelectionOr(caret, word ? NextWordEnd(text, caret) : NextCharacter(text, caret));
            break;
        case kTextKeySelectAll:
            gField.view.anchor = 0;
            gField.view.caret = text.size();
            break;
        case kTextKeyCut:
            if (!HasSelection()) break;
            // Copied before the replacement, which removes the selected text.
            if (gInput) gInput->SetClipboardText(SelectedText());
            Replace(SelectionStart(), SelectionEnd(), "");
            break;
        case kTextKeyCopy:
            if (HasSelection() && gInput) gInput->SetClipboardText(SelectedText());
            break;
        case kTextKeyPaste:
            // Pasting takes the insertion path, so control characters are dropped and the limit
            // applies.
            if (gInput) TextFieldInsert(gInput->GetClipboardText());
            break;
    }
}

void TextFieldPointerDown(float x, float y, bool extend) {
    if (!gField.editing) return;
    const STextFieldView& v = gField.view;
    // The right and bottom edges lie outside, so a field at x 10 with width 100 covers 10 up to
    // but not including 110.
    const bool inside = x >= v.x && x < v.x + v.w && y >= v.y && y < v.y + v.h;
    if (!inside) {
        EndEditing();
        return;
    }
    if (!v.composition.empty()) return;
    // Without extend this also sets the anchor that a following drag selects from.
    MoveCaret(CaretAt(x), extend);
    gField.dragging = true;
}

void TextFieldPointerDrag(float x, float) {
    // A drag counts only after a press inside the field; a press outside ends editing and never
    // sets the flag.
    if (!gField.editing || !gField.dragging) return;
    MoveCaret(CaretAt(x), true);
}

void TextFieldPointerUp() { gField.dragging = false; }

// Expected in text order, starting with the boundary before the first character, since CaretAt
// turns an index into that many character steps.
void SetTextFieldCaretStops(std::vector<float> stops) { gField.stops = std::move(stops); }

const STextFieldView& GetTextFieldView() { return gField.view; }
