// The road from a chosen player to the main window showing that player's hotel:
// the downloaded save (or the sample hotel shipped with the game) is loaded as the
// hotel to show; a save that does not load brings the own hotel back.
#pragma once

#include "online/game_server.h"

enum class EVisitResult {
    kNothing,  // no download, no main window or no file: nothing changed
    kVisiting,
    kFailed,  // the save did not load; the own hotel is shown again
};

// Bundle resource of the sample hotel (user id 0).
constexpr int kSampleHotelResource = 9;

// After the game server answered a download of the player's save.
EVisitResult VisitDownloadedHotel(bool ok, const SUserEntry& player);
// The sample hotel, read from the bundle without a download.
EVisitResult VisitSampleHotel(const SUserEntry& player);
