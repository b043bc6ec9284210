// What the social windows need from windows that are still being built: the loading
// overlay, the message boxes, the main window's visit mode, the status panel and the
// shop. Each call sits behind one function here so that the windows do not change
// when those windows arrive.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

class CEventHandler;
struct SUserEntry;

void ShowSocialLoading();
void HideSocialLoading();

// One confirm button (posting confirmId to the handler) and a close button.
void ShowSocialConfirm(CEventHandler* handler, const char* title, const char* message, const char* confirmText,
                       int32_t confirmId);
// Two buttons: confirm posts confirmId, the second button (default caption) nothing.
void ShowSocialChoice(CEventHandler* handler, const char* title, const char* message, const char* confirmText,
                      int32_t confirmId);
// The message box of an error code from the account service.
void ShowSocialErrorCode(int32_t code);
// One button that posts nothing.
void ShowSocialMessage(const char* title, const char* message);

// Shows the visited hotel in the main window, or the own one again.
void EnterMainWindowVisit(const SUserEntry& player);
void ExitMainWindowVisit();

class CStatusWidget;
// The status panel shows the player's current avatar again.
void RefreshStatusAvatar(CStatusWidget* panel);

// The shop on its diamond packs, after a diamond shortfall.
void OpenDiamondShop();

// A placeholder argument of a localised text.
struct SSocialArg {
    SSocialArg(int64_t n) : isText(false), number(n) {}
    SSocialArg(int n) : isText(false), number(n) {}
    SSocialArg(uint32_t n) : isText(false), number(n) {}
    SSocialArg(const char* t) : isText(true), text(t ? t : "") {}
    bool isText;
    int64_t number = 0;
    const char* text = "";
};
// Texts come from the language files and names from other players, so the format is
// never handed to printf: %d takes the next number, %02d a zero-padded one, %s the next
// text, %% a percent sign; anything else, or a placeholder without an argument of its
// kind, is copied as it stands.
std::string FormatSocialText(const char* format, std::initializer_list<SSocialArg> args);
