/*
 * Builds the text that goes around the messages of the game socket: the optional opening request,
 * the policy address and the line end after a message. The functions only return strings; writing
 * them is left to the caller.
 */
#include "zado/socketdata/GameSocketRules.h"

namespace zado::socketdata {

std::optional<std::string> GameSocketRules::preamble(std::string_view requestKey,
                                                     std::string_view host, std::int32_t port) {
    if (requestKey != PREAMBLE_REQUEST_KEY) {
        return std::nullopt;
    }
    std::string text = "GET / HTTP/1.1\r\nHost:";
    text += host;
    text += ':';
    text += std::to_string(port);
    // The first line break ends the Host line, the second makes the empty line that ends an HTTP
    // header.
    text += "\r\n\r\n";
    return text;
}

std::string GameSocketRules::policyAddress(std::string_view policyHost, std::int32_t policyPort) {
    std::string address = "xmlsocket://";
    address += policyHost;
    address += ':';
    address += std::to_string(policyPort);
    return address;
}

std::string GameSocketRules::frame(std::string_view message) {
    std::string line;
    line.reserve(message.size() + LINE_END.size());
    line += message;
    line += LINE_END;
    return line;
}

}  // namespace zado::socketdata
