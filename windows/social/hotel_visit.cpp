/*
 * Turns a saved hotel, either downloaded or shipped with the game, into the hotel on screen. Both
 * ways read a byte buffer and hand it to LoadAndEnter, which loads it and switches the main window
 * into visit mode. If the save cannot be loaded, it tries to bring the player's own hotel back.
 */
#include "windows/social/hotel_visit.h"

#include "engine/files.h"
#include "gamedata/save_file.h"
#include "text/localization.h"
#include "windows/main_screen/main_window.h"
#include "windows/shared/message_box.h"
#include "windows/shared/social_calls.h"

namespace {
constexpr uint32_t kTextNoHotel = 895;  // "Could not download your hotel."

// Takes over bytes and frees them on success and failure alike, so callers must not touch them
// afterwards.
EVisitResult LoadAndEnter(uint8_t* bytes, uint32_t length, const SUserEntry& player) {
    const bool loaded = LoadVisitImage(bytes, length);
    delete[] bytes;
    if (loaded) {
        EnterMainWindowVisit(player);
        return EVisitResult::kVisiting;
    }
    if (ReturnHome()) {
        ExitMainWindowVisit();
    } else {
        // Neither hotel could be read: leave visit mode anyway and tell the player
        // rather than showing a hotel that is not there.
        ExitMainWindowVisit();
        ShowConfirmDialog(nullptr, nullptr, GetText(kTextNoHotel), nullptr, -1);
    }
    return EVisitResult::kFailed;
}
}  // namespace

EVisitResult VisitDownloadedHotel(bool ok, const SUserEntry& player) {
    CGameServer* server = CGameServer::GetInstance();
    // kNothing means that no load was tried, so the hotel on screen is unchanged; kFailed means a
    // load was tried and did not succeed.
    if (!ok || !server || !GetMainWindow()) return EVisitResult::kNothing;
    uint32_t length = 0;
    uint8_t* bytes = server->ReadDownloadedSave(false, &length);
    if (!bytes || length == 0) {
        delete[] bytes;
        return EVisitResult::kNothing;
    }
    return LoadAndEnter(bytes, length, player);
}

EVisitResult VisitSampleHotel(const SUserEntry& player) {
    uint32_t length = 0;
    uint8_t* bytes = ReadResource(kSampleHotelResource, &length);
    if (!bytes || length == 0) {
        delete[] bytes;
        return EVisitResult::kNothing;
    }
    return LoadAndEnter(bytes, length, player);
}
