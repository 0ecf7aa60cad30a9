#pragma once

#include <string>
#include <vector>

#include "platform/http/ScriptedHttpClient.h"
#include "zado/web/WebReply.h"

namespace zado::testsupport {

// A scripted web service with what it was last sent as a letter request.
class ScriptedLetterService {
protected:
    const platform::ScriptedHttpClient::Request& lastRequest() const {
        return http.request(http.requestCount() - 1);
    }
    void respondLast(const std::string& body) { http.respond(http.requestCount() - 1, body); }
    // The operation, from the path's last part less its ".do".
    std::string lastOperation() const {
        const std::string& url = lastRequest().url;
        const std::size_t from = url.rfind('/') + 1;
        return url.substr(from, url.size() - from - 3);
    }
    // The values of the last letter, in field order, their CDATA pieces joined.
    std::vector<std::string> lastValues() const {
        const web::WebReply letter(lastRequest().body);
        std::vector<std::string> values;
        for (const auto& field : letter.root().child("i").children()) {
            std::string value;
            for (const auto& piece : field.children()) {
                value += piece.text();
            }
            values.push_back(value);
        }
        return values;
    }

    platform::ScriptedHttpClient http;
};

}  // namespace zado::testsupport
