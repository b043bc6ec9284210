#include "windows/title/user_input_screen.h"

#include <string>
#include <vector>

#include "engine/text_field.h"
#include "tests/windows/social_test_support.h"

namespace {

class CResultSink : public CEventHandler {
public:
    void OnEvent(SEventMessage* message) override { ids.push_back(message->GetId()); }
    std::vector<uint32_t> ids;
};

using UserInputScreenTest = SocialWindowTest;

TEST_F(UserInputScreenTest, OnlyANewNonEmptyTextGoesBackAndAtOnce) {
    const struct {
        const char* initial;
        const char* typed;  // appended to the initial text; "\b" clears it first
        bool cancel;
        const char* result;  // null: nothing sent and the buffer unchanged
    } cases[] = {
        {"Ann", "", false, nullptr},    // unchanged
        {"Ann", "\b", false, nullptr},  // emptied
        {"Ann", "e", false, "Anne"},    //
        {"", "42", false, "42"},        //
        {"Ann", "e", true, nullptr},    // closed without ending the entry
    };
    for (const auto& c : cases) {
        CResultSink sink;
        char buffer[64] = {};
        std::snprintf(buffer, sizeof buffer, "%s", c.initial);
        OpenUserInputScreen(517, buffer, sizeof buffer, &sink, 77, false, false);
        Frames();
        ASSERT_TRUE(IsTextFieldEditing()) << c.initial;
        if (std::string(c.typed) == "\b") {
            while (GetTextFieldView().text.size()) TextFieldBackspace();
        } else if (c.typed[0]) {
            TextFieldInsert(c.typed);
        }
        if (c.cancel) {
            CloseAllWindows();
        } else {
            TextFieldReturn();
            DispatchMessages(0.0f);  // the end of the entry; the result follows in the same delivery
        }
        if (c.result) {
            EXPECT_EQ(std::vector<uint32_t>{77}, sink.ids) << c.typed;
            EXPECT_STREQ(c.result, buffer);
        } else {
            EXPECT_TRUE(sink.ids.empty()) << c.typed;
            EXPECT_STREQ(c.initial, buffer);
        }
        Frames(60);
        EXPECT_FALSE(IsTextFieldEditing());
    }
}

}  // namespace
