#pragma once

#include <memory>
#include <optional>
#include <string>

#include "common/ui/GpuPane.h"
#include "common/util/GameModuleEntry.h"
#include "loader/event/GetCurrentProgramVersionCompleteEvent.h"
#include "loader/main/ModuleDownload.h"
#include "loader/module/ModuleLoader.h"
#include "loader/module/ModuleVerifier.h"
#include "loader/ui/LoaderPane.h"
#include "loader/util/LauncherSettings.h"
#include "loader/util/SaveData.h"
#include "loader/xml/XMLOption.h"
#include "platform/app/Lifecycle.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/files/FileStorage.h"
#include "platform/http/HttpClient.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Subscription.h"
#include "platform/store/LocalStores.h"
#include "zado/util/NativeApplicationUtils.h"

namespace loader::main {

// The launcher's entry object and root view. It scales itself to the screen, starts the GPU
// layer and plays the splash, then works through one fixed chain on its progress screen: the
// service addresses, the newest module's version, the download of a newer module or the copy
// of the packaged one, the check of the module against the publisher's key, and the start of
// the module's entry object through the host interface. It never retries: a failure shows its
// message and stops the chain.
class MainZov : public platform::Sprite {
public:
    enum class State {
        Splash,
        ServiceInfo,
        VersionCheck,
        Update,
        PackagedCopy,
        Storing,
        Starting,
        Running,
        Stopped
    };

    // What the launcher works on; each outlives the launcher.
    struct Ports {
        platform::EventLoop& loop;
        platform::Stage& stage;
        platform::Lifecycle& lifecycle;
        platform::HttpClient& http;
        // The module's download, with a longer time-out than the requests.
        platform::HttpClient& downloads;
        platform::LocalStores& stores;
        // The application's storage folder, where the module is stored.
        platform::FileStorage& storage;
        // The files packaged with the application.
        platform::FileStorage& package;
        module::ModuleLoader& loader;
    };

    static constexpr const char* kCheckingText = "检查更新";
    static constexpr const char* kUpdatingText = "正在更新游戏";
    static constexpr const char* kUpdatedText = "更新游戏完成";
    static constexpr const char* kStartingText = "正在启动游戏";
    static constexpr const char* kSaveFailedText = "保存文件出错";
    static constexpr const char* kStartFailedText = "启动游戏出错,请重新启动";
    static constexpr const char* kNetworkFailedText = "请检查网络是否已经连接";
    static constexpr const char* kUpdateRefusedText = "更新游戏出错";
    static constexpr const char* kPackageUnreadableText = "解析本地程序出错";

    MainZov(Ports ports, util::LauncherSettings settings);
    ~MainZov() override;
    std::string className() const override { return "LoaderMainZov"; }

    State state() const { return state_; }
    const ui::LoaderPane& loaderPane() const { return *loaderPane_; }
    const std::string& version() const { return version_; }

private:
    void startGame(std::shared_ptr<::common::ui::GpuPane> root);
    void showMcHandler();
    void showLoaderPane();
    void getServerInfoLoginComplete(const std::optional<xml::XMLOption::ServiceInfo>& info);
    void checkProgram();
    void getCurrentProgramVersionComplete(
        const event::GetCurrentProgramVersionCompleteEvent& event);
    void updateProgram(const std::string& fileVersion);
    void showProgress(uint64_t loaded, uint64_t total);
    void downloadFailed(platform::HttpErrorKind kind);
    void startInstalled();
    void copyPackagedModule();
    void loadComplete(const platform::Bytes& bytes);
    void startStoredModule();
    void loadByteArrayComplete(std::unique_ptr<::common::util::GameModuleEntry> entry);
    // The module, when it passes the publisher's check, is the announced version (when one
    // was announced) and is not older than the floor (when there is one).
    std::optional<module::VerifiedModule> check(const platform::Bytes& bytes,
                                                const std::optional<std::string>& announced,
                                                const std::optional<std::string>& floor);
    void deleteLocationData();
    void stop(const std::string& message);
    void enter(State state) { state_ = state; }

    Ports ports_;
    util::LauncherSettings settings_;
    util::SaveData saveData_;
    module::ModuleVerifier verifier_;
    xml::XMLOption xmlOption_;
    ModuleDownload download_;
    State state_ = State::Splash;

    std::string version_ = util::LauncherSettings::kPackagedVersion;
    std::string serveUrl_;
    std::string cdnUrl_;
    std::string requestURL_;
    bool upateProgramFlg_ = false;
    double gameScaleX_ = 1;
    double gameScaleY_ = 1;

    std::unique_ptr<zado::util::NativeApplicationUtils> nativeApplicationUtils_;
    std::shared_ptr<platform::MovieClip> splash_;
    std::shared_ptr<ui::LoaderPane> loaderPane_;
    std::shared_ptr<::common::ui::GpuPane> gpuPane_;
    std::unique_ptr<::common::util::GameModuleEntry> entry_;
    platform::Subscription gpuRootReport_;
    platform::Subscription splashCheck_;
};

}  // namespace loader::main
