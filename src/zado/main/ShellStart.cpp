/*
 * Turns the launch options into process-wide settings, builds the entry object and puts it on the
 * stage by one of two roads. The client type "mobile" adds the object at once and stops there. Any
 * other type first works out the scale and the GPU pane, then configures the object through its
 * host calls and adds it last. The settings are statics, so they stay as set after this object is
 * gone.
 */
#include "zado/main/ShellStart.h"

#include "common/channelhost/ScriptedChannelHost.h"
#include "common/util/ApplicationConst.h"
#include "common/util/LocalDataFolder.h"
#include "common/util/StaticGpuPaneContainer.h"
#include "platform/log/Log.h"
#include "zado/util/ApplicationConst.h"

namespace zado::main {

namespace {
// Fallbacks for the hosted road when the command line names no game type or edition; the "mobile"
// road reads neither.
constexpr const char* kLauncherGameType = "Zevedu";
constexpr const char* kLauncherEdition = "quorvpay";
}  // namespace

ShellStart::ShellStart(platform::EventLoop& loop, platform::Stage& stage,
                       platform::Lifecycle& lifecycle, const platform::LaunchOptions& options,
                       platform::VoiceDevices& voices)
    : loop_(loop),
      stage_(stage),
      services_(loop, ::common::util::LocalDataFolder::resolve(options.dataDirectory)) {
    // An absent option leaves the static's present value. These writes come first because
    // CLIENTTYPE picks the road below and startHosted reads the other two.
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
    const MainZov::Platform platform{loop,
                                     stage,
                                     services_.http(),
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
    // The pane is on the GPU root and in its static holder before the entry object is built, so it
    // can already be found during construction and the host calls.
    auto gpuPane = std::make_shared<::common::ui::GpuPane>();
    stage.gpuRoot().addChild(gpuPane);
    ::common::util::StaticGpuPaneContainer::Gpu_Pane = gpuPane;
    mainZov_ = std::make_shared<MainZov>(platform);
    startHosted(options);
}

ShellStart::~ShellStart() {
    // The stage shares ownership, so without this the entry object would stay on display after
    // services_, whose web client it was given, is destroyed. mainZov_ is declared after services_
    // and is therefore released before it.
    stage_.removeChild(mainZov_.get());
}

void ShellStart::startHosted(const platform::LaunchOptions& options) {
    using Launcher = ::common::util::ApplicationConst;
    MainZov& entry = *mainZov_;
    entry.setGameScale(Launcher::SCALE_X, Launcher::SCALE_Y);
    entry.setGametype(options.gameType.value_or(kLauncherGameType));
    entry.setSdktype(options.edition.value_or(kLauncherEdition));
    // DEFAULT_SERVE_URL already carries the command line's service address when one was given,
    // because the constructor stored it there.
    entry.setUrl(MainZov::DEFAULT_SERVE_URL, options.cdnUrl.value_or(""),
                 options.requestTag.value_or(""));
    // Launcher is the common ApplicationConst, a different class from the zado one whose
    // CLIENTTYPE chose this road; setting one does not change the other.
    entry.setGameVersionInfo(Launcher::GAMENAME, options.clientType.value_or(Launcher::CLIENTTYPE),
                             options.gameVersion.value_or(Launcher::GAMEVERSION));
    entry.setLoginUI();
    ::common::channelhost::ScriptedChannelHost::handIn(
        entry, util::ApplicationConst::SDK_PLATFORM_TYPE, services_.channelAccounts(), loop_);
    // Joins the display last, so nothing is shown before the host calls are done.
    stage_.addChild(mainZov_);
}

}  // namespace zado::main
