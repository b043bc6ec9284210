/*
 * Runs a small HTTP server on its own thread and answers requests from values that tests set in
 * memory. The constructor registers the routes, binds a port and starts the accept loop; each
 * handler first records the request, then answers from the shared state. Test threads and server
 * threads meet in that state, so both sides take its mutex.
 */
#include "loopback_backend.h"

#include <httplib.h>

#include <thread>

// The mutex guards the maps, the account reply and the request list. The port is written before
// the server thread starts and isn't changed afterwards, so BaseUrl() reads it without the lock.
struct CLoopbackBackend::SState {
    httplib::Server server;
    std::thread thread;
    int port = 0;
    std::mutex mutex;
    std::map<std::string, std::string> functions;
    std::map<std::string, std::string> objects;  // by "/<bucket>/<key>"
    int accountStatus = 200;
    std::string accountBody = "{}";
    std::vector<SRequest> requests;

    // Takes the mutex itself, and one thread can't lock a std::mutex twice, so handlers must call
    // this before taking their own lock. If a header occurs twice under the same name, the last
    // value is kept.
    void Record(const httplib::Request& request) {
        SRequest copy{request.method, request.path, request.body, {}};
        for (const auto& [name, value] : request.headers) copy.headers[name] = value;
        std::lock_guard<std::mutex> lock(mutex);
        requests.push_back(std::move(copy));
    }
};

CLoopbackBackend::CLoopbackBackend() : mState(std::make_unique<SState>()) {
    SState* state = mState.get();
    state->server.Post(R"(/functions/([A-Za-z0-9_]+))",
                       [state](const httplib::Request& request, httplib::Response& response) {
                           state->Record(request);
                           std::lock_guard<std::mutex> lock(state->mutex);
                           auto found = state->functions.find(request.matches[1]);
                           if (found == state->functions.end()) {
                               response.status = 404;
                               return;
                           }
                           response.set_content(found->second, "application/json");
                       });
    state->server.Put(R"(/store(/.+))", [state](const httplib::Request& request, httplib::Response& response) {
        state->Record(request);
        std::lock_guard<std::mutex> lock(state->mutex);
        // The captured part keeps its leading slash: PUT /store/b/k is stored under /b/k, the form
        // HasObject() has to be given. A second PUT replaces the first.
        state->objects[request.matches[1]] = request.body;
        response.status = 200;
    });
    state->server.Get(R"(/store(/.+))", [state](const httplib::Request& request, httplib::Response& response) {
        state->Record(request);
        std::lock_guard<std::mutex> lock(state->mutex);
        auto found = state->objects.find(request.matches[1]);
        if (found == state->objects.end()) {
            response.status = 404;
            return;
        }
        response.set_content(found->second, "binary/octet-stream");
    });
    state->server.Post(R"(/account/v1/.+)", [state](const httplib::Request& request, httplib::Response& response) {
        state->Record(request);
        std::lock_guard<std::mutex> lock(state->mutex);
        response.status = state->accountStatus;
        response.set_content(state->accountBody, "application/json");
    });
    // Bound and listening before the accept loop starts, so requests made at once queue up.
    state->port = state->server.bind_to_any_port("127.0.0.1");
    state->thread = std::thread([state] { state->server.listen_after_bind(); });
}

CLoopbackBackend::~CLoopbackBackend() {
    // join() returns once the accept loop has ended, so stop() has to come first. The state must
    // outlive the thread, since the handlers hold a raw pointer to it.
    mState->server.stop();
    mState->thread.join();
}

std::string CLoopbackBackend::BaseUrl() const { return "http://127.0.0.1:" + std::to_string(mState->port); }

void CLoopbackBackend::SetFunctionReply(const std::string& name, const std::string& reply) {
    std::lock_guard<std::mutex> lock(mState->mutex);
    mState->functions[name] = reply;
}

void CLoopbackBackend::SetAccountReply(int status, const std::string& body) {
    std::lock_guard<std::mutex> lock(mState->mutex);
    mState->accountStatus = status;
    mState->accountBody = body;
}

std::vector<CLoopbackBackend::SRequest> CLoopbackBackend::Requests() {
    std::lock_guard<std::mutex> lock(mState->mutex);
    // Returns a copy made under the lock, so the caller can walk it while further requests arrive.
    return mState->requests;
}

bool CLoopbackBackend::HasObject(const std::string& path) {
    std::lock_guard<std::mutex> lock(mState->mutex);
    return mState->objects.count(path) != 0;
}
