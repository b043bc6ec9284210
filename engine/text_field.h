// The one text field for typed names, e-mail addresses and codes: laid over the view
// at a rectangle a window gives, fed by the window system's text input, and ended by
// Return or a press outside, which broadcasts kMsgTextFieldEditingEnded on channel 101.
// It edits as a desktop field does: a caret and a selection moved by character or
// word, Home and End, the mouse, cut, copy and paste; every edit keeps the length rule.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

constexpr uint32_t kMsgTextFieldEditingEnded = 32775;

struct STextFieldStyle {
    int32_t fontSizeId;
    uint32_t textColor;  // A<<24 | B<<16 | G<<8 | R
    float strokeWidth;
    uint32_t strokeColor;
};

enum ETextFieldKeyboard : int32_t {
    kKeyboardDefault = 0,
    kKeyboardNumbersAndPunctuation = 1,
    kKeyboardEmail = 2,
};

int ShowTextField(const STextFieldStyle& style, const char* initialText, int32_t byteLimit, int32_t keyboard, float x,
                  float y, float w, float h);
void HideTextField();
// The field's text; null before the field was first shown.
const char* GetTextFieldText();
void OnTextFieldEditingEnded();

// Input from the window system while the field is shown.
bool IsTextFieldEditing();
// Replaces the selection with committed text (the caret after it); refused whole when
// the result breaks the length rule. Control characters are dropped first.
bool TextFieldInsert(const std::string& utf8);
void TextFieldBackspace();
void TextFieldSetComposition(const std::string& utf8);  // shown at the caret, not yet part of the text
void TextFieldReturn();

enum ETextFieldKey : int32_t {
    kTextKeyLeft,
    kTextKeyRight,
    kTextKeyHome,
    kTextKeyEnd,
    kTextKeyBackspace,
    kTextKeyDelete,
    kTextKeySelectAll,
    kTextKeyCut,
    kTextKeyCopy,
    kTextKeyPaste,
};
constexpr uint32_t kTextModShift = 1;  // moves extend the selection
constexpr uint32_t kTextModWord = 2;   // moves and deletions go by word
// An editing key; ignored while the input method composes (the keys are its own then).
void TextFieldKey(ETextFieldKey key, uint32_t modifiers);

// A press at a logical point: outside the field's rectangle ends editing; inside it
// puts the caret at the nearest character boundary (with extend, the selection grows
// to it), and a drag that follows selects.
void TextFieldPointerDown(float x, float y, bool extend = false);
void TextFieldPointerDrag(float x, float y);
void TextFieldPointerUp();
// Where the drawn characters' boundaries are, in logical x (one more than the text has
// characters), given by whoever draws the field; presses are mapped through them.
void SetTextFieldCaretStops(std::vector<float> stops);

// The length rule: at most limit / 4 UTF-16 units and fewer than limit UTF-8 bytes.
bool IsTextWithinLimit(const std::string& utf8, int32_t byteLimit);

struct STextFieldView {
    bool visible;
    float x, y, w, h;
    STextFieldStyle style;
    int32_t keyboard;
    std::string text;
    std::string composition;
    size_t caret = 0;  // byte offsets into text; the selection runs between the two
    size_t anchor = 0;
};
const STextFieldView& GetTextFieldView();
