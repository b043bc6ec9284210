/*
 * Plays a cloud service and an HTTP client from memory. A service call with a callback settles its
 * outcome at once from the switches, handlers and stored objects, then passes a closure with that
 * outcome to Answer, which runs or holds it. RunHeld delivers held closures in call order. The
 * HTTP client holds nothing and replies before PostJson returns.
 */
#include "platform/null/memory_cloud.h"

#include <algorithm>

void CMemoryCloudService::Answer(std::function<void()> answer) {
    if (holdAnswers) {
        mHeld.push_back(std::move(answer));
    } else {
        answer();
    }
}

void CMemoryCloudService::RunHeld() {
    std::vector<std::function<void()>> held;
    // Swapped out first, because an answer may make a new call that is held in turn; that one
    // waits for the next RunHeld.
    held.swap(mHeld);
    for (auto& answer : held) answer();
}

size_t CMemoryCloudService::CountCalls(const std::string& function) const {
    return static_cast<size_t>(
        std::count_if(calls.begin(), calls.end(), [&](const SCall& call) { return call.function == function; }));
}

void CMemoryCloudService::GetIdentityId(std::function<void(bool ok, const std::string& id)> answer) {
    const bool ok = identityOk;
    const std::string id = identityId;
    Answer([answer, ok, id] { answer(ok, ok ? id : std::string()); });
}

std::vector<std::pair<std::string, std::string>> CMemoryCloudService::GetCallerHeaders() {
    if (!identityOk) return {};
    return {{"x-identity-id", identityId}};
}

void CMemoryCloudService::Invoke(const std::string& function, const std::string& payload,
                                 std::function<void(bool ok, const std::string& reply)> answer) {
    // Recorded before the lookup, so calls to unknown functions count too. The handler runs now
    // even if its answer is held.
    calls.push_back({function, payload});
    std::string reply;
    bool ok = false;
    auto handler = functions.find(function);
    if (handler != functions.end()) ok = handler->second(payload, &reply);
    Answer([answer, ok, reply] { answer(ok, reply); });
}

void CMemoryCloudService::Upload(const std::string& bucket, const std::string& key, std::vector<uint8_t> bytes,
                                 const std::string& contentType, std::function<void(bool ok)> answer) {
    const bool ok = !failTransfers;
    // A failed upload leaves an earlier object under the same key as it was.
    if (ok) {
        objects[bucket + "/" + key] = std::move(bytes);
        contentTypes[bucket + "/" + key] = contentType;
    }
    Answer([answer, ok] { answer(ok); });
}

void CMemoryCloudService::Download(const std::string& bucket, const std::string& key,
                                   std::function<void(bool ok, std::vector<uint8_t> bytes)> answer) {
    auto found = objects.find(bucket + "/" + key);
    const bool ok = !failTransfers && found != objects.end();
    // Copied now, so a later upload cannot change a held answer.
    std::vector<uint8_t> bytes = ok ? found->second : std::vector<uint8_t>();
    Answer([answer, ok, bytes] { answer(ok, bytes); });
}

void CRecordingHttpClient::PostJson(const SHttpRequest& request, std::function<void(const SHttpResponse&)> done) {
    requests.push_back(request);
    done(respond ? respond(request) : SHttpResponse{});
}
