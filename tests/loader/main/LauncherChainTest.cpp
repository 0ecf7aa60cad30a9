#include <gtest/gtest.h>

#include <filesystem>

#include "ModuleSigner.h"
#include "common/util/ApplicationConst.h"
#include "common/util/StaticGpuPaneContainer.h"
#include "loader/main/MainZov.h"
#include "platform/art/ArtLibrary.h"
#include "platform/files/MemoryFileStorage.h"
#include "platform/http/ScriptedHttpClient.h"
#include "platform/loop/Clock.h"
#include "platform/store/MemoryStores.h"

namespace loader::main {
namespace {

using ::common::util::GameModuleEntry;
using Log = std::vector<std::string>;

constexpr const char* kModuleName = "zado-game.zmod";
constexpr const char* kStartFailed = "启动游戏出错,请重新启动";
constexpr const char* kNetworkFailed = "请检查网络是否已经连接";
constexpr std::size_t kServiceInfo = 0;
constexpr std::size_t kVersion = 1;

// The module's entry object: what the host interface was called with, in order.
class RecordingEntry final : public GameModuleEntry {
public:
    explicit RecordingEntry(Log& log) : log_(log) {}
    void setGameScale(double vertical, double horizontal) override {
        log_.push_back("setGameScale " + std::to_string(vertical) + " " +
                       std::to_string(horizontal));
    }
    void setGametype(const std::string& type) override { log_.push_back("setGametype " + type); }
    void setSdktype(const std::string& edition) override {
        log_.push_back("setSdktype " + edition);
    }
    void setUrl(const std::string& serve, const std::string& cdn, const std::string& tag) override {
        log_.push_back("setUrl " + serve + " " + cdn + " " + tag);
    }
    void setGameVersionInfo(const std::string& name, const std::string& type,
                            const std::string& version) override {
        log_.push_back("setGameVersionInfo " + name + " " + type + " " + version);
    }
    void setLoginUI() override { log_.push_back("setLoginUI"); }
    std::shared_ptr<platform::DisplayObject> view() override { return view_; }

private:
    Log& log_;
    std::shared_ptr<platform::Sprite> view_ = std::make_shared<platform::Sprite>();
};

class RecordingLoader final : public module::ModuleLoader {
public:
    std::unique_ptr<GameModuleEntry> load(const module::VerifiedModule& module,
                                          std::string&) override {
        loadedVersions.push_back(module.header.version);
        loadedPayload.assign(module.payload.begin(), module.payload.end());
        return std::make_unique<RecordingEntry>(hostCalls);
    }
    std::vector<std::string> loadedVersions;
    platform::Bytes loadedPayload;
    Log hostCalls;
};

// A storage whose writes can be made to fail.
class FailingWrites final : public platform::FileStorage {
public:
    bool write(const std::string& name, const platform::Bytes& bytes) override {
        return !failWrites && files.write(name, bytes);
    }
    std::optional<platform::Bytes> read(const std::string& name) override {
        return files.read(name);
    }
    bool exists(const std::string& name) override { return files.exists(name); }
    bool remove(const std::string& name) override { return files.remove(name); }

    platform::MemoryFileStorage files;
    bool failWrites = false;
};

class LauncherChainTest : public ::testing::Test {
public:
    LauncherChainTest() {
        platform::ArtLibrary::open(std::filesystem::path(ZADO_SOURCE_DIR) / "assets");
        platform::EventLoop::setCurrent(&loop);
        settings.publisherKey = publisher.publicKey;
        settings.serveUrl = "http://default";
        settings.stallTimeoutMs = 1000;
        EXPECT_TRUE(package.write(kModuleName, signedModule("1.28")));
    }
    ~LauncherChainTest() override {
        if (launcher) {
            stage.removeChild(launcher.get());
        }
        launcher.reset();
        ::common::util::StaticGpuPaneContainer::reset();
        ::common::util::ApplicationConst::reset();
        platform::EventLoop::setCurrent(nullptr);
        platform::ArtLibrary::reset();
    }

    platform::Bytes signedModule(const std::string& version,
                                 const modpack::ModuleSigner::KeyPair* signer = nullptr) const {
        return modpack::ModuleSigner::sign((signer ? *signer : publisher).secretKey, version,
                                           GameModuleEntry::kAbiVersion, payloadOf(version));
    }
    static platform::Bytes payloadOf(const std::string& version) {
        return platform::Bytes(version.begin(), version.end());
    }

