// The online services on the in-memory cloud, a recording widget backend, the English
// texts and an empty window stack around each test of the social windows.
#pragma once

#include <gtest/gtest.h>

#include "engine/screen_metrics.h"
#include "game/touch_dispatch.h"
#include "tests/online/online_fixture.h"
#include "tests/ui/fake_ui_backend.h"
#include "text/localization.h"
#include "ui/window_stack.h"

class SocialWindowTest : public OnlineTest {
protected:
    void SetUp() override {
        OnlineTest::SetUp();
        CancelTouches();
        SetScreenSize(1280, 720);
        SetSafeAreaBottom(0);
        LoadTextTable(0);
        for (int sprite = 0; sprite <= 11; ++sprite) ui.AddSprite(sprite, 0, 0, 60, 60);
        for (int sprite : {21, 22, 23, 105, 106}) ui.AddSprite(sprite, 0, 0, 120, 49);
        ui.AddSprite(37, 0, 0, 30, 20);
        ui.AddSprite(42, 0, 0, 40, 30);
        SetAccountUserId(1234567);
    }
    void TearDown() override {
        CancelTouches();
        CloseAllWindows();
        FreeTextTable();
        OnlineTest::TearDown();
    }
    // Main-queue work, message delivery, closing and updating windows until quiet.
    void Frames(int count = 4) {
        for (int i = 0; i < count; ++i) {
            DrainMainQueue();
            DispatchMessages(1.0f / 60);
            ProcessWindowCloseRequests();
            UpdateWindows(1.0f / 60);
        }
    }
    static void Post(CEventHandler* window, uint32_t id, uint32_t a1 = 0) {
        SEventMessage message(id, a1, 0, 0, 0, 0);
        window->OnEvent(&message);
    }
    static void PostRow(CEventHandler* window, uint32_t id, void* row) {
        SEventMessage message(id, 0, 0, 0, 0, 0);
        message.SetPointer(1, row);
        window->OnEvent(&message);
    }

    CFakeUiBackend ui;
};
