// lumbrevale-server --data DIR --listen 127.0.0.1:PORT
// Serves the game's online layer over plain HTTP on the loopback interface, keeping
// everything in DIR. PORT 0 picks a free port. Once it serves it prints one line,
// "listening on http://127.0.0.1:PORT", and writes the settings the game needs to
// DIR/game-settings.env.
#include <fcntl.h>
#include <httplib.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

#include "server/http_service.h"
#include "server/server_store.h"

namespace {
struct SOptions {
    std::string data;
    std::string host;
    // Stays -1 when --listen is missing, which ParseOptions then rejects; 0 cannot serve as the
    // mark because it asks for a free port.
    int port = -1;
};

bool ParseOptions(int argc, char** argv, SOptions* options) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        const std::string value = argv[i + 1];
        if (name == "--data") {
            options->data = value;
        } else if (name == "--listen") {
            const size_t colon = value.rfind(':');
            if (colon == std::string::npos) return false;
            options->host = value.substr(0, colon);
            const std::string port = value.substr(colon + 1);
            // Digits only and at most five of them, so std::stoi cannot throw; 99999 still parses
            // and is refused by the range check at the end.
            if (port.empty() || port.size() > 5 || port.find_first_not_of("0123456789") != std::string::npos)
                return false;
            options->port = std::stoi(port);
        } else {
            return false;
        }
    }
    return argc % 2 == 1 && !options->data.empty() && options->port >= 0 && options->port <= 65535;
}

// The server speaks plain HTTP, which is safe on the loopback interface only.
bool IsLoopback(const std::string& host) { return host.rfind("127.", 0) == 0 && host.size() <= 15; }

// Writes beside the target and renames, so the game does not read a half-written file. Mode 0600
// keeps the API key in it from other users.
bool WriteGameSettings(const std::string& folder, const std::string& base, const CServerStore& store) {
    const std::string path = folder + "/game-settings.env";
    const std::string temporary = path + ".tmp";
    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    const std::string text = "LUMBREVALE_FUNCTIONS_URL=" + base + "/functions\n" + "LUMBREVALE_STORE_URL=" + base +
                             "/store\n" + "LUMBREVALE_ACCOUNT_HOST=" + base + "/account\n" +
                             "LUMBREVALE_API_KEY=" + store.ApiKey() + "\n" + "LUMBREVALE_IDENTITY_URL=" + base +
                             "/identity\n" + "LUMBREVALE_IDENTITY_POOL=" + store.IdentityPool() + "\n" +
                             "LUMBREVALE_BACKUP_URL=" + base + "/backup\n";
    // A short write counts as failure and leaves the previous settings file in place.
    const bool ok = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) && fsync(fd) == 0;
    close(fd);
    return ok && rename(temporary.c_str(), path.c_str()) == 0;
}
}  // namespace

int main(int argc, char** argv) {
    SOptions options;
    if (!ParseOptions(argc, argv, &options)) {
        std::fprintf(stderr, "usage: %s --data DIR --listen 127.0.0.1:PORT\n", argv[0]);
        return 2;
    }
    if (!IsLoopback(options.host)) {
        std::fprintf(stderr, "lumbrevale-server: plain HTTP listens on 127.0.0.1 only, not %s\n", options.host.c_str());
        return 2;
    }
    // Set before the store is opened, so the files it creates are closed to other users from the
    // start.
    umask(077);
    CServerStore store(options.data);
    std::string error;
    if (!store.Open(&error)) {
        std::fprintf(stderr, "lumbrevale-server: %s\n", error.c_str());
        return 1;
    }

    // Signals are taken by one thread, which stops the server; the others never see them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // New threads inherit this mask, so it must be set before the server and the stopper thread
    // start; sigwait also needs the signals blocked.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    // Writing to a connection the client has closed then returns an error instead of ending the
    // process.
    signal(SIGPIPE, SIG_IGN);

    httplib::Server server;
    InstallRoutes(server, store);
    int port = options.port;
    if (port == 0) {
        // Binding comes before the settings are written because only now is the real port known
        // when 0 was asked for.
        port = server.bind_to_any_port(options.host);
    } else if (!server.bind_to_port(options.host, port)) {
        port = -1;
    }
    if (port <= 0) {
        std::fprintf(stderr, "lumbrevale-server: cannot listen on %s:%d\n", options.host.c_str(), options.port);
        return 1;
    }
    const std::string base = "http://" + options.host + ":" + std::to_string(port);
    // A failure here is reported but does not stop the server.
    if (!WriteGameSettings(options.data, base, store))
        std::fprintf(stderr, "lumbrevale-server: cannot write %s/game-settings.env\n", options.data.c_str());

    // Uses server by reference, so it has to be joined before main returns.
    std::thread stopper([&server, stopSignals] {
        int signalNumber = 0;
        sigwait(&stopSignals, &signalNumber);
        server.stop();
    });
    std::printf("listening on %s\n", base.c_str());
    std::fflush(stdout);
    const bool served = server.listen_after_bind();
    // Wake the signal thread when the server ended by itself.
    if (server.is_running() || !served) kill(getpid(), SIGTERM);
    stopper.join();
    return served ? 0 : 1;
}
