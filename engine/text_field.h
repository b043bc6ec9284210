// The one text field for typed names, e-mail addresses and codes: laid over the view
// at a rectangle a window gives, fed by the window system's text input, and ended by
// Return or a click outside, which broadcasts kMsgTextFieldEditingEnded on channel 101.
#pragma once

#include <cstdint>
#include <string>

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
// Replaces the selection (here: appends) with committed text; refused whole when the
// result breaks the length rule. Control characters are dropped first.
bool TextFieldInsert(const std::string& utf8);
void TextFieldBackspace();
void TextFieldSetComposition(const std::string& utf8);  // shown, not yet part of the text
void TextFieldReturn();
// A press at a logical point: outside the field's rectangle ends editing.
void TextFieldPointerDown(float x, float y);

// The length rule: at most limit / 4 UTF-16 units and fewer than limit UTF-8 bytes.
bool IsTextWithinLimit(const std::string& utf8, int32_t byteLimit);

struct STextFieldView {
    bool visible;
    float x, y, w, h;
    STextFieldStyle style;
    int32_t keyboard;
    std::string text;
    std::string composition;
};
const STextFieldView& GetTextFieldView();
