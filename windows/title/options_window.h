// The settings screen: music, sound effects, reminders, guest taps and the near-floor
// search on and off, the language, the account's e-mail state and the credits, a cloud
// save on request, the maker's page and the version.
#pragma once

#include <cstdint>
#include <vector>

#include "ui/game_window.h"
#include "ui/text_label.h"
#include "ui/ui_button.h"
#include "ui/ui_image.h"
#include "ui/ui_scroller.h"

constexpr int kOptionToggleCount = 5;

class COptionsWindow : public CGameWindow {
public:
    COptionsWindow();
    ~COptionsWindow() override = default;

    void Initialize() override;
    void Release() override;
    void OnLanguageChanged() override;
    void HandleEvent(SEventMessage* message) override;
    void Refresh();

    // Toggle rows in order: music, sound effects, notifications, guest taps, near-floor.
    const CUITextLabel* GetToggleCaption(int row) const { return mToggles[row].caption; }
    const CUIImage* GetToggleLook(int row) const { return mToggles[row].look; }
    const CUIImage* GetLanguageLook(int language) const { return mLanguages[language].look; }
    const CUITextLabel* GetAccountLine() const { return mAccount; }
    const CUIButton* GetCloudSaveButton() const { return mCloudSave; }
    const CUIScroller& GetScroller() const { return mScroller; }

private:
    struct SToggle {
        CUITextLabel* text = nullptr;
        CUIButton* button = nullptr;
        CUIImage* look = nullptr;
        CUITextLabel* caption = nullptr;
    };
    struct SLanguageButton {
        CUIImage* look = nullptr;
        CUITextLabel* caption = nullptr;
    };
    template <typename T>
    T* Make();
    CUITextLabel* AddBrownLabel(float x, float y, float w, float h);
    void SetFixedTexts();
    void BuildAccountAndCredits();
    void SetLanguage(int language);
    void CloudSave();

    CUIScroller mScroller{true};
    SToggle mToggles[kOptionToggleCount];
    SLanguageButton mLanguages[9];
    CUITextLabel* mTitle = nullptr;
    CUITextLabel* mLanguageCaption = nullptr;
    CUITextLabel* mLinkCaption = nullptr;
    CUITextLabel* mLinkHeading = nullptr;
    CUITextLabel* mCloudCaption = nullptr;
    CUITextLabel* mAccount = nullptr;
    std::vector<CUITextLabel*> mCredits;
    CUIButton* mCloudSave = nullptr;
    CUITextLabel* mVersion = nullptr;
    CUIWidget* mSpacer = nullptr;
    uint8_t mSubscribed = 0;
};

void OpenOptionsWindow();
