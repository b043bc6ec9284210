#include "app/platform_backends.h"

#include <SDL.h>

#include "app/game_view_controller.h"
#include "engine/files.h"
#include "online/online_settings.h"
#include "platform/audio.h"
#include "platform/cloud.h"
#include "platform/clouddb.h"
#include "platform/font.h"
#include "platform/ft/freetype_font.h"
#include "platform/http.h"
#include "platform/notify.h"
#include "platform/null/recording_store.h"
#include "platform/sdl/audio.h"
#include "platform/share.h"
#include "platform/store.h"
#include "platform/textfield.h"

namespace {

// SDL's text input, on only while the field is shown; the candidate window of the
// input method is placed at the field.
class CSdlTextInput : public ITextInput {
public:
    void Start(const STextInputRect& logical) override {
        SDL_Rect rect{static_cast<int>(logical.x), static_cast<int>(logical.y), static_cast<int>(logical.w),
                      static_cast<int>(logical.h)};
        GameViewController::applicationInstance()->LogicalRectToWindow(&rect.x, &rect.y, &rect.w, &rect.h);
        SDL_SetTextInputRect(&rect);
        SDL_StartTextInput();
    }
    void Stop() override { SDL_StopTextInput(); }
    std::string GetClipboardText() override {
        char* text = SDL_GetClipboardText();
        std::string copy = text ? text : "";
        SDL_free(text);
        return copy;
    }
    void SetClipboardText(const std::string& text) override { SDL_SetClipboardText(text.c_str()); }
};

CSdlTextInput gTextInput;

}  // namespace

void InstallPlatformBackends() {
    InitFileSystem();  // the folders the backends keep their state in
    SetFontBackend(CreateFreeTypeFontBackend());
    SetAudioBackend(CreateSdlAudioBackend());
    SetNotificationCenter(CreateDesktopNotificationCenter(GetDocumentsDirectory()));
    SetClipboardWriter([](const std::string& text) { SDL_SetClipboardText(text.c_str()); });

    // With no functions URL configured there is no cloud service: the game is offline.
    const std::string data = GetDocumentsDirectory();
    SetCloudService(
        CreateCurlCloudService({GetOnlineSetting(kSettingFunctionsUrl), GetOnlineSetting(kSettingStoreUrl),
                                GetOnlineSetting(kSettingIdentityPool), data, GetOnlineSetting(kSettingIdentityUrl)}));
    SetHttpClient(CreateCurlHttpClient());
    // The backup lives on the server, so it outlives this data folder.
    SetCloudDatabase(CreateCurlCloudDatabase(GetOnlineSetting(kSettingBackupUrl), GetCloudService()));
#if defined(LUMBREVALE_SANDBOX_STORE)
    SetStore(CreateSandboxStore(GetOnlineSetting(kSettingSandboxStore) == "1"));
#else
    // Real payments cannot be made here: with no store installed the shop says it is not ready.
    SetStore(nullptr);
#endif
}

void InstallTextInput(SDL_Window*) {
    SDL_StopTextInput();  // SDL starts it by default; the field starts it when shown
    SetTextInput(&gTextInput);
}

void RemovePlatformBackends() {
    SetStore(nullptr);
    SetCloudDatabase(nullptr);
    SetHttpClient(nullptr);
    SetCloudService(nullptr);
    SetTextInput(nullptr);
    SetClipboardWriter(nullptr);
    SetNotificationCenter(nullptr);
    SetAudioBackend(nullptr);
    SetFontBackend(nullptr);
}
