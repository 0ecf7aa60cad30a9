#include "zado/ui/shell/LoaderByteUI.h"

#include <exception>
#include <utility>

#include "common/util/StaticHttpClientContainer.h"
#include "platform/log/Log.h"
#include "zado/util/SaveData.h"

namespace zado::ui::shell {

LoaderByteUI::LoaderByteUI(BytesHandler fBackIn) : fBack_(std::move(fBackIn)) {}

void LoaderByteUI::loadByteResouceAndSave(const std::string& url, const std::string& resouceName) {
    removeByteLoader();
    // An empty name finds nothing, so such a resource is downloaded every time.
    if (!resouceName.empty()) {
        if (auto stored = util::SaveData::getZadoGameResource(resouceName)) {
            dispathData(*stored);
            return;
        }
    }
    platform::HttpClient* http = common::util::StaticHttpClientContainer::httpClient();
    if (http == nullptr) {
        ZADO_LOG(Debug, "resource " << url << ": no HTTP client");
        return;
    }
    resouceName_ = resouceName;
    platform::HttpCallbacks callbacks;
    callbacks.onSuccess = [this](const platform::HttpResponse& response) {
        completeDownload(response.body);
    };
    callbacks.onFailure = [this, url](const platform::HttpError& error) {
        download_.reset();
        ZADO_LOG(Debug, "resource " << url << " failed: " << error.message);
    };
    download_ = http->get(url, std::move(callbacks));
}

void LoaderByteUI::removeByteLoader() {
    download_.reset();
}

void LoaderByteUI::dispathData(const platform::Bytes& resourceData) {
    if (!fBack_) {
        return;
    }
    try {
        fBack_(resourceData);
    } catch (const std::exception& error) {
        ZADO_LOG(Debug, "resource handler failed: " << error.what());
    }
}

void LoaderByteUI::completeDownload(const platform::Bytes& resourceData) {
    download_.reset();
    if (!resouceName_.empty()) {
        util::SaveData::saveZadoGameResource(resouceName_, resourceData);
    }
    dispathData(resourceData);
}

}  // namespace zado::ui::shell
