#include "LauncherStart.h"

#include <stdexcept>

#include "common/util/LocalDataFolder.h"

namespace launcher {

namespace {

// The publisher's public key, written into the build by the signing tool.
constexpr const char* kPublisherKeyHex =
#include "loader/PublisherKey.inc"
    ;
// A download is given as long as a big module needs on a slow line; a stall ends it sooner.
constexpr int64_t kDownloadTimeoutMs = 30 * 60 * 1000;

loader::util::LauncherSettings settingsFor(const platform::LaunchOptions& options) {
    loader::util::LauncherSettings settings;
    const auto key = loader::module::ModuleVerifier::keyFromHex(kPublisherKeyHex);
    if (!key) {
        throw std::runtime_error("the launcher was built without its publisher's key");
    }
    settings.publisherKey = *key;
    settings.serveUrl = options.serviceUrl.value_or(settings.serveUrl);
    return settings;
}

platform::HttpSettings downloadSettings() {
    platform::HttpSettings settings;
    settings.timeoutMs = kDownloadTimeoutMs;
    settings.maxBodyBytes = loader::util::LauncherSettings{}.maxModuleBytes;
    return settings;
}

std::filesystem::path installFolder() {
    std::error_code error;
    const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::current_path() : executable.parent_path();
}

}  // namespace

LauncherStart::LauncherStart(const platform::ClientRun::Context& context)
    : stage_(context.stage),
      dataFolder_(::common::util::LocalDataFolder::resolve(context.options.dataDirectory)),
      http_(context.loop),
      downloads_(context.loop, downloadSettings()),
      stores_(context.loop, ::common::util::LocalDataFolder::storesDatabase(dataFolder_)),
      storage_(dataFolder_),
      package_(installFolder()),
      host_{context.loop, context.stage, context.lifecycle, &context.voices, dataFolder_},
      loader_(host_) {
    mainZov_ = std::make_shared<loader::main::MainZov>(
        loader::main::MainZov::Ports{context.loop, context.stage, context.lifecycle, http_,
                                     downloads_, stores_, storage_, package_, loader_},
        settingsFor(context.options));
    stage_.addChild(mainZov_);
}

LauncherStart::~LauncherStart() {
    stage_.removeChild(mainZov_.get());
}

}  // namespace launcher
