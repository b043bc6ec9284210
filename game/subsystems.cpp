/*
 * Starts and stops the engine, online, render and text modules from one table, kSteps.
 * InitSubsystems walks the table forwards and ShutdownSubsystems walks it backwards, so a module
 * is released before those it was built on. An optional observer hears each step's name just
 * before the step runs. To add a module, place its row after everything it needs; the release
 * order follows by itself.
 */
#include "game/subsystems.h"

#include "engine/event_manager.h"
#include "engine/files.h"
#include "engine/notifications.h"
#include "engine/screenshot.h"
#include "gamedata/building_inventory.h"
#include "online/account_manager.h"
#include "online/cloud_backup.h"
#include "online/cloud_function.h"
#include "online/game_server.h"
#include "online/iap_manager.h"
#include "render/draw2d.h"
#include "render/renderer.h"
#include "render/sprite_textures.h"
#include "text/fonts.h"
#include "text/glyph_cache.h"
#include "ui/shared_button_images.h"
#include "ui/widget_ids.h"
#include "world/countdown_bar.h"
#include "world/map_object.h"

namespace {

// Pairs a module's start with its release. These are plain function pointers, so the lambdas in
// the table cannot capture anything; they also discard return values, which lets functions with a
// result fit the void type.
struct SSubsystemStep {
    const char* initName;
    void (*init)();
    const char* releaseName;  // null: nothing to release
    void (*release)();
};

// The order carries three dependencies: file paths before any read; the event
// manager before the first handler singleton (steps 10, 11, 13); the renderer before
// anything that makes GPU textures (steps 16 to 19). No step's result is tested.
const SSubsystemStep kSteps[] = {
    {"InitFileSystem", [] { InitFileSystem(); }, "PurgeResourceCache", [] { PurgeResourceCache(); }},
    {"InitScreenshot", [] { InitScreenshot(); }, "ReleaseScreenshot", [] { ReleaseScreenshot(); }},
    {"ResetWidgetIds", [] { ResetWidgetIds(); }, "ResetWidgetIds", [] { ResetWidgetIds(); }},
    {"CreateSharedButtonImages", [] { CreateSharedButtonImages(); }, "FreeSharedButtonImages",
     [] { FreeSharedButtonImages(); }},
    {"QueryNotificationSettings", [] { QueryNotificationSettings(); }, nullptr, nullptr},
    {"InitCloudCredentials", [] { InitCloudCredentials(); }, "ReleaseCloudCredentials",
     [] { ReleaseCloudCredentials(); }},
    {"IsRendererAvailable", [] { IsRendererAvailable(); }, "ReleaseRenderer", [] { ReleaseRenderer(); }},
    {"InitProjection", [] { InitProjection(); }, nullptr, nullptr},
    {"InitEventManager", [] { InitEventManager(); }, "ShutdownEventManager", [] { ShutdownEventManager(); }},
    {"CIAPManager::Create", [] { CIAPManager::Create(); }, "CIAPManager::Destroy", [] { CIAPManager::Destroy(); }},
    {"CGameServer::Create", [] { CGameServer::Create(); }, "CGameServer::Destroy", [] { CGameServer::Destroy(); }},
    {"CMapObject::ResetIdCounter", [] { CMapObject::ResetIdCounter(); }, "CMapObject::ClearRegistry",
     [] { CMapObject::ClearRegistry(); }},
    {"CAccountManager::Create", [] { CAccountManager::Create(); }, "CAccountManager::Destroy",
     [] { CAccountManager::Destroy(); }},
    {"InitCloudBackup", [] { InitCloudBackup(); }, "ReleaseCloudBackup", [] { ReleaseCloudBackup(); }},
    {"CBuildingInventory::Create", [] { CBuildingInventory::Create(); }, "CBuildingInventory::Destroy",
     [] { CBuildingInventory::Destroy(); }},
    {"ResetSpriteTextures", [] { ResetSpriteTextures(); }, "FreeSpriteTextures", [] { FreeSpriteTextures(); }},
    {"InitGlyphCache", [] { InitGlyphCache(); }, "ShutdownGlyphCache", [] { ShutdownGlyphCache(); }},
    {"InitFonts", [] { InitFonts(); }, "FreeFonts", [] { FreeFonts(); }},
    {"LoadCountdownBarImages", [] { LoadCountdownBarImages(); }, "FreeCountdownBarImages",
     [] { FreeCountdownBarImages(); }},
};

std::function<void(std::string_view)> gObserver;

// An empty std::function throws when called, so the test is needed while no observer is set.
void Notify(const char* name) {
    if (gObserver) gObserver(name);
}

}  // namespace

int InitSubsystems() {
    for (const SSubsystemStep& step : kSteps) {
        // Named before it runs, so if a step crashes, the last name in the log is the step at
        // fault.
        Notify(step.initName);
        step.init();
    }
    // The result is 1 in every case and says nothing about whether a step succeeded.
    return 1;
}

void ShutdownSubsystems() {
    // The last row, the countdown bar images, is released first and the resource cache is purged
    // last. The renderer is therefore released only after the sprite textures, glyphs and fonts
    // that depend on it.
    for (auto it = std::rbegin(kSteps); it != std::rend(kSteps); ++it) {
        // A row with nothing to release is passed over without telling the observer, so the
        // release log is shorter than the init log.
        if (!it->release) continue;
        Notify(it->releaseName);
        it->release();
    }
}

// The observer stays set across shutdown and a new start; passing an empty function turns the
// calls off.
void SetSubsystemObserver(std::function<void(std::string_view)> observer) { gObserver = std::move(observer); }
