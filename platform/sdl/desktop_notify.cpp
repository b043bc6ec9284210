// Reminders on a desktop: permission is remembered in the data folder. Where a per-user
// service manager runs, each reminder becomes a transient user timer that runs
// notify-send at its time, so it is shown after the game has quit; the timers are
// named by the data folder, and clearing stops only this folder's. Elsewhere a pending
// reminder is shown with notify-send when it falls due while the game runs. Every
// program is started directly with its arguments, never through a shell, and only a
// worker thread ever waits for one: the game's thread only queues work.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/notify.h"

extern char** environ;

namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr auto kCommandTimeout = std::chrono::seconds(3);  // one systemd-run or systemctl call
constexpr auto kQuitBudget = std::chrono::seconds(5);      // all calls still queued when the game quits
constexpr char kUnitPrefix[] = "lumbrevale-reminder-";
// What the notification's program needs from the session, handed to the timer's service.
constexpr const char* kSessionVariables[] = {"DBUS_SESSION_BUS_ADDRESS", "DISPLAY", "WAYLAND_DISPLAY"};

// A stable name for a data folder (FNV-1a of its canonical path): the same folder gives
// the same name in every run of every build.
std::string FolderKey(const std::string& folder) {
    std::error_code error;
    const std::filesystem::path canonical = std::filesystem::weakly_canonical(folder, error);
    const std::string path = error ? folder : canonical.string();
    uint64_t hash = 1469598103934665603ull;
    for (unsigned char c : path) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    char key[17];
    std::snprintf(key, sizeof(key), "%016llx", static_cast<unsigned long long>(hash));
    return key;
}

// Unit names take letters, digits and a few marks: anything else becomes '-'.
std::string UnitSafe(const std::string& text) {
    std::string safe = text;
    for (char& c : safe) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        if (!ok) c = '-';
    }
    return safe;
}

std::string CalendarTime(std::chrono::system_clock::time_point when) {
    const time_t seconds = std::chrono::system_clock::to_time_t(when);
    tm utc{};
    gmtime_r(&seconds, &utc);
    char text[64];
    std::strftime(text, sizeof(text), "%Y-%m-%d %H:%M:%S UTC", &utc);
    return text;
}

// Starts a program found on PATH with these arguments, output discarded; 0 when it
// could not be started.
pid_t Start(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    std::vector<std::string> copies = args;
    for (std::string& a : copies) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int result = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return result == 0 ? pid : 0;
}

