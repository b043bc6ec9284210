// What the online services need from the windows, the save file and the hotel. The
// game installs its implementation once those modules exist and checks at start that it
// did; tests install their own. With none installed the neutral host answers (nothing
// shown, appeal 0, no save loads).
#pragma once

#include <cstdint>

class IOnlineHost {
public:
    virtual ~IOnlineHost() = default;

    // Message box with a text id; value fills a "%d" of the text.
    virtual void ShowMessage(int textId, int value) = 0;
    virtual void ShowErrorCode(int code) = 0;
    // The dialog that says the account is now secured.
    virtual void ShowSecuredDialog() = 0;
    // Title, text and button texts of the purchase thank-you dialog.
    virtual void ShowThankYouDialog(int titleText, int bodyText, int buttonText) = 0;
    virtual void ShowNowLoading(int textId) = 0;
    virtual void HideNowLoading() = 0;

    virtual uint32_t GetTotalAppeal() = 0;
    virtual void PlaceTipBubble(const char* name, int32_t avatar) = 0;
    // The next save uploads to the cloud whatever the upload timer says.
    virtual void ResetUploadTime() = 0;
    // Loads a downloaded save image as the hotel to show; false when it does not load.
    virtual bool LoadVisitImage(const uint8_t* bytes, uint32_t length) = 0;
};

class CNeutralOnlineHost : public IOnlineHost {
public:
    void ShowMessage(int, int) override {}
    void ShowErrorCode(int) override {}
    void ShowSecuredDialog() override {}
    void ShowThankYouDialog(int, int, int) override {}
    void ShowNowLoading(int) override {}
    void HideNowLoading() override {}
    uint32_t GetTotalAppeal() override { return 0; }
    void PlaceTipBubble(const char*, int32_t) override {}
    void ResetUploadTime() override {}
    bool LoadVisitImage(const uint8_t*, uint32_t) override { return false; }
};

// The installed host (never null). Passing nullptr restores the neutral host.
IOnlineHost& GetOnlineHost();
void SetOnlineHost(IOnlineHost* host);
// False while the neutral host answers.
bool IsOnlineHostInstalled();
