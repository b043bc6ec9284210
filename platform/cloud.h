// The cloud back end of the game server: an identity per install (issued by the server
// with a secret, both kept in a 0600 file beside the account file), named functions
// taking and answering JSON text, and an object store of whole files. Every request
// carries the identity and its secret. Answers may come on any thread; the caller
// hands them to the main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class ICloudService {
public:
    virtual ~ICloudService() = default;
    // The identity id of this install, asked of the server the first time; ok false when
    // none can be had.
    virtual void GetIdentityId(std::function<void(bool ok, const std::string& id)> answer) = 0;
    // The headers that prove the identity (id and secret) for other services of the same
    // server; empty until the identity is known. Never logged or shown.
    virtual std::vector<std::pair<std::string, std::string>> GetCallerHeaders() = 0;
    // Calls the function with the payload (JSON text). ok false for a transport error or
    // a refused call; the reply is the function's answer text, not yet checked.
    virtual void Invoke(const std::string& function, const std::string& payload,
                        std::function<void(bool ok, const std::string& reply)> answer) = 0;
    virtual void Upload(const std::string& bucket, const std::string& key, std::vector<uint8_t> bytes,
                        const std::string& contentType, std::function<void(bool ok)> answer) = 0;
    virtual void Download(const std::string& bucket, const std::string& key,
                          std::function<void(bool ok, std::vector<uint8_t> bytes)> answer) = 0;
};

// Installed by the app; none installed means offline.
void SetCloudService(std::unique_ptr<ICloudService> service);
ICloudService* GetCloudService();

struct SCloudEndpoints {
    std::string functionsUrl;  // functions are POSTed to <functionsUrl>/<name>
    std::string storeUrl;      // objects live at <storeUrl>/<bucket>/<key>
    std::string identityPool;  // "region:uuid"; empty = no identity
    std::string stateFolder;   // where the install's identity and secret are kept
    std::string identityUrl;   // identities are POSTed for here
};
// The libcurl backend; null when no functions URL is given.
std::unique_ptr<ICloudService> CreateCurlCloudService(const SCloudEndpoints& endpoints);
