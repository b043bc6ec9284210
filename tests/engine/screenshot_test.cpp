/*
 * Checks delayed screenshots and the sharing of pictures. A request starts a countdown that
 * advances once per frame; when it runs out, the installed source fills an image and a message
 * reports the result. Sharing writes a PNG into the user's pictures folder and hands the text to
 * the clipboard writer. Source, clipboard writer and environment are global, so tests put their
 * own in place and take them out again.
 */
#include "engine/screenshot.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/event_manager.h"
#include "platform/share.h"

namespace {

class Listener : public CEventHandler {
public:
    // Keeps the message id and its integer 1, which is 1 when an image was taken and 0 when there
    // was none.
    void OnEvent(SEventMessage* m) override { values.push_back({m->GetId(), m->GetInt(1)}); }
    std::vector<std::pair<uint32_t, uint32_t>> values;
};

TEST(Screenshot, TakenAtTheStartOfTheFourthFrameAfterTheRequest) {
    InitEventManager();
    InitScreenshot();
    int taken = 0;
    SetScreenshotSource([&](SRgbaImage* image) {
        ++taken;
        image->width = image->height = 1;
        image->pixels = {1, 2, 3, 4};
        return true;
    });
    Listener listener;
    SubscribeMessage(&listener, kChannelPlatform, kMsgScreenshotReady, 0);
    RequestScreenshot();
    for (int frame = 1; frame <= 4; ++frame) {
        // Processing comes before the tick, so three ticks have passed when the fourth frame
        // begins and the picture is taken there.
        ProcessScreenshotRequest();  // the view's callback, before the frame
        EXPECT_EQ(frame == 4 ? 1 : 0, taken) << "frame " << frame;
        TickScreenshotRequest();
    }
    RequestScreenshot();
    RequestScreenshot();  // a second request restarts the countdown; one image
    for (int frame = 1; frame <= 6; ++frame) {
        ProcessScreenshotRequest();
        TickScreenshotRequest();
    }
    // One picture from the first part and one from the two requests together; separate countdowns
    // would have made three.
    EXPECT_EQ(2, taken);
    // Messages wait in the queue until this call, so the listener has seen nothing before it.
    DispatchMessages(0.0f);
    ASSERT_EQ(2u, listener.values.size());
    EXPECT_EQ(1u, listener.values[0].second);
    ASSERT_NE(nullptr, GetHeldScreenshot());

    // With no source the countdown still ends in a message, so a waiting listener gets an answer.
    SetScreenshotSource(nullptr);
    RequestScreenshot();
    for (int frame = 1; frame <= 4; ++frame) ProcessScreenshotRequest(), TickScreenshotRequest();
    DispatchMessages(0.0f);
    EXPECT_EQ(0u, listener.values.back().second);  // no image from the view
    EXPECT_EQ(nullptr, GetHeldScreenshot());        // nor the one taken before it
    ReleaseScreenshot();
    ShutdownEventManager();
}

TEST(Screenshot, ShareWritesThePictureAndPutsTheTextOnTheClipboard) {
    namespace fs = std::filesystem;
    // The process id keeps test runs at the same time out of each other's folders.
    const fs::path dir = fs::temp_directory_path() / ("lumbrevale-share-" + std::to_string(getpid()));
    setenv("XDG_PICTURES_DIR", dir.c_str(), 1);
    std::string clipboard;
    SetClipboardWriter([&](const std::string& text) { clipboard = text; });
    SRgbaImage image;
    image.width = 2;
    image.height = 1;
    image.pixels = {255, 0, 0, 255, 0, 255, 0, 255};
    EXPECT_TRUE(ShareTextAndImage("my hotel", &image));
    EXPECT_TRUE(ShareTextAndImage("my hotel", &image));  // a second picture, not over the first
    EXPECT_EQ("my hotel", clipboard);
    size_t pictures = 0;
    for (const auto& entry : fs::directory_iterator(dir / "lumbrevale")) pictures += entry.path().extension() == ".png";
    EXPECT_EQ(2u, pictures);
    // A find result of 0 means the path starts with this text; the rest of the file name is left
    // open.
    EXPECT_EQ(0u, GetLastSharedPicturePath().find((dir / "lumbrevale/hotel-").string()));
    EXPECT_TRUE(fs::exists(GetLastSharedPicturePath()));
    EXPECT_TRUE(ShareTextAndImage("text only", nullptr));
    EXPECT_EQ("", GetLastSharedPicturePath());  // no picture this time: none is named
    SetClipboardWriter(nullptr);
    unsetenv("XDG_PICTURES_DIR");
    fs::remove_all(dir);
}

// Without an override the Pictures folder is the one the desktop's user-dirs.dirs names
// ("$HOME/..." or absolute, read as text); an unusable line names none.
TEST(Screenshot, PicturesFolderComesFromTheDesktopsUserDirs) {
    namespace fs = std::filesystem;
    const fs::path home = fs::temp_directory_path() / ("lumbrevale-userdirs-" + std::to_string(getpid()));
    fs::create_directories(home / ".config");
    const char* savedHome = std::getenv("HOME");
    const std::string oldHome = savedHome ? savedHome : "";
    setenv("HOME", home.c_str(), 1);
    // Both variables could redirect the lookup away from the file written below.
    unsetenv("XDG_CONFIG_HOME");
    unsetenv("XDG_PICTURES_DIR");
    struct Case {
        const char* file;
        std::string expected;
    };
    // The command substitution must be neither run nor used as a path. It, the relative path and
    // the empty file all fall back to Pictures under HOME.
    const Case cases[] = {
        {"XDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n",
         (home / "Bilder/lumbrevale").string()},
        {"# comment\nXDG_PICTURES_DIR=\"/srv/photos\"\n", "/srv/photos/lumbrevale"},
        {"XDG_PICTURES_DIR=\"$(rm -rf ~)\"\n", (home / "Pictures/lumbrevale").string()},
        {"XDG_PICTURES_DIR=\"relative/path\"\n", (home / "Pictures/lumbrevale").string()},
        {"", (home / "Pictures/lumbrevale").string()},
    };
    for (const Case& c : cases) {
        // The stream closes at the end of the statement, so the lookup sees the full text. Each
        // case expects its own answer, so the file has to be read afresh on each call.
        std::ofstream(home / ".config" / "user-dirs.dirs", std::ios::trunc) << c.file;
        EXPECT_EQ(c.expected, GetSharedPicturesDirectory()) << c.file;
    }
    setenv("HOME", oldHome.c_str(), 1);
    fs::remove_all(home);
}

}  // namespace
