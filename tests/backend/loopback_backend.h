// A loopback back end on 127.0.0.1 with an ephemeral port: cloud functions at
// POST /functions/<name>, the object store at PUT/GET /store/<bucket>/<key>, and the
// account service at POST /account/v1/... . Function answers are scripted by name.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class CLoopbackBackend {
public:
    struct SRequest {
        std::string method;
        std::string path;
        std::string body;
        std::map<std::string, std::string> headers;
    };

    CLoopbackBackend();
    ~CLoopbackBackend();

    std::string BaseUrl() const;  // http://127.0.0.1:<port>
    // Reply text of a function; without one the function answers 404.
    void SetFunctionReply(const std::string& name, const std::string& reply);
    void SetAccountReply(int status, const std::string& body);
    std::vector<SRequest> Requests();
    bool HasObject(const std::string& path);

private:
    struct SState;
    std::unique_ptr<SState> mState;
};
