#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "common/channelevent/ChannelExtensionUtil.h"
#include "common/channelevent/ChannelUserInfo.h"
#include "common/channelevent/FenwaExtensionUtil.h"
#include "common/channelevent/JyExtensionUtil.h"
#include "common/channelevent/OstrelExtensionUtil.h"
#include "common/channelevent/PalvexExtensionUtil.h"
#include "common/channelevent/RundoExtensionUtil.h"

namespace zado::main {

// The steps of the channel login road that each edition takes through its own utility.
class ChannelEdition {
public:
    using UserInfo = ::common::channelevent::ChannelUserInfo;

    virtual ~ChannelEdition() = default;

    // The utility handed in; none before.
    virtual ::common::channelevent::ChannelExtensionUtil* util() const = 0;
    // The service address for the utility's own requests.
    virtual void setServeUrl(const std::string& serveUrl) = 0;
    // Asks for the game account after the service info; false when it could not be asked.
    virtual bool checkUserInfo() = 0;
    // The game account of the utility's login; none when it gives none.
    virtual std::optional<UserInfo> userInfo() = 0;
    // The nickname form's account.
    virtual void createAccount(const std::string& nickname, const std::string& sex) = 0;
    // The login screen's login button.
    virtual void login() = 0;
    // The back button: true when the road goes back to the login screen at once, false when
    // the utility's own event takes it there or the utility could not be asked.
    virtual bool quit() = 0;
    virtual void roomTypeScreenShown() = 0;
    virtual void gameServerLoggedIn(int userId) = 0;
    virtual void returnedToLogin() = 0;
    // The device back key: true when the edition takes it.
    virtual bool handleBackKey() = 0;

protected:
    // Runs a utility call: false when there is no utility or the call throws.
    static bool guarded(const char* what, bool held, const std::function<void()>& step);
};

// One operation of a utility, with its name for the log.
template <typename Member>
struct UtilityCall {
    const char* name = nullptr;
    Member member = nullptr;
};

// What one edition's utility is asked at each step; a step without a call does nothing.
template <typename Util>
struct ChannelCalls {
    template <typename... Args>
    using Call = UtilityCall<void (Util::*)(Args...)>;

    Call<> checkUserInfo;
    UtilityCall<ChannelEdition::UserInfo (Util::*)()> userInfo;
    // The login name comes with blanks around it.
    bool trimsUserName = false;
    Call<const std::string&, const std::string&> createAccount;
    Call<> login;
    Call<> quit;
    // After quit, the return to the login screen waits for the utility's event.
    bool quitEndsByEvent = false;
    // The device back key quits.
    bool backKeyQuits = false;
    Call<> roomTypeScreenShown;
    Call<int> setUid;
    Call<> stopActiveTimer;
};

// An edition as its row of calls into the utility of its kind.
template <typename Util>
class UtilityEdition final : public ChannelEdition {
public:
    explicit UtilityEdition(const ChannelCalls<Util>& calls) : calls_(calls) {}

    // Keeps the utility and gives it the service address.
    void handIn(std::shared_ptr<Util> util, const std::string& serveUrl);
    Util* util() const override { return util_.get(); }
    void setServeUrl(const std::string& serveUrl) override;

    bool checkUserInfo() override;
    std::optional<UserInfo> userInfo() override;
    void createAccount(const std::string& nickname, const std::string& sex) override;
    void login() override;
    bool quit() override;
    void roomTypeScreenShown() override;
    void gameServerLoggedIn(int userId) override;
    void returnedToLogin() override;
    bool handleBackKey() override;

    // One call of the edition's own, beside the steps.
    template <typename Step>
    bool call(const char* what, Step step) const {
        // The call may hand in another utility; this one stays until it returns.
        const std::shared_ptr<Util> held = util_;
        return guarded(what, held != nullptr, [&held, &step] { step(*held); });
    }
    bool call(const char* what, void (Util::*step)()) const {
        return call(what, [step](Util& held) { (held.*step)(); });
    }

private:
    // A step's call; false when the edition has none there.
    template <typename Member, typename... Args>
    bool run(const UtilityCall<Member>& step, const Args&... args) const;

    const ChannelCalls<Util>& calls_;
    std::shared_ptr<Util> util_;
};

using OstrelEdition = UtilityEdition<::common::channelevent::OstrelExtensionUtil>;
using PalvexEdition = UtilityEdition<::common::channelevent::PalvexExtensionUtil>;
using FenwaEdition = UtilityEdition<::common::channelevent::FenwaExtensionUtil>;
using RundoEdition = UtilityEdition<::common::channelevent::RundoExtensionUtil>;
using JyEdition = UtilityEdition<::common::channelevent::JyExtensionUtil>;

// The five editions' rows.
struct ChannelEditionCalls {
    static const ChannelCalls<::common::channelevent::OstrelExtensionUtil> ostrel;
    static const ChannelCalls<::common::channelevent::PalvexExtensionUtil> palvex;
    static const ChannelCalls<::common::channelevent::FenwaExtensionUtil> fenwa;
    static const ChannelCalls<::common::channelevent::RundoExtensionUtil> rundo;
    static const ChannelCalls<::common::channelevent::JyExtensionUtil> jy;
};

}  // namespace zado::main
