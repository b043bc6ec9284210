// The queues are lists so that entries can be removed while walking them; the maps
// are ordered maps with logarithmic look-up. Every handler gets a serial number when
// it registers, and a pointer-addressed entry remembers it: a handler destroyed and a
// new one built at the same address before delivery is a different target.
#include "engine/event_manager.h"

#include <list>
#include <map>
#include <memory>

namespace {

struct SSubscription {
    CEventHandler* handler;
    uint8_t oneShot;
};

struct SQueuedMessage {
    float delay;
    uint32_t targetId;  // 0 = addressed by pointer
    SEventMessage message;
    CEventHandler* target;
    uint64_t targetSerial;
};

struct SEventManagerState {
    std::map<CEventHandler*, uint64_t> live;  // handler -> its registration serial
    std::map<uint32_t, CEventHandler*> ids;
    std::map<uint32_t, std::list<SSubscription>> subscriptions;
    std::list<SQueuedMessage> incoming;
    std::list<SQueuedMessage> due;
    // Entries of messages delivered, reused by the next posts: posting then allocates
    // nothing once the most messages queued at once have been seen.
    std::list<SQueuedMessage> spare;
    uint64_t nextSerial = 1;
};
constexpr size_t kMaxSpareMessages = 64;

std::unique_ptr<SEventManagerState> gState;

uint32_t MakeKey(uint32_t channel, uint32_t messageId) { return (channel << 16) | (messageId & 0xFFFF); }

void Enqueue(const SQueuedMessage& queued) {
    if (gState->spare.empty()) {
        gState->incoming.push_back(queued);
        return;
    }
    gState->spare.front() = queued;
    gState->incoming.splice(gState->incoming.end(), gState->spare, gState->spare.begin());
}

}  // namespace

CEventHandler::CEventHandler(uint32_t handlerId) : mHandlerId(handlerId) { RegisterEventHandler(this); }

CEventHandler::~CEventHandler() { UnregisterEventHandler(this); }

int InitEventManager() {
    gState = std::make_unique<SEventManagerState>();
    return 1;
}

void ShutdownEventManager() {
    if (!gState) return;
    gState->incoming.clear();
    gState->due.clear();
    gState->ids.clear();
    gState->live.clear();
    gState->subscriptions.clear();
    gState.reset();
}

bool IsEventManagerRunning() { return gState != nullptr; }

void RegisterEventHandler(CEventHandler* handler) {
    if (!gState || !handler) return;
    if (gState->live.count(handler)) return;
    gState->live.emplace(handler, gState->nextSerial++);
    const uint32_t id = handler->GetHandlerId();
    if (id != 0) gState->ids[id] = handler;  // the newest holder of an id wins
}

void UnregisterEventHandler(CEventHandler* handler) {
    if (!gState || !handler) return;
    gState->live.erase(handler);
    for (auto it = gState->subscriptions.begin(); it != gState->subscriptions.end();) {
        it->second.remove_if([handler](const SSubscription& s) { return s.handler == handler; });
        if (it->second.empty())
            it = gState->subscriptions.erase(it);
        else
            ++it;
    }
    const uint32_t id = handler->GetHandlerId();
    if (id != 0) {
        auto found = gState->ids.find(id);
        if (found != gState->ids.end() && found->second == handler) gState->ids.erase(found);
    }
}

void PostMessageToHandler(CEventHandler* handler, const SEventMessage* message, float delaySeconds) {
    if (!gState || !message) return;
    auto live = gState->live.find(handler);
    // A handler that is not live now can never become this target again.
    const uint64_t serial = live != gState->live.end() ? live->second : 0;
    Enqueue({delaySeconds, 0, *message, handler, serial});
}

void PostMessageToId(uint32_t handlerId, const SEventMessage* message, float delaySeconds) {
    if (!gState || !message) return;
    Enqueue({delaySeconds, handlerId, *message, nullptr, 0});
}

void BroadcastMessage(uint32_t channel, const SEventMessage* message, float delaySeconds) {
    if (!gState || !message) return;
    auto found = gState->subscriptions.find(MakeKey(channel, message->GetId()));
    if (found == gState->subscriptions.end()) return;
    std::list<SSubscription>& list = found->second;
    for (auto it = list.begin(); it != list.end();) {
        CEventHandler* handler = it->handler;
        if (!gState->live.count(handler)) {
            it = list.erase(it);
            continue;
        }
        if (it->oneShot)
            it = list.erase(it);
        else
            ++it;
        PostMessageToHandler(handler, message, delaySeconds);
    }
}

void SubscribeMessage(CEventHandler* handler, uint32_t channel, uint32_t messageId, uint8_t oneShot) {
    if (!gState || !handler) return;
    std::list<SSubscription>& list = gState->subscriptions[MakeKey(channel, messageId)];
    for (SSubscription& s : list) {
        if (s.handler == handler) {
            s.oneShot = oneShot;
            return;
        }
    }
    list.push_back({handler, oneShot});
}

void UnsubscribeMessage(CEventHandler* handler, uint32_t channel, uint32_t messageId) {
    if (!gState) return;
    auto found = gState->subscriptions.find(MakeKey(channel, messageId));
    if (found == gState->subscriptions.end()) return;
    found->second.remove_if([handler](const SSubscription& s) { return s.handler == handler; });
}

void DispatchMessages(float dt) {
    if (!gState) return;
    gState->due.splice(gState->due.end(), gState->incoming);
    for (auto it = gState->due.begin(); it != gState->due.end();) {
        it->delay -= dt;
        if (it->delay > 0.0f) {
            ++it;
            continue;
        }
        CEventHandler* target = nullptr;
        if (it->targetId == 0) {
            auto live = gState->live.find(it->target);
            if (live != gState->live.end() && live->second == it->targetSerial) target = it->target;
        } else {
            auto found = gState->ids.find(it->targetId);
            if (found != gState->ids.end()) target = found->second;
        }
        // Take the entry out before delivery: OnEvent may post (to incoming only), and
        // the copy keeps the message alive for the call.
        SEventMessage message = it->message;
        const auto delivered = it++;
        if (gState->spare.size() < kMaxSpareMessages) {
            gState->spare.splice(gState->spare.end(), gState->due, delivered);
        } else {
            gState->due.erase(delivered);
        }
        if (target) target->OnEvent(&message);
        if (!gState) return;
    }
}

size_t GetQueuedMessageCount() { return gState ? gState->incoming.size() + gState->due.size() : 0; }
