#include "engine/text_field.h"

#include "engine/event_manager.h"
#include "platform/textfield.h"

namespace {

struct STextFieldState {
    bool created = false;
    bool editing = false;
    int32_t byteLimit = 0;
    STextFieldView view{};
};
STextFieldState gField;
ITextInput* gInput = nullptr;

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
        units += n == 4 ? 2 : 1;
        i += n;
    }
    return units;
}

std::string WithoutControlCharacters(const std::string& utf8) {
    std::string clean;
    clean.reserve(utf8.size());
    for (unsigned char c : utf8)
        if (c >= 0x20 && c != 0x7F) clean.push_back(static_cast<char>(c));
    return clean;
}

void EndEditing() {
    if (!gField.editing) return;
    gField.editing = false;
    gField.view.composition.clear();
    if (gInput) gInput->Stop();
    OnTextFieldEditingEnded();
}

}  // namespace

void SetTextInput(ITextInput* input) { gInput = input; }
ITextInput* GetTextInput() { return gInput; }

bool IsTextWithinLimit(const std::string& utf8, int32_t byteLimit) {
    if (byteLimit <= 0) return false;
    return Utf16Units(utf8) <= static_cast<size_t>(byteLimit / 4) && utf8.size() < static_cast<size_t>(byteLimit);
}

int ShowTextField(const STextFieldStyle& style, const char* initialText, int32_t byteLimit, int32_t keyboard, float x,
                  float y, float w, float h) {
    HideTextField();
    gField.created = true;
    gField.byteLimit = byteLimit;
    gField.view = STextFieldView{true, x, y, w, h, style, keyboard, initialText ? initialText : "", ""};
    gField.editing = true;
    if (gInput) gInput->Start({x, y, w, h});
    return 1;
}

void HideTextField() {
    if (!gField.created) return;
    if (gField.editing) {
        gField.editing = false;  // hiding is not an end of editing the window waits for
        if (gInput) gInput->Stop();
    }
    gField.view.text.clear();
    gField.view.composition.clear();
    gField.view.visible = false;
}

const char* GetTextFieldText() { return gField.created ? gField.view.text.c_str() : nullptr; }

void OnTextFieldEditingEnded() {
    const SEventMessage message(kMsgTextFieldEditingEnded, 0, 0, 0, 0, 0);
    BroadcastMessage(kChannelTextEntry, &message, 0.0f);
}

bool IsTextFieldEditing() { return gField.editing; }

bool TextFieldInsert(const std::string& utf8) {
    if (!gField.editing) return false;
    const std::string candidate = gField.view.text + WithoutControlCharacters(utf8);
    gField.view.composition.clear();
    if (!IsTextWithinLimit(candidate, gField.byteLimit)) return false;
    gField.view.text = candidate;
    return true;
}

void TextFieldBackspace() {
    if (!gField.editing) return;
    std::string& text = gField.view.text;
    if (text.empty()) return;
    size_t at = text.size() - 1;
    while (at > 0 && (static_cast<uint8_t>(text[at]) & 0xC0) == 0x80) --at;
    text.erase(at);
}

void TextFieldSetComposition(const std::string& utf8) {
    if (gField.editing) gField.view.composition = WithoutControlCharacters(utf8);
}

void TextFieldReturn() { EndEditing(); }

void TextFieldPointerDown(float x, float y) {
    if (!gField.editing) return;
    const STextFieldView& v = gField.view;
    const bool inside = x >= v.x && x < v.x + v.w && y >= v.y && y < v.y + v.h;
    if (!inside) EndEditing();
}

const STextFieldView& GetTextFieldView() { return gField.view; }
