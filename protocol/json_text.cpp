#include "protocol/json_text.h"

#include <exception>
#include <memory>

bool ParseJsonText(const char* begin, const char* end, Json::Value* value, bool allowComments) {
    Json::CharReaderBuilder builder;
    builder["allowComments"] = allowComments;
    builder["collectComments"] = allowComments;
    builder["stackLimit"] = 256;  // replies are shallow; deeper text is refused, not recursed into
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    try {
        return reader->parse(begin, end, value, nullptr);
    } catch (const std::exception&) {
        return false;  // the reader throws when the stack limit is exceeded
    }
}

bool ParseJsonText(const std::string& text, Json::Value* value, bool allowComments) {
    return ParseJsonText(text.data(), text.data() + text.size(), value, allowComments);
}

std::string WriteJsonText(const Json::Value& value, bool pretty) {
    Json::StreamWriterBuilder writer;
    writer["indentation"] = pretty ? "  " : "";
    return Json::writeString(writer, value);
}
