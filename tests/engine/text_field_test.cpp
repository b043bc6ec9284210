#include "engine/text_field.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/event_manager.h"
#include "platform/textfield.h"

namespace {

class RecordingInput : public ITextInput {
public:
    void Start(const STextInputRect&) override {
        ++starts;
        on = true;
    }
    void Stop() override { on = false; }
    std::string GetClipboardText() override { return clipboard; }
    void SetClipboardText(const std::string& text) override { clipboard = text; }
    int starts = 0;
    bool on = false;
    std::string clipboard;
};

class Listener : public CEventHandler {
public:
    void OnEvent(SEventMessage*) override { ++ended; }
    int ended = 0;
};

class TextFieldTest : public ::testing::Test {
protected:
    void SetUp() override {
        InitEventManager();
        SetTextInput(&input);
        ShowTextField({0, 0xFFFFFFFF, 0, 0}, nullptr, 64, kKeyboardDefault, 100, 50, 200, 40);
    }
    void TearDown() override {
        HideTextField();
        SetTextInput(nullptr);
        ShutdownEventManager();
    }
    RecordingInput input;
};

TEST_F(TextFieldTest, LimitOf64BytesTakes16Characters) {
    for (int i = 0; i < 16; ++i) EXPECT_TRUE(TextFieldInsert("a"));
    EXPECT_FALSE(TextFieldInsert("b"));  // the 17th
    EXPECT_EQ(std::string(16, 'a'), GetTextFieldText());
    HideTextField();
    ShowTextField({0, 0, 0, 0}, nullptr, 64, kKeyboardDefault, 0, 0, 10, 10);
    // 16 characters of 4 bytes would be 64 bytes: not fewer than the limit.
    for (int i = 0; i < 15; ++i) EXPECT_TRUE(TextFieldInsert("\xE3\x81\x82"));  // 3 bytes each: 45
    EXPECT_TRUE(TextFieldInsert("\xE3\x81\x82"));                               // 48 bytes, 16 units
    EXPECT_FALSE(TextFieldInsert("\xE3\x81\x82"));
    HideTextField();
    ShowTextField({0, 0, 0, 0}, nullptr, 64, kKeyboardDefault, 0, 0, 10, 10);
    for (int i = 0; i < 8; ++i) EXPECT_TRUE(TextFieldInsert("\xF0\x9F\x98\x80"));  // 2 units each: 16 units
    EXPECT_FALSE(TextFieldInsert("a"));
}

TEST_F(TextFieldTest, PasteTooLongIsRefusedWholeAndControlsAreDropped) {
    EXPECT_TRUE(TextFieldInsert("abc"));
    EXPECT_FALSE(TextFieldInsert(std::string(20, 'x')));
    EXPECT_STREQ("abc", GetTextFieldText());
    EXPECT_TRUE(TextFieldInsert("d\n\te\x7F"));
    EXPECT_STREQ("abcde", GetTextFieldText());
    TextFieldBackspace();
    EXPECT_STREQ("abcd", GetTextFieldText());
}

TEST_F(TextFieldTest, ReturnOrAClickOutsideEndsEditingOnce) {
    Listener listener;
    SubscribeMessage(&listener, kChannelTextEntry, kMsgTextFieldEditingEnded, 0);
    EXPECT_TRUE(input.on);
    TextFieldPointerDown(150, 60);  // inside
    EXPECT_TRUE(IsTextFieldEditing());
    TextFieldPointerDown(10, 10);
    EXPECT_FALSE(IsTextFieldEditing());
    EXPECT_FALSE(input.on);
    TextFieldReturn();  // already ended
    DispatchMessages(0.0f);
    EXPECT_EQ(1, listener.ended);

    ShowTextField({0, 0, 0, 0}, "Kim", 64, kKeyboardEmail, 0, 0, 10, 10);
    EXPECT_STREQ("Kim", GetTextFieldText());
    TextFieldReturn();
    DispatchMessages(0.0f);
    EXPECT_EQ(2, listener.ended);
    EXPECT_EQ(2, input.starts);
}

// A field's edits as rows of key sequences. Steps: "type:T" commits text, "compose:T"
// shows an input method's composition, "press:X", "S+press:X" and "drag:X" are the mouse
// at logical x (characters drawn 10 units wide from x = 100), "clip:T" fills the
// clipboard, the rest are keys: left right home end bs del all cut copy paste, with
// "S+" for Shift, "C+" for word steps and "CS+" for both. The result marks the caret
// with '|' and, when a selection is left, its other end with '^'.
struct SEditCase {
    const char* initial;
    int32_t limit;
    const char* steps;
    const char* result;
    const char* clipboard;  // null: not checked
};

std::string Marked() {
    const STextFieldView& v = GetTextFieldView();
    std::string marked = v.text;
    if (v.anchor != v.caret && v.anchor > v.caret) marked.insert(v.anchor, "^");
    marked.insert(v.caret, "|");
    if (v.anchor != v.caret && v.anchor < v.caret) marked.insert(v.anchor, "^");
    return marked;
}

void RunStep(const std::string& step, RecordingInput* input) {
    std::string name = step;
    uint32_t mods = 0;
    if (name.rfind("CS+", 0) == 0) {
        mods = kTextModShift | kTextModWord;
        name = name.substr(3);
    } else if (name.rfind("S+", 0) == 0) {
        mods = kTextModShift;
        name = name.substr(2);
    } else if (name.rfind("C+", 0) == 0) {
        mods = kTextModWord;
        name = name.substr(2);
    }
    const size_t colon = name.find(':');
    const std::string arg = colon == std::string::npos ? "" : name.substr(colon + 1);
    name = name.substr(0, colon);
    if (name == "type") TextFieldInsert(arg);
    if (name == "compose") TextFieldSetComposition(arg);
    if (name == "clip") input->clipboard = arg;
    if (name == "press") TextFieldPointerDown(std::stof(arg), 60, (mods & kTextModShift) != 0);
    if (name == "drag") TextFieldPointerDrag(std::stof(arg), 60);
    const std::pair<const char*, ETextFieldKey> keys[] = {
        {"left", kTextKeyLeft},    {"right", kTextKeyRight}, {"home", kTextKeyHome},     {"end", kTextKeyEnd},
        {"bs", kTextKeyBackspace}, {"del", kTextKeyDelete},  {"all", kTextKeySelectAll}, {"cut", kTextKeyCut},
        {"copy", kTextKeyCopy},    {"paste", kTextKeyPaste},
    };
    for (const auto& [keyName, key] : keys)
        if (name == keyName) TextFieldKey(key, mods);
}

TEST_F(TextFieldTest, EditsAsADesktopField) {
    const SEditCase cases[] = {
        {"", 64, "type:hello", "hello|", nullptr},
        {"hello", 64, "left left type:X", "helX|lo", nullptr},
        {"hello", 64, "home del", "|ello", nullptr},
        {"hello", 64, "home right right bs", "h|llo", nullptr},
        {"h\xC3\xA9llo", 64, "home right right", "h\xC3\xA9|llo", nullptr},  // by character, not byte
        {"h\xC3\xA9llo", 64, "home right right bs", "h|llo", nullptr},
        {"hello world", 64, "C+left", "hello |world", nullptr},
        {"hello world", 64, "C+left C+left", "|hello world", nullptr},
        {"hello world", 64, "home C+right", "hello| world", nullptr},
        {"a@b.com", 64, "C+left C+left", "a@|b.com", nullptr},  // an address steps by its parts
        {"hello world", 64, "C+bs", "hello |", nullptr},
        {"hello world", 64, "home C+del", "| world", nullptr},
        {"hello", 64, "S+left S+left", "hel|lo^", nullptr},
        {"hello", 64, "S+left S+left left", "hel|lo", nullptr},  // a move without Shift collapses
        {"hello", 64, "S+left S+left bs", "hel|", nullptr},
        {"hello world", 64, "CS+left type:you", "hello you|", nullptr},
        {"hello", 64, "left left left S+home type:J", "J|llo", nullptr},
        {"hello", 64, "end S+home type:J", "J|", nullptr},
        {"hello", 64, "all cut", "|", "hello"},
        {"hello", 64, "S+left copy end paste", "helloo|", "o"},
        {"hello", 64, "clip:a\nb home paste", "ab|hello", "a\nb"},  // pasted as one line
        {"hello", 64, "copy cut", "hello|", ""},                    // nothing selected: nothing taken
        // The length rule holds for every edit: at most 16 characters under 64 bytes.
        {"aaaaaaaaaaaaaaa", 64, "type:b type:c", "aaaaaaaaaaaaaaab|", nullptr},
        {"aaaaaaaaaaaaaaaa", 64, "S+left type:xy", "aaaaaaaaaaaaaaa|a^", nullptr},  // refused whole
        {"aaaaaaaaaaaaaaaa", 64, "S+left type:x", "aaaaaaaaaaaaaaax|", nullptr},
        {"abc", 64, "clip:xxxxxxxxxxxxxxxxxxxx paste", "abc|", nullptr},
        {"abc", 8, "type:d", "abc|", nullptr},  // a limit of 8: two characters
        // The mouse: boundaries at x = 100, 110, 120 ...
        {"hello", 64, "press:121", "he|llo", nullptr},
        {"hello", 64, "home S+press:129", "^hel|lo", nullptr},
        {"hello", 64, "press:110 drag:140", "h^ell|o", nullptr},
        {"hello", 64, "press:500", "hello|", nullptr},  // beyond the field: editing ends, nothing moves
        // While the input method composes, the keys are its own; its result is typed.
        {"ab", 64, "left compose:k left bs type:\xE3\x81\x8B", "a\xE3\x81\x8B|b", nullptr},
    };
    for (const SEditCase& c : cases) {
        ShowTextField({0, 0xFFFFFFFF, 0, 0}, c.initial, c.limit, kKeyboardDefault, 100, 50, 200, 40);
        std::vector<float> stops;
        for (int i = 0; i <= 20; ++i) stops.push_back(100.0f + 10.0f * static_cast<float>(i));
        SetTextFieldCaretStops(stops);
        input.clipboard.clear();
        // Steps are split at spaces only: "clip:a\nb" keeps its line feed.
        std::istringstream steps(c.steps);
        for (std::string step; std::getline(steps, step, ' ');)
            if (!step.empty()) RunStep(step, &input);
        EXPECT_EQ(c.result, Marked()) << c.initial << " / " << c.steps;
        if (c.clipboard) {
            EXPECT_EQ(c.clipboard, input.clipboard) << c.initial << " / " << c.steps;
        }
    }
}

}  // namespace
