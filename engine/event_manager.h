// Process-wide message queue: posts to a handler, to a handler id, or broadcasts on
// a channel (key channel << 16 | message id). Nothing is delivered when posted;
// DispatchMessages delivers what is due once per frame. Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/event_handler.h"

// Channels of the sending modules.
enum EEventChannel : uint32_t {
    kChannelMainWindow = 100,
    kChannelTextEntry = 101,
    kChannelAccountManager = 102,
    kChannelGameServer = 104,
    kChannelPlatform = 105,
    kChannelStore = 106,
    kChannelRefresh = 107,
    kChannelCloudTransport = 108,
    kChannelCloudBackup = 109,
};

// Handler ids in use; every other handler is anonymous (0).
enum EHandlerId : uint32_t {
    kHandlerIdMainWindow = 100,
    kHandlerIdAccountManager = 102,
    kHandlerIdGameServer = 104,
};

int InitEventManager();
void ShutdownEventManager();
bool IsEventManagerRunning();

void RegisterEventHandler(CEventHandler* handler);
void UnregisterEventHandler(CEventHandler* handler);

void PostMessageToHandler(CEventHandler* handler, const SEventMessage* message, float delaySeconds);
void PostMessageToId(uint32_t handlerId, const SEventMessage* message, float delaySeconds);
void BroadcastMessage(uint32_t channel, const SEventMessage* message, float delaySeconds);

void SubscribeMessage(CEventHandler* handler, uint32_t channel, uint32_t messageId, uint8_t oneShot);
void UnsubscribeMessage(CEventHandler* handler, uint32_t channel, uint32_t messageId);

void DispatchMessages(float dt);

// Number of entries waiting in both queues (for tests and the benchmark).
size_t GetQueuedMessageCount();
