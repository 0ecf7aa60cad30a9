/*
 * Requests a player's record, shows it in the pane and carries out the divorce request.
 * initShuJuTongJi stores the account and posts at once, with the path chosen from the variant, so
 * the variant has to be set before it. Both requests go through postAccount, which hands the reply
 * to tongJiComplete or liHunComplete. The pane's close event is passed on to this object's
 * listeners, and its divorce event starts the second request.
 */
#include "zado/ui/lobby/ShuJuTongJiUI.h"

#include <exception>
#include <utility>

#include "platform/log/Log.h"
#include "zado/ui/lobby/TongJiRecord.h"
#include "zado/ui/lobby/TongJiReply.h"
#include "zado/util/DefinitionEventName.h"

namespace zado::ui::lobby {

using util::DefinitionEventName;

ShuJuTongJiUI::ShuJuTongJiUI(web::WebRequestPoster& poster, roles::ShellFeedback& dialogs)
    : poster_(poster), dialogs_(dialogs) {
    addChild(pane_);
    closeListener_ = pane_->addEventListener(DefinitionEventName::CLOSE_MY_RECORD_EVENT, [this] {
        dispatchEvent(DefinitionEventName::CLOSE_MY_RECORD_EVENT);
    });
    liHunListener_ = pane_->addEventListener(DefinitionEventName::CLICKTONGJILIHUNBTN,
                                             [this] { sendLiHunXml(); });
}

void ShuJuTongJiUI::initShuJuTongJi(std::shared_ptr<entity::UserEntity> userEntity) {
    userEntity_ = std::move(userEntity);
    sendTongJiXml();
}

void ShuJuTongJiUI::updateData(std::string_view win, std::string_view lose, std::string_view known,
                               std::string_view charm) {
    pane_->updateData(win, lose, known, charm);
}

void ShuJuTongJiUI::sendTongJiXml() {
    const bool voice = variant_.catalogue == util::TableVariant::Catalogue::Voice;
    postAccount(voice ? kVoiceTongJiPath : kTextTongJiPath, PwdForm::kText,
                &ShuJuTongJiUI::tongJiComplete);
}

void ShuJuTongJiUI::tongJiComplete(const std::string& reply) {
    // A reply that yields no record leaves the pane as it was.
    if (const auto record = TongJiRecord::fromReply(reply)) {
        pane_->setAllData(*record);
    }
}

void ShuJuTongJiUI::sendLiHunXml() {
    postAccount(kLiHunPath, PwdForm::kCdata, &ShuJuTongJiUI::liHunComplete,
                &ShuJuTongJiUI::liHunFailed);
}

// A divorce whose answer never came or cannot be read did not happen, as far as the player can
// tell: say so rather than leave the question unanswered.
void ShuJuTongJiUI::liHunFailed() {
    dialogs_.setMessage(kLiHunFailureText);
}

void ShuJuTongJiUI::liHunComplete(const std::string& reply) {
    const TongJiReply parsed(reply);
    if (!parsed.isReadable()) {
        liHunFailed();
        return;
    }
    std::string res;
    parsed.forEachField([&res](std::string_view name, std::string_view value) {
        // If the field occurs twice the last one counts; if it is absent, res stays empty and is
        // treated as a refusal below.
        if (name == "res") {
            res = value;
        }
    });
    if (res != "1") {
        dialogs_.setMessage(kLiHunFailureText);
        return;
    }
    dialogs_.setMessage(kLiHunSuccessText);
    // The pane changes before the event is raised, so listeners already find the partner line
    // empty.
    pane_->showNoPartner();
    dispatchEvent(DefinitionEventName::KILLGAMELIHUNSUCCESS);
}

void ShuJuTongJiUI::postAccount(std::string_view path, PwdForm pwdForm,
                                void (ShuJuTongJiUI::*onReply)(const std::string&),
                                void (ShuJuTongJiUI::*onFailure)()) {
    // Without a stored account nothing is sent and neither handler runs.
    if (!userEntity_) {
        return;
    }
    try {
        web::NamedEnvelope envelope("game");
        envelope.cdata("userName", userEntity_->getUsername());
        if (pwdForm == PwdForm::kCdata) {
            envelope.cdata("pwd", userEntity_->getPwd());
        } else {
            envelope.text("pwd", userEntity_->getPwd());
        }
        // The handlers may run after this object is gone. The weak copy does not keep the flag
        // alive, so an expired one tells them to leave the captured this untouched.
        std::weak_ptr<bool> alive = alive_;
        poster_.post(
            userEntity_->getUrl(), path, envelope,
            [this, alive, onReply](const std::string& reply) {
                if (!alive.expired()) {
                    (this->*onReply)(reply);
                }
            },
            [this, alive, onFailure] {
                if (onFailure != nullptr && !alive.expired()) {
                    (this->*onFailure)();
                }
            });
    } catch (const std::exception& error) {
        // An exception from building the envelope or from posting ends here, so callers do not see
        // it.
        ZADO_LOG(Debug, "personal record request " << path << " dropped: " << error.what());
    }
}

}  // namespace zado::ui::lobby
