/*
 * Turns an operation name into a request path and hands the letter's text, with both handlers, to
 * the shared poster.
 */
#include "zado/web/LetterPoster.h"

#include <utility>

namespace zado::web {

std::string LetterPoster::pathOf(std::string_view operation) {
    std::string path(kPathHead);
    path += operation;
    path += kPathTail;
    return path;
}

void LetterPoster::post(std::string_view serviceUrl, std::string_view operation,
                        const LetterEnvelope& letter, WebRequestPoster::ReplyHandler onReply,
                        WebRequestPoster::FailureHandler onFailure) {
    // The letter becomes text here, so it need not outlive the call.
    poster_.postBody(serviceUrl, pathOf(operation), letter.body(), std::move(onReply),
                     std::move(onFailure));
}

}  // namespace zado::web
