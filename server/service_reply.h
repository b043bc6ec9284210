// What a handler answers: the HTTP status and the JSON text of the reply.
#pragma once

#include <json/json.h>

#include <string>

struct SServiceReply {
    int httpStatus = 200;
    Json::Value json;
};

// {"statusCode": 200, "body": body}, as the game's cloud-function client reads it.
SServiceReply FunctionOk(const Json::Value& body);
// A refused call: the caller may not act for that user (403), or the request is malformed (400).
SServiceReply Refused(int httpStatus);
