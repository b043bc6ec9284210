/*
 * Checks the message queue between posting and delivery. Messages are posted to a handler, to an
 * id or to the subscribers of a channel, and wait until DispatchMessages runs with the time that
 * has passed. Handlers register with the manager when they are built, so InitEventManager has to
 * come first. Much of the file is about lifetime: handlers that are destroyed, replaced or built
 * too early while messages are waiting.
 */
#include "engine/event_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <new>
#include <vector>

namespace {

// Notes the ids it receives in its own list and, if given, in a log shared by several handlers,
// which shows the order between them. The log is not owned and must outlive the handler.
class RecordingHandler : public CEventHandler {
public:
    explicit RecordingHandler(uint32_t id = 0, std::vector<uint32_t>* log = nullptr) : CEventHandler(id), mLog(log) {}
    void OnEvent(SEventMessage* message) override {
        received.push_back(message->GetId());
        if (mLog) mLog->push_back(message->GetId());
        // Called last, so whatever a test adds to the log here comes after the id.
        if (onEvent) onEvent(message);
    }
    std::vector<uint32_t> received;
    std::function<void(SEventMessage*)> onEvent;

private:
    std::vector<uint32_t>* mLog;
};

class EventManagerTest : public ::testing::Test {
protected:
    // Runs before the test body, so handlers built there are registered with the manager.
    void SetUp() override { InitEventManager(); }
    void TearDown() override { ShutdownEventManager(); }
};

TEST(EventMessage, ConstructorFillsSlotsAndTags) {
    SEventMessage m(7, 1, 2, 3, 4, 5);
    // The id sits in slot 0 and the five arguments in slots 1 to 5; slots 6 and 7 repeat the last
    // one.
    const uint64_t expected[8] = {7, 1, 2, 3, 4, 5, 5, 5};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(expected[i], m.GetArg(i));
        EXPECT_EQ(kEventArgInt, m.types[i]);
    }
    int value = 0;
    m.SetPointer(3, &value);
    EXPECT_EQ(kEventArgPointer, m.types[3]);
    EXPECT_EQ(&value, m.GetPointer(3));
    EXPECT_EQ(0u, m.GetArg(8));  // out of range reads nothing
}

TEST_F(EventManagerTest, DeliveredOneDispatchAfterPosting) {
    RecordingHandler h;
    SEventMessage m(1, 0, 0, 0, 0, 0);
    PostMessageToHandler(&h, &m, 0.0f);
    EXPECT_TRUE(h.received.empty());
    DispatchMessages(0.0f);
    EXPECT_EQ(std::vector<uint32_t>{1}, h.received);
}

TEST_F(EventManagerTest, PostedDuringDeliveryWaitsForNextDispatch) {
    RecordingHandler h;
    h.onEvent = [&](SEventMessage* message) {
        if (message->GetId() == 1) {
            // This message is gone when the callback returns, so the queue must hold its own copy
            // to deliver id 2 later.
            SEventMessage next(2, 0, 0, 0, 0, 0);
            PostMessageToHandler(&h, &next, 0.0f);
        }
    };
    SEventMessage m(1, 0, 0, 0, 0, 0);
    PostMessageToHandler(&h, &m, 0.0f);
    DispatchMessages(0.0f);
    EXPECT_EQ(std::vector<uint32_t>{1}, h.received);
    DispatchMessages(0.0f);
    EXPECT_EQ((std::vector<uint32_t>{1, 2}), h.received);
}

TEST_F(EventManagerTest, DelayedMessageWaitsUntilDue) {
    RecordingHandler h;
    SEventMessage m(5, 0, 0, 0, 0, 0);
    PostMessageToHandler(&h, &m, 0.5f);
    // The argument is the time passed: 0.25 and 0.2 leave 0.05 of the delay, so the message is not
    // due yet.
    DispatchMessages(0.25f);
    EXPECT_TRUE(h.received.empty());
    DispatchMessages(0.2f);
    EXPECT_TRUE(h.received.empty());
    DispatchMessages(0.05f);  // delay reaches 0: due
    EXPECT_EQ(std::vector<uint32_t>{5}, h.received);
    EXPECT_EQ(0u, GetQueuedMessageCount());
}

TEST_F(EventManagerTest, IdTargetsReachTheNewestHolder) {
    // Both handlers hold id 104 at once, and the one built later receives the message.
    auto older = std::make_unique<RecordingHandler>(104);
    auto newer = std::make_unique<RecordingHandler>(104);
    SEventMessage m(9, 0, 0, 0, 0, 0);
    PostMessageToId(104, &m, 0.0f);
    DispatchMessages(0.0f);
    EXPECT_TRUE(older->received.empty());
    EXPECT_EQ(1u, newer->received.size());

    older.reset();  // the newer keeps the id
    PostMessageToId(104, &m, 0.0f);
    DispatchMessages(0.0f);
    EXPECT_EQ(2u, newer->received.size());
    newer.reset();
    PostMessageToId(104, &m, 0.0f);
    DispatchMessages(0.0f);  // nobody: dropped
    EXPECT_EQ(0u, GetQueuedMessageCount());
}