    // A start up to the service-info request, the splash played.
    void startToServiceInfo() {
        launcher = std::make_shared<MainZov>(MainZov::Ports{loop, stage, lifecycle, http, downloads,
                                                            stores, storage, package, loader},
                                             settings);
        stage.addChild(launcher);
        for (int frame = 0; frame < 400 && launcher->state() == MainZov::State::Splash; ++frame) {
            loop.advance(loop.frameIntervalMs());
        }
        ASSERT_EQ(launcher->state(), MainZov::State::ServiceInfo);
        ASSERT_EQ(http.requestCount(), 1u);
    }
    // A start up to the version request, the service info answered.
    void startToVersionCheck() {
        startToServiceInfo();
        http.respond(kServiceInfo,
                     "<info><row><serveUrl>http://web</serveUrl><CDNUrl>http://cdn</CDNUrl>"
                     "<requestURL>Zado</requestURL></row></info>");
        ASSERT_EQ(http.requestCount(), 2u);
    }
    void startWithServerVersion(const std::string& version) {
        startToVersionCheck();
        http.respond(kVersion,
                     "<info><row><gameFile><fileName>../../passwd</fileName><fileVersion>" +
                         version + "</fileVersion></gameFile></row></info>");
    }
    // A new launcher on the same storage, as the next start of the application.
    void restart() {
        stage.removeChild(launcher.get());
        launcher.reset();
        http = {};
        downloads = {};
    }

    std::string message() const { return launcher->loaderPane().messageText().text(); }
    std::string progressText() const {
        return launcher->loaderPane().progress().progressText().text();
    }
    double barWidth() const { return launcher->loaderPane().progress().fillMask().width(); }
    std::optional<std::string> storedVersion() {
        const auto value = stores.get("QuendaData", "programVersion");
        return value && value->text() ? std::optional(*value->text()) : std::nullopt;
    }
    std::optional<platform::Bytes> storedModule() { return storage.read(kModuleName); }
    bool showsLoaderPane() const { return launcher->loaderPane().parent() == launcher.get(); }

