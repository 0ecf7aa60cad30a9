#include "zado/main/PersonalInfoReply.h"

#include <string_view>

#include "zado/util/NumberText.h"
#include "zado/web/ReplyFields.h"
#include "zado/web/ReplyWalk.h"
#include "zado/web/WebReply.h"

namespace zado::main {

namespace {

using util::NumberText;

constexpr double kMoneyUnitsPerBean = 100;

}  // namespace

bool PersonalInfoReply::apply(const std::string& replyText, const ShellState& state,
                              entity::UserEntity& user) {
    web::ReplyFields fields{
        "flg",       "Uid",    "Largepic",   "Yuanxing", "Faxing",  "Yanjing",      "Bizi",
        "Zui",       "Er",     "Yifu",       "Kuzi",     "Xie",     "Shipin",       "Neishipin",
        "Taozhuang", "Erhuan", "Xianglian",  "Weijin",   "Wenshen", "Beijing",      "win",
        "lose",      "Money",  "Silvercoin", "Crown",    "Petid",   "Putonclothing"};
    const web::WebReply reply(replyText);
    if (!web::ReplyWalk::fieldWalk(reply, fields, "root") || fields.get("flg") != "0") {
        return false;
    }
    const auto whole = [&fields](std::string_view name) {
        return NumberText::leadingInt(fields.valueOr(name, ""));
    };
    user.setUid(whole("Uid"));
    user.setUrl(state.serveUrl);
    user.setUsername(state.userName);
    user.setPwd(state.passWord);
    user.setCDNUrl(state.CDNUrl);
    user.setFigureFlag(1);
    user.setMoney(NumberText::toReal(fields.valueOr("Money", "")) / kMoneyUnitsPerBean);
    user.setSilver(NumberText::toReal(fields.valueOr("Silvercoin", "")));
    for (const auto& [name, slot] : entity::FigureCarriers::kPersonalInfo) {
        user.setFigureValue(slot, whole(name));
    }
    user.setCrown(fields.valueOr("Crown", "-1"));
    user.setWin(whole("win"));
    user.setLose(whole("lose"));
    user.setLargePic(fields.valueOr("Largepic", ""));
    const std::string pet = fields.valueOr("Petid", "");
    if (!pet.empty()) {
        const std::string clothing = fields.valueOr("Putonclothing", "");
        user.setPetFigureStr(clothing.empty() ? pet : pet + ":" + clothing);
    }
    return true;
}

}  // namespace zado::main
