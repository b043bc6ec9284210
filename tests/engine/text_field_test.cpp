#include "engine/text_field.h"

#include <gtest/gtest.h>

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
    int starts = 0;
    bool on = false;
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

}  // namespace
