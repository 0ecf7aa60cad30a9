/*
 * Takes the launcher from splash to running module through callbacks, where each reply handler
 * starts the next step. Downloaded and packaged bytes meet in loadComplete, which checks and
 * stores them; a module already stored skips that and goes straight to startStoredModule, which
 * reads the file back and checks it before loading. upateProgramFlg_ tells loadComplete where its
 * bytes came from, and version_ carries the version in use or announced. loadComplete records a
 * version only after the file is written, and deleteLocationData clears both.
 */
#include "loader/main/MainZov.h"

#include "common/util/ApplicationConst.h"
#include "common/util/StaticGpuPaneContainer.h"
#include "loader/util/ModuleVersion.h"
#include "platform/art/ArtLibrary.h"
#include "platform/log/Log.h"

namespace loader::main {

namespace {
using Common = ::common::util::ApplicationConst;
constexpr const char* kSplashSymbol = "ShowMC";
constexpr double kSplashX = 75;
constexpr double kSplashY = 356;

// A reported total of 0 shows a full bar once bytes arrived, an empty one before.
double fractionOf(uint64_t loaded, uint64_t total) {
    if (total == 0) {
        return loaded > 0 ? 1 : 0;
    }
    // 50 of 200 bytes gives 0.25; dividing the integers themselves would give 0 until the last
    // byte.
    return static_cast<double>(loaded) / static_cast<double>(total);
}

// Strictly lower: a module of the same version as the floor passes, which a freshly stored module
// relies on when it is checked again at its start.
bool isLower(const std::string& version, const std::optional<std::string>& than) {
    if (!than) {
        return false;
    }
    const auto mine = util::ModuleVersion::parse(version);
    const auto theirs = util::ModuleVersion::parse(*than);
    return mine && theirs && *mine < *theirs;
}

// Compares the parsed versions, not their text; a version that does not parse equals nothing, not
// even itself.
bool sameVersion(const std::string& one, const std::string& other) {
    const auto first = util::ModuleVersion::parse(one);
    const auto second = util::ModuleVersion::parse(other);
    return first && second && *first == *second;
}
}  // namespace

// Members are initialised in the header's order, not this list's. settings_ must stay declared
// before verifier_, download_ and serveUrl_, which read it, and they must read the member because
// the parameter has been moved from.
MainZov::MainZov(Ports ports, util::LauncherSettings settings)
    : ports_(ports),
      settings_(std::move(settings)),
      saveData_(ports.stores),
      verifier_(settings_.publisherKey, ::common::util::GameModuleEntry::kAbiVersion),
      xmlOption_(ports.http),
      download_(ports.downloads, settings_.stallTimeoutMs, ports.loop),
      serveUrl_(settings_.serveUrl) {
    setName("launcher");
    nativeApplicationUtils_ =
        std::make_unique<zado::util::NativeApplicationUtils>(ports_.lifecycle);
    // The stage is the screen; the two factors are independent, so the design's aspect ratio
    // is not kept.
    gameScaleX_ = ports_.stage.stageHeight() / Common::SCREEN_HEIGHT;
    gameScaleY_ = ports_.stage.stageWidth() / Common::SCREEN_WIDTH;
    Common::SCALE_X = gameScaleX_;
    Common::SCALE_Y = gameScaleY_;
    // gameScaleX_ comes from the height and gameScaleY_ from the width, hence the swapped order.
    // On a stage twice the design's width and three times its height, gameScaleX_ is 3,
    // gameScaleY_ is 2 and the call is setScale(2, 3).
    setScale(gameScaleY_, gameScaleX_);
    setPosition(0, 0);

    splash_ =
        std::dynamic_pointer_cast<platform::MovieClip>(platform::ArtLibrary::create(kSplashSymbol));
    // The cast also gives null when the symbol is not a movie clip; an empty clip then stands in,
    // so later steps need no null test.
    if (splash_ == nullptr) {
        splash_ = std::make_shared<platform::MovieClip>();
    }
    splash_->stop();
    splash_->setPosition(kSplashX, kSplashY);
    loaderPane_ = std::make_shared<ui::LoaderPane>();

    gpuPane_ = std::make_shared<::common::ui::GpuPane>();
    ports_.stage.gpuRoot().addChild(gpuPane_);
    gpuRootReport_ = ports_.loop.callLater(0, [this] { startGame(gpuPane_); });

    addChild(splash_);
    splash_->gotoAndPlay(1);
    splashCheck_ = ports_.loop.onFrame([this] { showMcHandler(); });
}

MainZov::~MainZov() {
    // The module's entry object goes before the services it was lent.
    entry_.reset();
    // The pane hangs under the stage, which outlives the launcher, so it has to be taken off by
    // hand.
    ports_.stage.gpuRoot().removeChild(gpuPane_.get());
}

void MainZov::startGame(std::shared_ptr<::common::ui::GpuPane> root) {
    // The pane is not a child of this sprite, so it is given the sprite's position explicitly
    // before it is shared through the static container.
    root->setPosition(x(), y());
    ::common::util::StaticGpuPaneContainer::Gpu_Pane = std::move(root);
}

void MainZov::showMcHandler() {
    if (splash_->currentFrame() != splash_->totalFrames()) {
        return;
    }
    // Ends the per-frame check, so that the chain below is started once and not again on the next
    // frame.
    splashCheck_.reset();
    splash_->stop();
    removeChild(splash_.get());
    showLoaderPane();
}

void MainZov::showLoaderPane() {
    enter(State::ServiceInfo);
    addChild(loaderPane_);
    xmlOption_.sendServiceInfoRequest(
        serveUrl_, [this](const auto& info) { getServerInfoLoginComplete(info); },
        [this] { stop(kNetworkFailedText); });
}

void MainZov::getServerInfoLoginComplete(const std::optional<xml::XMLOption::ServiceInfo>& info) {
    if (!info) {
        ZADO_LOG(Warning, "launcher: the service-info reply cannot be read");
        stop(kNetworkFailedText);
        return;
    }
    // An address the reply leaves out keeps its present value: for serveUrl_ that is the one from
    // the settings, while the other two start empty.
    serveUrl_ = info->serveUrl.value_or(serveUrl_);
    cdnUrl_ = info->cdnUrl.value_or(cdnUrl_);
    requestURL_ = info->requestURL.value_or(requestURL_);
    checkProgram();
}

void MainZov::checkProgram() {
    enter(State::VersionCheck);
    loaderPane_->setLoaderMessageText(kCheckingText);
    // The stored version wins over the packaged one that version_ starts with; the reply is
    // compared against the result.
    version_ = saveData_.getProgramVersion().value_or(version_);
    xmlOption_.sendGetCurrentProgramVersionXmlToServer(
        serveUrl_, [this](const auto& event) { getCurrentProgramVersionComplete(event); },
        [this] { stop(kNetworkFailedText); });
}

void MainZov::getCurrentProgramVersionComplete(
    const event::GetCurrentProgramVersionCompleteEvent& event) {
    if (util::ModuleVersion::isNewer(event.getFileVersion(), version_)) {
        updateProgram(event.getFileVersion());
    } else {
        startInstalled();
    }
}

void MainZov::updateProgram(const std::string& fileVersion) {
    enter(State::Update);
    // From here version_ is the announced version, which loadComplete demands of the downloaded
    // bytes. The stored version is untouched until the new file is written.
    version_ = fileVersion;
    upateProgramFlg_ = true;
    loaderPane_->setLoaderMessageText(kUpdatingText);
    download_.start(cdnUrl_ + settings_.loadPath,
                    {[this](uint64_t loaded, uint64_t total) { showProgress(loaded, total); },
                     [this](const platform::Bytes& bytes) { loadComplete(bytes); },
                     [this](platform::HttpErrorKind kind) { downloadFailed(kind); }});
}

void MainZov::showProgress(uint64_t loaded, uint64_t total) {
    loaderPane_->setLoaderProgressText(std::to_string(loaded) + "/" + std::to_string(total));
    loaderPane_->showLoadProgress(fractionOf(loaded, total));
}

void MainZov::downloadFailed(platform::HttpErrorKind kind) {
    const bool refused =
        kind == platform::HttpErrorKind::Security || kind == platform::HttpErrorKind::TooLarge;
    ZADO_LOG(Warning, "launcher: the module download failed" << (refused ? " (refused)" : ""));
    stop(refused ? kUpdateRefusedText : kNetworkFailedText);
}

void MainZov::startInstalled() {
    // Read before the save below, which would otherwise make a first run look like one with a
    // module in place. Without a stored version the packaged module is copied even if a stored
    // file exists; with a version but no file it is copied too.
    const bool hadStoredVersion = saveData_.getProgramVersion().has_value();
    if (!hadStoredVersion) {
        saveData_.saveProgramVersion(version_);
    }
    loaderPane_->showLoadProgress(1);
    loaderPane_->setLoaderMessageText(kStartingText);
    if (hadStoredVersion && ports_.storage.exists(settings_.storedModuleName)) {
        startStoredModule();
        return;
    }
    upateProgramFlg_ = false;
    copyPackagedModule();
}

void MainZov::copyPackagedModule() {
    enter(State::PackagedCopy);
    const auto bytes = ports_.package.read(settings_.packagedModuleName);
    if (!bytes) {
        stop(kPackageUnreadableText);
        return;
    }
    loadComplete(*bytes);
}

void MainZov::loadComplete(const platform::Bytes& bytes) {
    enter(State::Storing);
    if (upateProgramFlg_) {
        loaderPane_->setLoaderMessageText(kUpdatedText);
    }
    const std::string failedText = upateProgramFlg_ ? kSaveFailedText : kStartFailedText;
    // An update must be the version announced and no older than the one stored; the packaged
    // module replaces whatever the stored version says.
    const auto verified = upateProgramFlg_ ? check(bytes, version_, saveData_.getProgramVersion())
                                           : check(bytes, std::nullopt, std::nullopt);
    loaderPane_->setLoaderProgressText("");
    if (!verified) {
        // Nothing was written: the module stored before stays, and so does its version.
        stop(failedText);
        return;
    }
    if (!ports_.storage.write(settings_.storedModuleName, bytes)) {
        ZADO_LOG(Warning, "launcher: the module cannot be stored");
        // After a failed write the file cannot be counted on to match the stored version, so both
        // are dropped.
        deleteLocationData();
        stop(failedText);
        return;
    }
    // Only now the stored file is the version that is stored.
    saveData_.saveProgramVersion(verified->header.version);
    if (upateProgramFlg_) {
        loaderPane_->setLoaderMessageText(kStartingText);
    }
    startStoredModule();
}

void MainZov::startStoredModule() {
    enter(State::Starting);
    // Starts from the file even when loadComplete has just held the same bytes, so each start goes
    // through the same read and check.
    const auto bytes = ports_.storage.read(settings_.storedModuleName);
    if (!bytes || bytes->empty()) {
        ZADO_LOG(Warning, "launcher: the stored module cannot be read");
        deleteLocationData();
        stop(kStartFailedText);
        return;
    }
    const auto verified = check(*bytes, std::nullopt, saveData_.getProgramVersion());
    std::string why;
    auto entry = verified ? ports_.loader.load(*verified, why) : nullptr;
    if (entry == nullptr) {
        if (verified) {
            ZADO_LOG(Warning, "launcher: the stored module does not start: " << why);
        }
        deleteLocationData();
        stop(kStartFailedText);
        return;
    }
    loadByteArrayComplete(std::move(entry));
}

void MainZov::loadByteArrayComplete(std::unique_ptr<::common::util::GameModuleEntry> entry) {
    entry_ = std::move(entry);
    // The module gets its scale, platform types, addresses and version details before setLoginUI,
    // and its view is added only after that.
    entry_->setGameScale(gameScaleX_, gameScaleY_);
    entry_->setGametype(util::LauncherSettings::kGameType);
    entry_->setSdktype(util::LauncherSettings::kSdkPlatformType);
    entry_->setUrl(serveUrl_, cdnUrl_, requestURL_);
    entry_->setGameVersionInfo(Common::GAMENAME, Common::CLIENTTYPE, Common::GAMEVERSION);
    entry_->setLoginUI();
    addChild(entry_->view());
    // loaderPane_ still owns the pane after its removal, so the loaderPane() accessor stays valid
    // while the module runs.
    removeChild(loaderPane_.get());
    enter(State::Running);
}

std::optional<module::VerifiedModule> MainZov::check(const platform::Bytes& bytes,
                                                     const std::optional<std::string>& announced,
                                                     const std::optional<std::string>& floor) {
    std::string why;
    auto verified = verifier_.verify(bytes, why);
    // The header is read only once the verifier has accepted the bytes. A failed test empties the
    // result, which skips the later ones and leaves the first reason in the log.
    if (verified && announced && !sameVersion(verified->header.version, *announced)) {
        why = "the module is version " + verified->header.version + ", not the announced " +
              *announced;
        verified.reset();
    }
    if (verified && isLower(verified->header.version, floor)) {
        why = "the module " + verified->header.version + " is older than the stored one";
        verified.reset();
    }
    if (!verified) {
        ZADO_LOG(Warning, "launcher: module refused: " << why);
    }
    return verified;
}

void MainZov::deleteLocationData() {
    saveData_.saveProgramVersion("");
    ports_.storage.remove(settings_.storedModuleName);
}

// The chain ends because no next step is started; a caller with more code after this call must
// return by itself.
void MainZov::stop(const std::string& message) {
    enter(State::Stopped);
    loaderPane_->setLoaderMessageText(message);
}

}  // namespace loader::main
