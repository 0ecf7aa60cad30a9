#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/display/Sprite.h"
#include "platform/loop/Subscription.h"
#include "zado/entity/UserEntity.h"
#include "zado/roles/ShellFeedback.h"
#include "zado/ui/lobby/ShuJuTongJiPane.h"
#include "zado/util/TableVariant.h"
#include "zado/web/WebRequestPoster.h"

namespace zado::ui::lobby {

// The personal record overlay: fetches the player's record for the room's variant each time
// it is opened and shows it; a married player can divorce here. It raises "CloseMyRecordEvent"
// when closed and "ZadoGameLiHunSuccess" after a divorce. Requests that fail and replies that
// cannot be read change nothing.
class ShuJuTongJiUI : public platform::Sprite {
public:
    static constexpr std::string_view kVoiceTongJiPath = "/web/ZadoGame/GetZadoGameTongJi.do";
    static constexpr std::string_view kTextTongJiPath = "/web/ZadoGame/GetZadoTextGameTongJi.do";
    static constexpr std::string_view kLiHunPath = "/web/ZadoGame/ZadoGameUserLiHun.do";
    static constexpr const char* kLiHunSuccessText = "离婚成功。";
    static constexpr const char* kLiHunFailureText = "离婚失败。";

    // The shell's web poster and its prompt.
    ShuJuTongJiUI(web::WebRequestPoster& poster, roles::ShellFeedback& dialogs);
    std::string className() const override { return "ShuJuTongJiUI"; }

    // Keeps the player's record and asks for the statistics; every opening calls it.
    void initShuJuTongJi(std::shared_ptr<entity::UserEntity> userEntity);
    // A task reward's new counts, four texts.
    void updateData(std::string_view win, std::string_view lose, std::string_view known,
                    std::string_view charm);

    // A room was chosen or forgotten: the record asked for from now on is of its variant.
    void setVariant(const util::TableVariant::Traits& variant) { variant_ = variant; }

    const ShuJuTongJiPane& pane() const { return *pane_; }

private:
    void sendTongJiXml();
    void tongJiComplete(const std::string& reply);
    void sendLiHunXml();
    void liHunComplete(const std::string& reply);
    // Both requests carry the account in the named envelope's group "game": the name as CDATA,
    // the password as CDATA or as element text.
    enum class PwdForm { kText, kCdata };
    // Posts the account, with a reply handler that is dropped once this screen is gone.
    void postAccount(std::string_view path, PwdForm pwdForm,
                     void (ShuJuTongJiUI::*onReply)(const std::string&),
                     void (ShuJuTongJiUI::*onFailure)() = nullptr);
    void liHunFailed();

    web::WebRequestPoster& poster_;
    roles::ShellFeedback& dialogs_;
    std::shared_ptr<entity::UserEntity> userEntity_;
    util::TableVariant::Traits variant_ = util::TableVariant::of("");
    std::shared_ptr<ShuJuTongJiPane> pane_ = std::make_shared<ShuJuTongJiPane>();
    // Replies may come after the lobby that built this screen is gone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    platform::Subscription closeListener_;
    platform::Subscription liHunListener_;
};

}  // namespace zado::ui::lobby
