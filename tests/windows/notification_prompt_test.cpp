#include "windows/progress/notification_prompt.h"

#include "engine/main_queue.h"
#include "engine/notifications.h"
#include "platform/notify.h"
#include "tests/windows/progress_window_support.h"

namespace {

// Counts through a pointer because the centre itself is handed over in a unique_ptr, out of the
// test's reach. The answer is given inside the request call, so no waiting is needed.
class CCountingCenter : public INotificationCenter {
public:
    explicit CCountingCenter(int* requests, bool grant) : mRequests(requests), mGrant(grant) {}
    void GetAuthorization(std::function<void(ENotificationAuthorization)>) override {}
    void RequestAuthorization(std::function<void(bool)> answer) override {
        ++*mRequests;
        answer(mGrant);
    }
    void Add(const std::string&, const std::string&, int, double) override {}
    void RemoveAllPending() override {}
    void SetBadge(int) override {}

private:
    int* mRequests;
    bool mGrant;
};

class NotificationPromptTest : public ProgressWindowTest {
protected:
    // Takes the centre away while the counter it points to still exists, since that counter is a
    // member of this fixture.
    void TearDown() override {
        SetNotificationCenter(nullptr);
        ProgressWindowTest::TearDown();
    }
    CEnableNotificationScreen* Open() {
        auto* w = new CEnableNotificationScreen();
        w->Show();
        Frame();
        return w;
    }
    int requests = 0;
};

}  // namespace

TEST_F(NotificationPromptTest, DecliningChangesNoOptionAndAsksNothing) {
    SetNotificationCenter(std::make_unique<CCountingCenter>(&requests, true));
    // Starting from off makes an unwanted change visible when declining and a missing one visible
    // when accepting.
    SetNotificationOn(false);
    CEnableNotificationScreen* w = Open();
    Command(w, 1);
    EXPECT_FALSE(IsNotificationOn());
    EXPECT_EQ(0, requests);
    EXPECT_TRUE(w->IsClosed());
}

TEST_F(NotificationPromptTest, AcceptingSwitchesTheOptionOnAndAsksTheSystem) {
    SetNotificationCenter(std::make_unique<CCountingCenter>(&requests, true));
    SetNotificationOn(false);
    CEnableNotificationScreen* w = Open();
    Command(w, 0);
    EXPECT_TRUE(IsNotificationOn());
    EXPECT_EQ(1, requests);
    EXPECT_TRUE(w->IsClosed());
}
