#include "zado/main/PersonalInfoReply.h"

#include <array>

#include "zado/util/NumberText.h"
#include "zado/web/ReplyFields.h"
#include "zado/web/ReplyWalk.h"
#include "zado/web/WebReply.h"

namespace zado::main {

namespace {

using util::NumberText;

constexpr double kMoneyUnitsPerBean = 100;

// The seventeen figure values in the descriptor's order, with the record's setters.
using FigureSetter = void (entity::UserEntity::*)(int);
const std::array<std::pair<const char*, FigureSetter>, 17> kFigure = {{
    {"Yuanxing", &entity::UserEntity::setYuanXing},
    {"Faxing", &entity::UserEntity::setFaXing},
    {"Yanjing", &entity::UserEntity::setYanJing},
    {"Bizi", &entity::UserEntity::setBiZi},
    {"Zui", &entity::UserEntity::setZui},
    {"Er", &entity::UserEntity::setEr},
    {"Yifu", &entity::UserEntity::setYiFu},
    {"Kuzi", &entity::UserEntity::setKuZi},
    {"Xie", &entity::UserEntity::setXie},
    {"Shipin", &entity::UserEntity::setShiPin},
    {"Neishipin", &entity::UserEntity::setNeiShiPin},
    {"Taozhuang", &entity::UserEntity::setTaoZhuang},
    {"Erhuan", &entity::UserEntity::setErHuan},
    {"Xianglian", &entity::UserEntity::setXiangLian},
    {"Weijin", &entity::UserEntity::setWeiJin},
    {"Wenshen", &entity::UserEntity::setWenShen},
    {"Beijing", &entity::UserEntity::setBeiJing},
}};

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
    const auto whole = [&fields](const char* name) {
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
    for (const auto& [name, setter] : kFigure) {
        (user.*setter)(whole(name));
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
