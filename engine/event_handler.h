// Base of every object that receives messages. Constructing one registers it with
// the event manager; destroying it unregisters it and drops its subscriptions.
#pragma once

#include <cstdint>

#include "engine/event_message.h"

class CEventHandler {
public:
    explicit CEventHandler(uint32_t handlerId = 0);
    virtual ~CEventHandler();
    CEventHandler(const CEventHandler&) = delete;
    CEventHandler& operator=(const CEventHandler&) = delete;

    virtual void OnEvent(SEventMessage* message) = 0;

    uint32_t GetHandlerId() const { return mHandlerId; }

private:
    uint32_t mHandlerId;
};