    platform::ManualClock clock;
    platform::EventLoop loop{clock};
    platform::Lifecycle lifecycle{loop, nullptr};
    platform::Stage stage;
    platform::ScriptedHttpClient http;
    platform::ScriptedHttpClient downloads;
    platform::MemoryStores stores;
    FailingWrites storage;
    platform::MemoryFileStorage package;
    RecordingLoader loader;
    modpack::ModuleSigner::KeyPair publisher = modpack::ModuleSigner::makeKeyPair();
    util::LauncherSettings settings;
    std::shared_ptr<MainZov> launcher;
};

TEST_F(LauncherChainTest, AFirstStartCopiesThePackagedModuleAndHandsOverInTheHostOrder) {
    startToVersionCheck();
    EXPECT_EQ(http.request(kVersion).url, "http://web/web/GetZadoGameAndriodVersion.do");
    EXPECT_EQ(message(), "检查更新");
    EXPECT_EQ(::common::util::StaticGpuPaneContainer::Gpu_Pane.get(),
              stage.gpuRoot().getChildAt(0).get());
    http.respond(kVersion,
                 "<info><row><gameFile><fileVersion>1.28</fileVersion></gameFile></row></info>");

    EXPECT_EQ(launcher->state(), MainZov::State::Running);
    EXPECT_EQ(storedVersion(), "1.28");
    EXPECT_EQ(storedModule(), package.read(kModuleName));
    EXPECT_EQ(loader.loadedVersions, std::vector<std::string>{"1.28"});
    EXPECT_EQ(loader.loadedPayload, payloadOf("1.28"));
    const Log expected{"setGameScale 1.000000 1.000000",
                       "setGametype Zevedu",
                       "setSdktype quorvpay",
                       "setUrl http://web http://cdn Zado",
                       "setGameVersionInfo Zado android 1.14",
                       "setLoginUI"};
    EXPECT_EQ(loader.hostCalls, expected);
    EXPECT_FALSE(showsLoaderPane());
    EXPECT_EQ(launcher->numChildren(), 1u);
    EXPECT_EQ(downloads.requestCount(), 0u);

    // The next start loads the stored module without touching the package.
    EXPECT_TRUE(package.remove(kModuleName));
    restart();
    startWithServerVersion("1.28");
    EXPECT_EQ(launcher->state(), MainZov::State::Running);
    EXPECT_EQ(loader.loadedVersions.size(), 2u);
}

TEST_F(LauncherChainTest, ANewerModuleIsDownloadedWithProgressStoredAndStarted) {
    startWithServerVersion("1.30");
    EXPECT_EQ(message(), "正在更新游戏");
    ASSERT_EQ(downloads.requestCount(), 1u);
    EXPECT_EQ(downloads.request(0).url, "http://cdn" + settings.loadPath);
    downloads.progress(0, 250, 1000);
    EXPECT_EQ(progressText(), "250/1000");
    EXPECT_DOUBLE_EQ(barWidth(), 176);
    EXPECT_EQ(storedVersion(), std::nullopt) << "the version is stored only with its module";
    const auto module = signedModule("1.30");
    downloads.respond(0, std::string(module.begin(), module.end()));

    EXPECT_EQ(launcher->state(), MainZov::State::Running);
    EXPECT_EQ(storedVersion(), "1.30");
    EXPECT_EQ(storedModule(), module);
    EXPECT_EQ(loader.loadedPayload, payloadOf("1.30"));
    EXPECT_EQ(progressText(), "");
    EXPECT_FALSE(storage.exists("../../passwd"));

    restart();
    startWithServerVersion("1.30");
    EXPECT_EQ(launcher->state(), MainZov::State::Running);
    EXPECT_EQ(downloads.requestCount(), 0u);
    EXPECT_EQ(loader.loadedVersions, (std::vector<std::string>{"1.30", "1.30"}));
}

TEST_F(LauncherChainTest, VersionsCompareByTheirDottedNumbers) {
    struct Case {
        const char* stored;
        const char* offered;
        bool update;
    };
    const Case cases[] = {
        {"1.9", "1.10", true},  {"1.10", "1.9", false}, {"1.1", "1.10", true},
        {"1.10", "1.1", false}, {"abc", "1.0", true},   {"1.28", "abc", false},
        {"1.28", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.stored) + " then " + c.offered);
        stores.set("QuendaData", "programVersion", platform::StoreValue(std::string(c.stored)));
        EXPECT_TRUE(storage.write(kModuleName, signedModule("1.28")));
        startWithServerVersion(c.offered);
        EXPECT_EQ(launcher->state(), c.update ? MainZov::State::Update : MainZov::State::Running);
        restart();
    }
}

TEST_F(LauncherChainTest, AStoredVersionWithoutItsModuleIsResetByThePackagedCopy) {
    stores.set("QuendaData", "programVersion", platform::StoreValue(std::string("1.35")));
    startWithServerVersion("1.30");
    EXPECT_EQ(launcher->state(), MainZov::State::Running);
    EXPECT_EQ(loader.loadedVersions, std::vector<std::string>{"1.28"});
    EXPECT_EQ(storedVersion(), "1.28");

    // So the update the server offers is taken at the next start.
    restart();
    startWithServerVersion("1.30");
    EXPECT_EQ(launcher->state(), MainZov::State::Update);
}

TEST_F(LauncherChainTest, ARefusedDownloadWritesNothingAndTheStoredModuleStillStarts) {
    const auto stranger = modpack::ModuleSigner::makeKeyPair();
    auto tampered = signedModule("1.30");
    tampered[tampered.size() / 2] ^= 1;
    struct Case {
        const char* name;
        platform::Bytes bytes;
    };
    const Case cases[] = {
        {"a byte changed", tampered},
        {"another key", signedModule("1.30", &stranger)},
        {"older than announced", signedModule("1.27")},
        {"no container", platform::Bytes(100, 'x')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        stores.set("QuendaData", "programVersion", platform::StoreValue(std::string("1.28")));
        EXPECT_TRUE(storage.write(kModuleName, signedModule("1.28")));
        startWithServerVersion("1.30");
        downloads.respond(0, std::string(c.bytes.begin(), c.bytes.end()));
        EXPECT_EQ(launcher->state(), MainZov::State::Stopped);
        EXPECT_EQ(message(), "保存文件出错");
        EXPECT_TRUE(loader.loadedVersions.empty());
        EXPECT_EQ(storedVersion(), "1.28");
        EXPECT_EQ(storedModule(), signedModule("1.28"));
        restart();
    }
    startWithServerVersion("1.28");
    EXPECT_EQ(loader.loadedVersions, std::vector<std::string>{"1.28"});
}

TEST_F(LauncherChainTest, NetworkFailuresAndUnreadableRepliesStopWithAMessage) {
    struct Case {
        const char* name;
        std::function<void(LauncherChainTest&)> failure;
        const char* message;
    };
    const Case cases[] = {
        {"service info fails",
         [](LauncherChainTest& t) {
             t.startToServiceInfo();
             t.http.fail(kServiceInfo);
         },
         kNetworkFailed},
        {"version request fails",
         [](LauncherChainTest& t) {
             t.startToVersionCheck();
             t.http.fail(kVersion);
         },
         kNetworkFailed},
        {"download fails",
         [](LauncherChainTest& t) {
             t.startWithServerVersion("1.30");
             t.downloads.fail(0);
         },
         kNetworkFailed},
        {"download stalls",
         [](LauncherChainTest& t) {
             t.startWithServerVersion("1.30");
             t.downloads.progress(0, 10, 1000);
             t.loop.advance(999);
             ASSERT_EQ(t.launcher->state(), MainZov::State::Update);
             t.loop.advance(1);
             EXPECT_TRUE(t.downloads.isCancelled(0));
         },
         kNetworkFailed},
        {"download too large",
         [](LauncherChainTest& t) {
             t.startWithServerVersion("1.30");
             t.downloads.fail(0, platform::HttpErrorKind::TooLarge);
         },
         "更新游戏出错"},
        {"package unreadable",
         [](LauncherChainTest& t) {
             EXPECT_TRUE(t.package.remove(kModuleName));
             t.startWithServerVersion("1.28");
         },
         "解析本地程序出错"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.failure(*this);
        EXPECT_EQ(launcher->state(), MainZov::State::Stopped);
        EXPECT_EQ(message(), c.message);
        EXPECT_TRUE(loader.loadedVersions.empty());
        EXPECT_FALSE(storedModule());
        restart();
    }
}

TEST_F(LauncherChainTest, AnUnreadableServiceInfoReplyStopsWithTheNetworkMessage) {
    startToServiceInfo();
    EXPECT_EQ(http.request(kServiceInfo).url, "http://default/web/GetIOSServerInfo.do");
    http.respond(kServiceInfo, "<info><row>");
    EXPECT_EQ(launcher->state(), MainZov::State::Stopped);
    EXPECT_EQ(message(), kNetworkFailed);
    EXPECT_EQ(http.requestCount(), 1u);
}

TEST_F(LauncherChainTest, AnUnreadableVersionReplyStartsTheInstalledModule) {
    startToVersionCheck();
    http.respond(kVersion, "not xml");
    EXPECT_EQ(launcher->state(), MainZov::State::Running);
    EXPECT_EQ(loader.loadedVersions, std::vector<std::string>{"1.28"});
}

TEST_F(LauncherChainTest, AFailedWriteClearsTheStoredData) {
    stores.set("QuendaData", "programVersion", platform::StoreValue(std::string("1.28")));
    EXPECT_TRUE(storage.write(kModuleName, signedModule("1.28")));
    storage.failWrites = true;
    startWithServerVersion("1.30");
    const auto module = signedModule("1.30");
    downloads.respond(0, std::string(module.begin(), module.end()));
    EXPECT_EQ(message(), "保存文件出错");
    EXPECT_EQ(storedVersion(), "");
    EXPECT_FALSE(storedModule());
    EXPECT_TRUE(loader.loadedVersions.empty());
}

TEST_F(LauncherChainTest, AStoredModuleThatFailsItsCheckIsClearedAndNotLoaded) {
    auto damaged = signedModule("1.30");
    damaged.back() ^= 1;
    const platform::Bytes cases[] = {damaged, {}, signedModule("1.20")};
    for (const auto& stored : cases) {
        stores.set("QuendaData", "programVersion", platform::StoreValue(std::string("1.30")));
        EXPECT_TRUE(storage.write(kModuleName, stored));
        startWithServerVersion("1.30");
        EXPECT_EQ(message(), kStartFailed);
        EXPECT_EQ(storedVersion(), "");
        EXPECT_FALSE(storedModule());
        EXPECT_TRUE(loader.loadedVersions.empty());
        restart();
    }
    // The next start is a first start again.
    startWithServerVersion("1.28");
    EXPECT_EQ(loader.loadedVersions, std::vector<std::string>{"1.28"});
}

TEST_F(LauncherChainTest, AReportedTotalOfZeroShowsAnEmptyBarUntilBytesArrive) {
    startWithServerVersion("1.30");
    downloads.progress(0, 0, 0);
    EXPECT_DOUBLE_EQ(barWidth(), 0);
    EXPECT_EQ(progressText(), "0/0");
    downloads.progress(0, 512, 0);
    EXPECT_DOUBLE_EQ(barWidth(), 704);
}

}  // namespace
}  // namespace loader::main