TEST_F(EventManagerTest, OneShotAgainstPersistentSubscriptions) {
    RecordingHandler once, always;
    // The last argument is 1 for a subscription that ends after one delivery and 0 for one that
    // stays.
    SubscribeMessage(&once, kChannelGameServer, 32783, 1);
    SubscribeMessage(&always, kChannelGameServer, 32783, 0);
    SubscribeMessage(&always, kChannelGameServer, 32783, 0);  // only the flag changes
    SEventMessage m(32783, 0, 0, 0, 0, 0);
    BroadcastMessage(kChannelGameServer, &m, 0.0f);
    BroadcastMessage(kChannelGameServer, &m, 0.0f);
    DispatchMessages(0.0f);
    // Both broadcasts were queued before the dispatch, yet the one-shot subscriber gets only the
    // first. The other gets two and not four, because subscribing again adds no second entry.
    EXPECT_EQ(1u, once.received.size());
    EXPECT_EQ(2u, always.received.size());

    UnsubscribeMessage(&always, kChannelGameServer, 32783);
    BroadcastMessage(kChannelGameServer, &m, 0.0f);
    DispatchMessages(0.0f);
    EXPECT_EQ(2u, always.received.size());
}

TEST_F(EventManagerTest, BroadcastReachesSubscribersInSubscriptionOrder) {
    std::vector<uint32_t> log;
    RecordingHandler a(0, &log), b(0, &log);
    // b subscribes first although it is declared second, so the result cannot come from the order
    // of construction.
    SubscribeMessage(&b, 105, 1, 0);
    SubscribeMessage(&a, 105, 1, 0);
    b.onEvent = [&](SEventMessage*) { log.push_back(100); };
    SEventMessage m(0x10001, 0, 0, 0, 0, 0);  // only the low 16 bits of the id make the key
    BroadcastMessage(105, &m, 0.0f);
    DispatchMessages(0.0f);
    // b notes the id, its callback adds 100, then a follows. 0x10001 matches the key 1 by its low
    // 16 bits, but handlers see the whole id.
    EXPECT_EQ((std::vector<uint32_t>{0x10001, 100, 0x10001}), log);
}

TEST_F(EventManagerTest, DestroyedHandlerIsNeverCalled) {
    auto h = std::make_unique<RecordingHandler>();
    SEventMessage m(3, 0, 0, 0, 0, 0);
    // One message waits for the handler directly and another through a subscription; destroying it
    // must cancel both.
    PostMessageToHandler(h.get(), &m, 0.0f);
    SubscribeMessage(h.get(), 104, 3, 0);
    BroadcastMessage(104, &m, 0.0f);
    h.reset();
    DispatchMessages(0.0f);  // ASan would catch a call through the freed handler
    EXPECT_EQ(0u, GetQueuedMessageCount());
}

TEST_F(EventManagerTest, NewHandlerAtTheSameAddressGetsNothingMeantForTheOld) {
    // Building both handlers in the same storage forces the same address, so a queue that told
    // handlers apart by address alone would deliver to the wrong one. alignas gives the raw bytes
    // the alignment the type needs.
    alignas(RecordingHandler) unsigned char storage[sizeof(RecordingHandler)];
    auto* first = new (storage) RecordingHandler();
    SEventMessage m(4, 0, 0, 0, 0, 0);
    PostMessageToHandler(first, &m, 0.0f);
    // An object made by placement new is not destroyed by itself, so the destructor is called by
    // hand.
    first->~RecordingHandler();
    auto* second = new (storage) RecordingHandler();
    ASSERT_EQ(static_cast<void*>(first), static_cast<void*>(second));
    DispatchMessages(0.0f);
    EXPECT_TRUE(second->received.empty());
    // The new handler must still get messages posted to it, so the old one's removal may not block
    // the address.
    PostMessageToHandler(second, &m, 0.0f);
    DispatchMessages(0.0f);
    EXPECT_EQ(1u, second->received.size());
    second->~RecordingHandler();
}

TEST_F(EventManagerTest, HandlerDestroyedDuringDispatchGetsNoLaterEntries) {
    auto victim = std::make_unique<RecordingHandler>();
    RecordingHandler killer;
    killer.onEvent = [&](SEventMessage*) { victim.reset(); };
    SEventMessage m(1, 0, 0, 0, 0, 0);
    // Posted first so that it is delivered first; the victim's entry is then already part of the
    // running dispatch when its handler goes away.
    PostMessageToHandler(&killer, &m, 0.0f);
    PostMessageToHandler(victim.get(), &m, 0.0f);
    DispatchMessages(0.0f);
    EXPECT_EQ(nullptr, victim);
    EXPECT_EQ(0u, GetQueuedMessageCount());
}

TEST(EventManagerLifetime, NothingHappensBeforeInitOrAfterShutdown) {
    RecordingHandler early;  // built before the manager: never registered
    InitEventManager();
    SEventMessage m(1, 0, 0, 0, 0, 0);
    // The handler was built before InitEventManager, so even a direct post with its pointer
    // reaches nobody.
    PostMessageToHandler(&early, &m, 0.0f);
    DispatchMessages(0.0f);
    EXPECT_TRUE(early.received.empty());
    PostMessageToHandler(&early, &m, 0.0f);
    ShutdownEventManager();  // queued messages are dropped
    EXPECT_EQ(0u, GetQueuedMessageCount());
    // With the manager shut down, posting and dispatching must both do nothing.
    PostMessageToHandler(&early, &m, 0.0f);
    DispatchMessages(0.0f);
    EXPECT_TRUE(early.received.empty());
}

}  // namespace
