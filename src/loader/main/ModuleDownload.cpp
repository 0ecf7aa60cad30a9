#include "loader/main/ModuleDownload.h"

namespace loader::main {

void ModuleDownload::start(const std::string& url, Handlers handlers) {
    handlers_ = std::move(handlers);
    platform::HttpCallbacks callbacks;
    callbacks.onSuccess = [this](const platform::HttpResponse& response) {
        stallTimer_.reset();
        handlers_.onComplete(response.body);
    };
    callbacks.onFailure = [this](const platform::HttpError& error) {
        stallTimer_.reset();
        handlers_.onFailure(error.kind);
    };
    callbacks.onProgress = [this](uint64_t loaded, uint64_t total) {
        watchForStall();
        handlers_.onProgress(loaded, total);
    };
    watchForStall();
    request_ = http_.get(url, std::move(callbacks));
}

void ModuleDownload::watchForStall() {
    stallTimer_ = loop_.callLater(stallTimeoutMs_, [this] {
        request_.reset();
        handlers_.onFailure(platform::HttpErrorKind::Timeout);
    });
}

}  // namespace loader::main
