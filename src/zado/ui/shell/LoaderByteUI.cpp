#include "zado/ui/shell/LoaderByteUI.h"

#include <exception>
#include <memory>
#include <utility>

#include "common/util/StaticHttpClientContainer.h"
#include "platform/log/Log.h"
#include "zado/util/SaveData.h"

namespace zado::ui::shell {

LoaderByteUI::LoaderByteUI(BytesHandler fBackIn, FailureHandler errorFBackIn)
    : fBack_(std::move(fBackIn)), errorFBack_(std::move(errorFBackIn)) {}

void LoaderByteUI::loadByteResouceAndSave(const std::string& url, const std::string& resouceName) {
    removeByteLoader();
    // An empty name finds nothing, so such a resource is downloaded every time.
    if (!resouceName.empty()) {
        if (auto stored = util::SaveData::getZadoGameResource(resouceName)) {
            dispathData(*stored, [resouceName](bool decoded) {
                if (!decoded) {
                    ZADO_LOG(Debug, "stored resource " << resouceName << " is refused, dropped");
                    util::SaveData::clearZadoGameResource(resouceName);
                }
            });
            return;
        }
    }
    platform::HttpClient* http = common::util::StaticHttpClientContainer::httpClient();
    if (http == nullptr) {
        ZADO_LOG(Debug, "resource " << url << ": no HTTP client");
        fail();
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
        fail();
    };
    download_ = http->get(url, std::move(callbacks));
}

void LoaderByteUI::removeByteLoader() {
    download_.reset();
    if (verdictHanded_) {
        request_ = std::make_shared<const bool>();
        verdictHanded_ = false;
    }
}

void LoaderByteUI::fail() {
    if (errorFBack_) {
        errorFBack_();
    }
}

void LoaderByteUI::dispathData(const platform::Bytes& resourceData,
                               std::function<void(bool)> onVerdict) {
    if (!fBack_) {
        return;
    }
    auto given = std::make_shared<bool>(false);
    verdictHanded_ = true;
    Verdict verdict = [request = std::weak_ptr(request_), given,
                       onVerdict = std::move(onVerdict)](bool decoded) {
        if (*given || request.expired()) {
            return;
        }
        *given = true;
        onVerdict(decoded);
    };
    try {
        fBack_(resourceData, verdict);
    } catch (const std::exception& error) {
        ZADO_LOG(Debug, "resource handler failed: " << error.what());
        verdict(false);
    }
}

void LoaderByteUI::completeDownload(const platform::Bytes& resourceData) {
    download_.reset();
    if (resouceName_.empty()) {
        dispathData(resourceData, [](bool) {});
        return;
    }
    // Kept until the handler has decoded them: only bytes that decoded are stored.
    auto downloaded = std::make_shared<const platform::Bytes>(resourceData);
    dispathData(*downloaded, [name = resouceName_, downloaded](bool decoded) {
        if (decoded) {
            util::SaveData::saveZadoGameResource(name, *downloaded);
        }
    });
}

}  // namespace zado::ui::shell
