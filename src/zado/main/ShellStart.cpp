#include "zado/main/ShellStart.h"

#include "common/channelhost/ScriptedChannelHost.h"
#include "common/util/ApplicationConst.h"
#include "common/util/StaticGpuPaneContainer.h"
#include "common/util/StaticHttpClientContainer.h"
#include "platform/files/DataDirectory.h"
#include "platform/log/Log.h"
#include "platform/sound/SoundFolder.h"
#include "zado/res/SymbolLibrary.h"
#include "zado/sound/NwSoundHelper.h"
#include "zado/util/ApplicationConst.h"
#include "zado/util/SaveData.h"
#include "zado/util/URLUtil.h"
#include "zado/util/ZadoGameConst.h"

namespace zado::main {

namespace {
constexpr const char* kApplicationFolder = "zado";
constexpr const char* kDatabaseFile = "stores.sqlite";
constexpr const char* kLauncherGameType = "Zevedu";
constexpr const char* kLauncherEdition = "quorvpay";

std::filesystem::path databaseFile(const platform::LaunchOptions& options) {
    const std::filesystem::path explicitDirectory = options.dataDirectory.value_or("");
    return platform::DataDirectory::resolve(kApplicationFolder, explicitDirectory) / kDatabaseFile;
}
}  // namespace

ShellStart::ShellStart(platform::EventLoop& loop, platform::Stage& stage,
                       platform::Lifecycle& lifecycle, const platform::LaunchOptions& options,
                       platform::VoiceDevices& voices)
    : stage_(stage),
      http_(loop),
      stores_(loop, databaseFile(options)),
      credentials_(kApplicationFolder),
      browser_(loop),
      sounds_(platform::SoundFolder::ofThisProcess()) {
    util::SaveData::setBackends(stores_, credentials_);
    util::URLUtil::setBrowser(&browser_);
    ::common::util::StaticHttpClientContainer::setHttpClient(&http_);
    sound::NwSoundHelper::setSoundPlayer(&sounds_);
    res::SymbolLibrary::install([] { return util::ZadoGameConst::SCREEN_TYPE; });
    if (options.clientType) {
        util::ApplicationConst::CLIENTTYPE = *options.clientType;
    }
    if (options.serviceUrl) {
        MainZov::DEFAULT_SERVE_URL = *options.serviceUrl;
    }
    if (options.edition) {
        util::ApplicationConst::SDK_PLATFORM_TYPE = *options.edition;
    }
    // The stage is the design screen; the backend scales it to the window.
    const MainZov::Platform platform{stage,
                                     http_,
                                     lifecycle,
                                     static_cast<int>(stage.stageWidth()),
                                     static_cast<int>(stage.stageHeight()),
                                     nullptr,
                                     &voices};
    if (util::ApplicationConst::CLIENTTYPE == "mobile") {
        if (options.cdnUrl || options.requestTag || options.gameVersion) {
            ZADO_LOG(Warning,
                     "--cdn, --request-tag and --game-version are what a launcher hands "
                     "in; the stand-alone start takes none of them");
        }
        mainZov_ = std::make_shared<MainZov>(platform);
        stage_.addChild(mainZov_);
        return;
    }
    ::common::util::ApplicationConst::SCALE_X =
        stage.stageHeight() / ::common::util::ApplicationConst::SCREEN_HEIGHT;
    ::common::util::ApplicationConst::SCALE_Y =
        stage.stageWidth() / ::common::util::ApplicationConst::SCREEN_WIDTH;
    auto gpuPane = std::make_shared<::common::ui::GpuPane>();
    stage.gpuRoot().addChild(gpuPane);
    ::common::util::StaticGpuPaneContainer::Gpu_Pane = gpuPane;
    mainZov_ = std::make_shared<MainZov>(platform);
    startHosted(options);
}

ShellStart::~ShellStart() {
    stage_.removeChild(mainZov_.get());
    sound::NwSoundHelper::setSoundPlayer(nullptr);
    ::common::util::StaticHttpClientContainer::setHttpClient(nullptr);
    util::URLUtil::setBrowser(nullptr);
    util::SaveData::reset();
}

void ShellStart::startHosted(const platform::LaunchOptions& options) {
    using Launcher = ::common::util::ApplicationConst;
    MainZov& entry = *mainZov_;
    entry.setGameScale(Launcher::SCALE_X, Launcher::SCALE_Y);
    entry.setGametype(options.gameType.value_or(kLauncherGameType));
    entry.setSdktype(options.edition.value_or(kLauncherEdition));
    entry.setUrl(MainZov::DEFAULT_SERVE_URL, options.cdnUrl.value_or(""),
                 options.requestTag.value_or(""));
    entry.setGameVersionInfo(Launcher::GAMENAME, options.clientType.value_or(Launcher::CLIENTTYPE),
                             options.gameVersion.value_or(Launcher::GAMEVERSION));
    entry.setLoginUI();
    ::common::channelhost::ScriptedChannelHost::handIn(
        entry, util::ApplicationConst::SDK_PLATFORM_TYPE, channelAccounts_);
    stage_.addChild(mainZov_);
}

}  // namespace zado::main
