/*
 * Takes a new account from the figure screen to a saved figure. Showing the screen prepares the
 * player's record and listens for the submit button; submitting posts the chosen values, and the
 * reply either hands over to the after-login sync or leaves the road there. The screen edits the
 * same record that the request reads.
 */
#include "zado/main/FirstFigureRoad.h"

#include "zado/ui/shell/DialogParts.h"
#include "zado/ui/wardrobe/RenWuUI.h"
#include "zado/util/ApplicationConst.h"
#include "zado/web/ReplyWalk.h"
#include "zado/web/WebReply.h"

namespace zado::main {

namespace {
constexpr const char* kSavingText = "正在创建人物形象";
}  // namespace

FirstFigureRoad::FirstFigureRoad(ShellState& state, web::WebRequestPoster& poster,
                                 roles::ShellFeedback& feedback, AfterLoginSync& sync,
                                 platform::DisplayObjectContainer& host, platform::EventLoop& loop)
    : state_(state), poster_(poster), feedback_(feedback), sync_(sync), host_(host), loop_(loop) {}

void FirstFigureRoad::showRegisterFigureUI() {
    entity::UserEntity& record = *state_.userEntity();
    // A registerfigure of "2" gives 1; other values, an empty one included, give 0.
    record.setYuanXing(state_.registerfigure == "2" ? 1 : 0);
    for (auto set : {&entity::UserEntity::setShiPin, &entity::UserEntity::setNeiShiPin,
                     &entity::UserEntity::setTaoZhuang, &entity::UserEntity::setErHuan,
                     &entity::UserEntity::setXiangLian, &entity::UserEntity::setWeiJin,
                     &entity::UserEntity::setWenShen, &entity::UserEntity::setBeiJing}) {
        (record.*set)(-1);
    }
    record.setRequestURL(state_.requestURL);
    record.setCDNUrl(state_.CDNUrl);
    record.setUsername(state_.userName);
    record.setPwd(state_.passWord);

    // An earlier screen has to go before screen_ is replaced, since afterwards nothing here could
    // find it to take it off the host.
    removeRegisterFigureUI();
    screen_ = std::make_shared<ui::shell::RegisterFigureUI>(
        state_.myUserEntity, std::make_shared<ui::wardrobe::RenWuUI>(state_.renWuUtil, loop_));
    ui::shell::DialogParts::centreOnDesignArea(*screen_);
    host_.addChild(screen_);
    submitTap_ = screen_->getSubmitBtn()->onTap([this] { clickSubmitBtn(); });
}

void FirstFigureRoad::removeRegisterFigureUI() {
    // The parent check lets this be called repeatedly: screen_ keeps its object after the removal.
    if (screen_ != nullptr && screen_->parent() == &host_) {
        host_.removeChild(screen_.get());
    }
}

void FirstFigureRoad::clickSubmitBtn() {
    feedback_.setSysMessage(kSavingText);
    const entity::UserEntity& r = *state_.myUserEntity;
    const entity::FigureValues values = r.figureValues();
    std::string looks;
    // The order of kFirstFigure is the order on the wire. Values of 4, -1 and 7 in three slots
    // would give "4_-1_7".
    for (const entity::FigureSlot slot : entity::FigureCarriers::kFirstFigure) {
        looks += (looks.empty() ? "" : "_") + std::to_string(values[slot]);
    }
    web::NamedEnvelope envelope("login");
    envelope.text("a", state_.userName).text("b", state_.passWord);
    // The field letters differ by client: mobile sends the yuanXing in "c" and the looks in "d",
    // others send the looks in "c" and no yuanXing.
    const bool mobile = util::ApplicationConst::CLIENTTYPE == "mobile";
    if (mobile) {
        envelope.text("c", r.getYuanXing()).text("d", looks);
    } else {
        envelope.text("c", looks);
    }
    poster_.post(
        state_.serveUrl, mobile ? kMobilePath : kPath, envelope,
        [this](const std::string& reply) { registerFigureComplete(reply); },
        [this] { registerFigureError(); });
}

void FirstFigureRoad::registerFigureComplete(const std::string& replyText) {
    feedback_.removeSysMessage();
    const web::WebReply reply(replyText);
    web::ReplyFields fields{"flg"};
    web::ReplyWalk::fieldWalk(reply, fields, "root");
    // A reply without flg reads as "" and so does not count as saved.
    if (fields.valueOr("flg", "") != "0") {
        return;
    }
    state_.myUserEntity->setFigureFlag(1);
    removeRegisterFigureUI();
    sync_.sendOccupancyRequest();
}

void FirstFigureRoad::registerFigureError() {
    feedback_.removeSysMessage();
    removeRegisterFigureUI();
    state_.submitToWeb = false;
}

}  // namespace zado::main