// Runs a program to its end, or kills it at the deadline; true when it exited with 0.
bool RunUntil(const std::vector<std::string>& args, SteadyClock::time_point deadline) {
    const pid_t pid = Start(args);
    if (pid == 0) return false;
    for (;;) {
        int status = 0;
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid) return WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (done < 0) return false;
        if (SteadyClock::now() >= deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

class CDesktopNotificationCenter : public INotificationCenter {
public:
    explicit CDesktopNotificationCenter(const std::string& stateDirectory)
        : mStateFile(stateDirectory.empty() ? "" : stateDirectory + "/notifications.auth"),
          mUnitPrefix(std::string(kUnitPrefix) + FolderKey(stateDirectory) + "-"),
          mWorker([this] { Run(); }) {}

    ~CDesktopNotificationCenter() override {
        {
            std::lock_guard<std::mutex> lock(mMutex);
            mStopping = true;
            mQuitDeadline = SteadyClock::now() + kQuitBudget;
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

    void Add(const std::string& identifier, const std::string& body, int, double delaySeconds) override {
        const auto delay = std::chrono::milliseconds(static_cast<int64_t>(delaySeconds * 1000.0));
        std::lock_guard<std::mutex> lock(mMutex);
        mJobs.push_back({SJob::kAdd, identifier, body, std::chrono::system_clock::now() + delay,
                         SteadyClock::now() + delay});
        mWake.notify_all();
    }

    void RemoveAllPending() override {
        std::lock_guard<std::mutex> lock(mMutex);
        mPending.clear();
        // Requests not yet handed to the service manager are simply dropped.
        std::erase_if(mJobs, [](const SJob& job) { return job.kind == SJob::kAdd; });
        mJobs.push_back({SJob::kCancel, {}, {}, {}, {}});
        mWake.notify_all();
    }

    // A desktop has no application badge.
    void SetBadge(int) override {}

private:
    struct SJob {
        enum EKind { kAdd, kCancel } kind;
        std::string identifier;
        std::string body;
        std::chrono::system_clock::time_point wallDue;
        SteadyClock::time_point due;
    };
    struct SPending {
        SteadyClock::time_point due;
        std::string body;
    };
    enum EServiceManager { kUnknown, kPresent, kAbsent };

    ENotificationAuthorization ReadAuthorization() const {
        if (mStateFile.empty()) return kNotificationNotDetermined;
        std::ifstream file(mStateFile);
        std::string word;
        file >> word;
        if (word == "authorized") return kNotificationAuthorized;
        if (word == "denied") return kNotificationDenied;
        return kNotificationNotDetermined;
    }

    std::string UnitName(const std::string& identifier) const { return mUnitPrefix + UnitSafe(identifier); }

    // A transient user timer that runs notify-send with the body as one argument.
    bool AddTimer(const SJob& job, SteadyClock::time_point deadline) {
        std::vector<std::string> args = {"systemd-run",
                                         "--user",
                                         "--quiet",
                                         "--collect",
                                         "--unit=" + UnitName(job.identifier),
                                         "--on-calendar=" + CalendarTime(job.wallDue),
                                         "--timer-property=AccuracySec=1s"};
        for (const char* name : kSessionVariables)
            if (std::getenv(name)) args.push_back(std::string("--setenv=") + name);
        for (const char* word : {"--", "notify-send", "--app-name=lumbrevale"}) args.push_back(word);
        args.push_back(job.body);
        return RunUntil(args, deadline);
    }

    // Stops this folder's timers (and any of their notifications still starting).
    void CancelTimers(SteadyClock::time_point deadline) {
        RunUntil({"systemctl", "--user", "--quiet", "stop", mUnitPrefix + "*.timer", mUnitPrefix + "*.service"},
                 deadline);
    }

    void RunJob(const SJob& job, SteadyClock::time_point deadline) {
        if (job.kind == SJob::kCancel) {
            if (mServiceManager != kAbsent) CancelTimers(deadline);
            return;
        }
        if (mServiceManager != kAbsent && AddTimer(job, deadline)) {
            mServiceManager = kPresent;
            return;
        }
        // No user manager answered: this run keeps its reminders itself.
        if (mServiceManager == kUnknown) mServiceManager = kAbsent;
        std::lock_guard<std::mutex> lock(mMutex);
        mPending.push_back({job.due, job.body});
    }

    void Run() {
        for (;;) {
            std::deque<SJob> jobs;
            std::vector<std::string> due;
            bool stopping = false;
            SteadyClock::time_point quitDeadline;
            {
                std::unique_lock<std::mutex> lock(mMutex);
                auto next = SteadyClock::time_point::max();
                for (const SPending& p : mPending) next = std::min(next, p.due);
                if (!mShown.empty()) next = std::min(next, SteadyClock::now() + std::chrono::seconds(1));
                if (mJobs.empty() && !mStopping) {
                    if (next == SteadyClock::time_point::max())
                        mWake.wait(lock);
                    else
                        mWake.wait_until(lock, next);
                }
                jobs.swap(mJobs);
                stopping = mStopping;
                quitDeadline = mQuitDeadline;
                const auto now = SteadyClock::now();
                for (auto it = mPending.begin(); it != mPending.end();) {
                    if (it->due <= now && !stopping) {
                        due.push_back(std::move(it->body));
                        it = mPending.erase(it);
                    } else {
                        ++it;
                    }
                }
            }
            // Nothing below holds the lock: the game's thread never waits for a program.
            for (const SJob& job : jobs) {
                const auto deadline = stopping ? quitDeadline : SteadyClock::now() + kCommandTimeout;
                if (stopping && SteadyClock::now() >= deadline) break;
                RunJob(job, deadline);
            }
            for (const std::string& body : due) Show(body);
            Reap();
            if (stopping) return;
        }
    }

    // notify-send may wait long for a notification service; it is never waited for.
    void Show(const std::string& body) {
        const pid_t pid = Start({"notify-send", "--app-name=lumbrevale", body});
        if (pid != 0) mShown.push_back(pid);
    }

    void Reap() {
        std::erase_if(mShown, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
    }

    const std::string mStateFile;
    const std::string mUnitPrefix;
    std::mutex mMutex;
    std::condition_variable mWake;
    std::deque<SJob> mJobs;          // for the worker, in order
    std::vector<SPending> mPending;  // in-process reminders
    bool mStopping = false;
    SteadyClock::time_point mQuitDeadline;
    // The worker's own.
    EServiceManager mServiceManager = kUnknown;
    std::vector<pid_t> mShown;  // notify-send still running
    std::thread mWorker;
};

}  // namespace

std::unique_ptr<INotificationCenter> CreateDesktopNotificationCenter(const std::string& stateDirectory) {
    return std::make_unique<CDesktopNotificationCenter>(stateDirectory);
}
