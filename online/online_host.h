// What the online services need from the windows, the save file and the hotel. The
// game installs its implementation once those modules exist; tests install their own.
// With none installed a stand-in answers (nothing shown, appeal 0, no save loads).
#pragma once

#include <cstdint>

class IOnlineHost {
public:
    virtual ~IOnlineHost() = default;

    // Message box with a text id; value fills a "%d" of the text.
    virtual void ShowMessage(int /*textId*/, int /*value*/) {}
    virtual void ShowErrorCode(int /*code*/) {}
    // The dialog that says the account is now secured.
    virtual void ShowSecuredDialog() {}
    // Title, text and button texts of the purchase thank-you dialog.
    virtual void ShowThankYouDialog(int /*titleText*/, int /*bodyText*/, int /*buttonText*/) {}
    virtual void ShowNowLoading(int /*textId*/) {}
    virtual void HideNowLoading() {}

    virtual uint32_t GetTotalAppeal() { return 0; }
    virtual void PlaceTipBubble(const char* /*name*/, int32_t /*avatar*/) {}
    // The next save uploads to the cloud whatever the upload timer says.
    virtual void ResetUploadTime() {}
    // Loads a downloaded save image as the hotel to show; false when it does not load.
    virtual bool LoadVisitImage(const uint8_t* /*bytes*/, uint32_t /*length*/) { return false; }
};

// The installed host (never null). Passing nullptr restores the stand-in.
IOnlineHost& GetOnlineHost();
void SetOnlineHost(IOnlineHost* host);
