// Reminders on a desktop: permission is remembered in the data folder, and a pending
// reminder is shown with notify-send (started without a shell) when it falls due while
// the game runs. A desktop without notify-send shows nothing, as a denied device would.
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/notify.h"

extern char** environ;

namespace {

class CDesktopNotificationCenter : public INotificationCenter {
public:
    explicit CDesktopNotificationCenter(std::string stateDirectory)
        : mStateFile(stateDirectory.empty() ? "" : stateDirectory + "/notifications.auth"),
          mWorker([this] { Run(); }) {}

    ~CDesktopNotificationCenter() override {
        {
            std::lock_guard<std::mutex> lock(mMutex);
            mStopping = true;
        }
        mWake.notify_all();
        mWorker.join();
    }

    void GetAuthorization(std::function<void(ENotificationAuthorization)> answer) override {
        answer(ReadAuthorization());
    }

    void RequestAuthorization(std::function<void(bool granted)> answer) override {
        // A desktop asks nothing more: the game's own prompt already asked the player.
        if (!mStateFile.empty()) std::ofstream(mStateFile, std::ios::trunc) << "authorized\n";
        answer(true);
    }

    void Add(const std::string&, const std::string& body, int, double delaySeconds) override {
        std::lock_guard<std::mutex> lock(mMutex);
        const auto due = Clock::now() + std::chrono::milliseconds(static_cast<int64_t>(delaySeconds * 1000.0));
        mPending.push_back({due, body});
        mWake.notify_all();
    }

    void RemoveAllPending() override {
        std::lock_guard<std::mutex> lock(mMutex);
        mPending.clear();
    }

    void SetBadge(int) override {}

private:
    using Clock = std::chrono::steady_clock;
    struct SPending {
        Clock::time_point due;
        std::string body;
    };

    ENotificationAuthorization ReadAuthorization() const {
        if (mStateFile.empty()) return kNotificationNotDetermined;
        std::ifstream file(mStateFile);
        std::string word;
        file >> word;
        if (word == "authorized") return kNotificationAuthorized;
        if (word == "denied") return kNotificationDenied;
        return kNotificationNotDetermined;
    }

    void Run() {
        std::unique_lock<std::mutex> lock(mMutex);
        while (!mStopping) {
            auto next = Clock::time_point::max();
            for (const SPending& p : mPending) next = std::min(next, p.due);
            if (next == Clock::time_point::max())
                mWake.wait(lock);
            else
                mWake.wait_until(lock, next);
            const auto now = Clock::now();
            for (auto it = mPending.begin(); it != mPending.end();) {
                if (it->due <= now) {
                    Show(it->body);
                    it = mPending.erase(it);
                } else {
                    ++it;
                }
            }
        }
    }

    static void Show(const std::string& body) {
        std::string app = "--app-name=lumbrevale";
        std::string text = body;
        char program[] = "notify-send";
        char* argv[] = {program, app.data(), text.data(), nullptr};
        pid_t pid = 0;
        if (posix_spawnp(&pid, program, nullptr, nullptr, argv, environ) == 0) waitpid(pid, nullptr, 0);
    }

    std::string mStateFile;
    std::mutex mMutex;
    std::condition_variable mWake;
    std::vector<SPending> mPending;
    bool mStopping = false;
    std::thread mWorker;
};

}  // namespace

std::unique_ptr<INotificationCenter> CreateDesktopNotificationCenter(const std::string& stateDirectory) {
    return std::make_unique<CDesktopNotificationCenter>(stateDirectory);
}
