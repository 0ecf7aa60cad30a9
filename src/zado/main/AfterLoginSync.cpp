#include "zado/main/AfterLoginSync.h"

#include "platform/log/Log.h"
#include "zado/util/ApplicationConst.h"
#include "zado/util/Edition.h"
#include "zado/util/NumberText.h"
#include "zado/util/SaveData.h"
#include "zado/util/ZadoGameConst.h"
#include "zado/web/WebReply.h"

namespace zado::main {

using util::ApplicationConst;
using util::NumberText;
using util::SaveData;

namespace {
constexpr const char* kPropsCheckPath = "/web/CheckIOSUserZadoDaoJu.do";
constexpr const char* kHallLoginPath = "/web/DORLZadoGameHall.do";
constexpr const char* kResourceVersionPath = "/web/GetZadoRenWuUpdateResourceInfo.do";
constexpr const char* kCataloguePagePath = "/web/GetZadoRenWuIOS.do";
constexpr const char* kOccupancyPath = "/web/ZadoGame/GetAllInfor.do";
constexpr const char* kPalvexOccupancyPath = "/web/HalvorZadoGetAllInforMobile.do";
constexpr const char* kOccupancyWaitingText = "正在获取游戏区信息,请稍等";

int wholeNumber(std::string_view text) {
    return NumberText::toInt32(NumberText::toNumber(text));
}

}  // namespace

AfterLoginSync::AfterLoginSync(ShellState& state, web::WebRequestPoster& poster,
                               roles::ShellFeedback& feedback, Hooks hooks)
    : state_(state), poster_(poster), feedback_(feedback), hooks_(std::move(hooks)) {}

void AfterLoginSync::selectGameType() {
    if (const auto count = state_.gameConfigUtil.getOpenYuYinCount(ApplicationConst::KILLGAME, 1)) {
        util::ZadoGameConst::OPEN_YUYIN_COUNT = wholeNumber(*count);
    }
    if (state_.serveUrl == ALTERNATE_SERVE_URL) {
        newHolder({}, {});
        sendGetZadoRenWuIOSToServer("");
    } else {
        sendGetZadoUpdateResourceInfoToServer();
    }
    checkIOSUserZadoDaoJu();
    loginDORLZadoGame();
}

void AfterLoginSync::checkIOSUserZadoDaoJu() {
    poster_.post(state_.serveUrl, kPropsCheckPath,
                 web::NamedEnvelope("login")
                     .text("userName", state_.userName)
                     .text("passWord", state_.passWord)
                     .text("gameName", ApplicationConst::GAMENAME)
                     .text("clientType", ApplicationConst::CLIENTTYPE)
                     .text("gameVersion", ApplicationConst::GAMEVERSION));
}

void AfterLoginSync::loginDORLZadoGame() {
    poster_.post(state_.serveUrl, kHallLoginPath,
                 web::NamedEnvelope("login")
                     .cdata("userName", state_.userName)
                     .cdata("passWord", state_.passWord));
}

void AfterLoginSync::sendGetZadoUpdateResourceInfoToServer() {
    poster_.post(
        state_.serveUrl, kResourceVersionPath,
        web::NamedEnvelope("login").text(
            "checkVersion", SaveData::getUpdateZadoGameResourceVersion().value_or("0")),
        [this](const std::string& reply) { sendGetZadoRenWuUpdateResourceInfoComplete(reply); },
        [this] { failed(roles::ShellFeedback::kNetworkFailureText); });
}

void AfterLoginSync::sendGetZadoRenWuUpdateResourceInfoComplete(const std::string& replyText) {
    std::vector<std::string> yiFu;
    std::vector<std::string> taoZhuang;
    const std::string storedRenWuVersion = SaveData::getCheckRenWuVersion().value_or("0");
    pendingRenWuVersion_.reset();

    // A reply that breaks off part-way is used as far as it was read.
    const web::WebReply reply(replyText, web::WebReply::OnBreak::KeepWhatWasRead);
    if (!reply.isWhole()) {
        ZADO_LOG(Debug, "resource version: reply breaks off, read as far as it goes");
    }
    // listWalk meets the list groups in the same document order as this walk.
    const std::vector<web::ReplyWalk::List> lists = web::ReplyWalk::listWalk(reply);
    auto nextList = lists.begin();
    for (const platform::XmlNode element : reply.root().children()) {
        if (!element.isElement() || !element.hasChildren()) {
            continue;
        }
        const platform::XmlNode head = element.firstChild();
        const auto list = head.isElement() && head.name() == "c0" ? nextList++ : lists.end();
        const std::string_view name = element.name();
        if (name == "info") {
            for (const platform::XmlNode item : element.children()) {
                if (item.isElement() && item.name() == "c" && item.hasChildren()) {
                    SaveData::clearZadoGameResource(web::WebReply::getNodeValue(item));
                }
            }
        } else if (name == "maxCheckVersion") {
            SaveData::saveUpdateZadoGameResourceVersion(web::WebReply::getNodeValue(element));
        } else if (name == "checkRenWuVersion") {
            pendingRenWuVersion_ = web::WebReply::getNodeValue(element);
        } else if (name == "updateRenWuJspCount") {
            updatejspcount_ = wholeNumber(web::WebReply::getNodeValue(element));
        } else if (list != lists.end() && list->name == "YiFu") {
            yiFu.insert(yiFu.end(), list->items.begin(), list->items.end());
        } else if (list != lists.end() && list->name == "TaoZhuang") {
            taoZhuang.insert(taoZhuang.end(), list->items.begin(), list->items.end());
        }
    }
    newHolder(std::move(yiFu), std::move(taoZhuang));

    // The version stands in the store only once its catalogue does, so a fetch broken off
    // part-way is fetched again at the next login.
    const std::optional<std::string> currentRenWuVersion =
        pendingRenWuVersion_ ? pendingRenWuVersion_ : SaveData::getCheckRenWuVersion();
    auto stored = SaveData::getRenWuLocalArr();
    if (currentRenWuVersion != storedRenWuVersion || !stored) {
        sendGetZadoRenWuIOSToServer("");
        return;
    }
    pendingRenWuVersion_.reset();
    saveDataAndGetAllInfo(
        std::make_shared<const killrw::RenWuCatalogue::Lists>(std::move(*stored)));
}

void AfterLoginSync::newHolder(std::vector<std::string> yiFu, std::vector<std::string> taoZhuang) {
    state_.renWuUtil = std::make_shared<killrw::RenWuUtil>();
    state_.renWuUtil->setYifuArr(
        std::make_shared<const killrw::RenWuUtil::NameList>(std::move(yiFu)));
    state_.renWuUtil->setTaozhuangArr(
        std::make_shared<const killrw::RenWuUtil::NameList>(std::move(taoZhuang)));
}

void AfterLoginSync::sendGetZadoRenWuIOSToServer(const std::string& num) {
    const bool firstPage = num.empty();
    const int page = firstPage ? 1 : wholeNumber(num) + 1;
    feedback_.setSysMessage("正在更新服装信息" + std::to_string(page) + "/" +
                            std::to_string(updatejspcount_) + ",请稍等");
    poster_.post(
        state_.serveUrl, kCataloguePagePath, web::NamedEnvelope("login").text("num", num),
        [this, firstPage](const std::string& reply) {
            sendGetZadoRenWuIOSToServerComplete(reply, firstPage);
        },
        [this] { failed(roles::ShellFeedback::kNetworkFailureText); });
}

void AfterLoginSync::sendGetZadoRenWuIOSToServerComplete(const std::string& replyText,
                                                         bool firstPage) {
    if (firstPage) {
        renWuLocalArr_ = killrw::RenWuCatalogue::emptyLists();
        pagesReceived_ = 0;
        rowsReceived_ = 0;
        bytesHeld_ = 0;
    }
    ++pagesReceived_;
    // Checked before parsing: the parsed document takes several times the text.
    if (replyText.size() > killrw::RenWuCatalogue::kMaxPageBytes) {
        abandonFetch("more bytes than a page may hold");
        return;
    }
    const web::WebReply reply(replyText);
    if (!reply.isReadable()) {
        abandonFetch("unreadable");
        return;
    }
    std::optional<std::string> next;
    std::size_t pageRows = 0;
    for (const web::ReplyWalk::List& list : web::ReplyWalk::listWalk(reply)) {
        if (const auto position = killrw::RenWuCatalogue::positionOf(list.name)) {
            for (const std::string& item : list.items) {
                killrw::RenWuCatalogue::Row row = killrw::RenWuCatalogue::getRenWuInfo(item);
                ++pageRows;
                ++rowsReceived_;
                bytesHeld_ += killrw::RenWuCatalogue::heldBytes(row);
                if (pageRows > killrw::RenWuCatalogue::kMaxPageRows ||
                    rowsReceived_ > killrw::RenWuCatalogue::kMaxRows ||
                    bytesHeld_ > killrw::RenWuCatalogue::kMaxHeldBytes) {
                    abandonFetch("more rows or bytes than a page or a catalogue may hold");
                    return;
                }
                renWuLocalArr_[*position].push_back(std::move(row));
            }
        } else if (list.name == "next" && !list.items.empty()) {
            next = list.items.back();
        }
    }
    if (next && pagesReceived_ >= kMaxCataloguePages) {
        abandonFetch("a next page past the last one allowed");
        return;
    }
    if (next) {
        sendGetZadoRenWuIOSToServer(*next);
        return;
    }
    auto catalogue =
        std::make_shared<const killrw::RenWuCatalogue::Lists>(std::move(renWuLocalArr_));
    renWuLocalArr_ = {};
    SaveData::saveRenWuLocalArr(*catalogue);
    if (pendingRenWuVersion_) {
        SaveData::saveCheckRenWuVersion(*pendingRenWuVersion_);
        pendingRenWuVersion_.reset();
    }
    saveDataAndGetAllInfo(std::move(catalogue));
}

void AfterLoginSync::saveDataAndGetAllInfo(
    std::shared_ptr<const killrw::RenWuCatalogue::Lists> catalogue) {
    state_.renWuUtil->setRenWuLocalArr(std::move(catalogue));
    if (state_.registerfigure != "-1") {
        if (hooks_.showRegisterFigureUI) {
            hooks_.showRegisterFigureUI();
        }
        return;
    }
    sendOccupancyRequest();
}

void AfterLoginSync::sendOccupancyRequest() {
    if (util::Edition::current().palvexOccupancy) {
        sendGetPalvexAllInforXMLToServer();
    } else {
        sendGetAllInforXMLToServer();
    }
}

void AfterLoginSync::sendGetAllInforXMLToServer() {
    postOccupancy(kOccupancyPath, kOccupancyWaitingText);
}

void AfterLoginSync::sendGetPalvexAllInforXMLToServer() {
    postOccupancy(kPalvexOccupancyPath, roles::ShellFeedback::kConnectingText);
}

void AfterLoginSync::postOccupancy(const char* path, const char* waitingText) {
    poster_.post(
        state_.serveUrl, path, web::NamedEnvelope("Zado").text("userName", state_.userName),
        [this](const std::string& reply) { sendGetAllInforXMLToServerComplete(reply); },
        [this] { failed(roles::ShellFeedback::kNetworkFailureText); });
    feedback_.setSysMessage(waitingText);
}

void AfterLoginSync::sendGetAllInforXMLToServerComplete(const std::string& replyText) {
    const web::WebReply reply(replyText);
    if (!reply.isReadable()) {
        failed(roles::ShellFeedback::kUnreadableReplyText);
        return;
    }
    const RoomList rooms = web::ReplyWalk::rowEntries(reply);
    if (hooks_.defaultMap) {
        hooks_.defaultMap(rooms);
    }
    feedback_.removeSysMessage();
}

void AfterLoginSync::failed(const std::string& prompt) {
    feedback_.showFailure(prompt);
    state_.submitToWeb = false;
}

void AfterLoginSync::abandonFetch(const char* reason) {
    renWuLocalArr_ = {};
    ZADO_LOG(Debug, "figure catalogue given up at page " << pagesReceived_ << ": " << reason);
    failed(roles::ShellFeedback::kUnreadableReplyText);
}

}  // namespace zado::main
