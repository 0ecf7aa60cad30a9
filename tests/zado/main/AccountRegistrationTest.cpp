#include "zado/main/AccountRegistration.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/TestFinger.h"
#include "support/WebRoadFixture.h"
#include "zado/util/ApplicationConst.h"

namespace zado::main {
namespace {

using platform::TextField;
using testing::ElementsAre;
using testing::HasSubstr;
using testsupport::TestFinger;

class AccountRegistrationTest : public testing::Test, public testsupport::WebRoadFixture {
protected:
    void SetUp() override {
        state.serveUrl = "http://service.test";
        state.CDNUrl = "http://cdn.test";
        state.requestURL = "Halvor";
        registration.clickRegisterBtn();
    }

    TextField& field(const char* name) {
        return dynamic_cast<TextField&>(*registration.form()->getChildByName(name));
    }
    void fill(const char* name, const char* text) {
        TestFinger::type(shell.stage, field(name), text);
    }
    void fillValidForm() {
        fill("userName", " newcomer ");
        fill("passWord", "secret1");
        fill("passWordCheck", "secret1");
        fill("realName", "张三");
        fill("cardNum", "110101");
    }
    void tapRegister() {
        EXPECT_TRUE(TestFinger::tap(shell.stage, *registration.form()->getChildByName("zhuceBtn")));
    }
    void answerRegistration(const std::string& code) {
        http.respond(http.requestCount() - 1, "<root loginSuccess=\"" + code + "\"/>");
    }

    AccountRegistration registration{state, poster, shell, shell, shell};
};

TEST_F(AccountRegistrationTest, OpensTheFormCentredAboveTheBackdropAndReusesIt) {
    const auto form = registration.form();
    ASSERT_TRUE(form);
    EXPECT_EQ(shell.stage.getChildIndex(form.get()),
              shell.stage.getChildIndex(shell.backdrop.get()) + 1);
    EXPECT_DOUBLE_EQ(form->x(), (720 - form->width()) / 2);
    EXPECT_DOUBLE_EQ(form->y(), (1280 - form->height()) / 2);
    EXPECT_EQ(form->getSex(), "3");

    registration.closeBtnEvent();
    EXPECT_FALSE(shell.shows(*form));
    EXPECT_FALSE(shell.shows(*shell.backdrop));
    registration.clickRegisterBtn();
    EXPECT_EQ(registration.form(), form);
}

TEST_F(AccountRegistrationTest, SendsTheTrimmedNameAndTheFormAsTyped) {
    fillValidForm();
    EXPECT_TRUE(TestFinger::tap(shell.stage, *registration.form()->getChildByName("ZhuceNv")));
    // The agreement is never read: unticked, the registration still goes.
    EXPECT_TRUE(
        TestFinger::tap(shell.stage, *registration.form()->getChildByName("AgreeSeletedPic")));
    EXPECT_FALSE(registration.form()->agreementTicked());
    tapRegister();

    ASSERT_EQ(http.requestCount(), 1u);
    EXPECT_EQ(http.request(0).url, "http://service.test/web/member/SaveRegisterUserIOS.do");
    EXPECT_EQ(http.request(0).body,
              "<ROOT><register><userName>newcomer</userName><passWord>secret1</passWord>"
              "<sex>2</sex><email></email><realName>张三</realName><cardNum>110101</cardNum>"
              "</register></ROOT>");
    EXPECT_EQ(state.userName, "newcomer");
    EXPECT_EQ(state.passWord, "secret1");
}

TEST_F(AccountRegistrationTest, EveryRefusalCodeHasItsPromptAndKeepsTheForm) {
    const std::pair<const char*, const char*> codes[] = {
        {"eNoName", "账号不能为空"},
        {"eErroName", "账号中不能有非法字符"},
        {"eUnuseableName", "抱歉，该账号不可用！"},
        {"eNoPassWord", "密码不能为空"},
        {"eHaveName", "账号已经存在！"},
        {"eFastRegister", "您注册账户的频率过快!"},
    };
    fillValidForm();
    for (const auto& [code, prompt] : codes) {
        tapRegister();
        answerRegistration(code);
        EXPECT_THAT(shell.takeLog(), ElementsAre(std::string("prompt:") + prompt)) << code;
        EXPECT_TRUE(shell.shows(*registration.form())) << code;
        EXPECT_EQ(field("passWord").text(), "secret1") << code;
    }
    // Unknown codes, and none at all, change nothing.
    tapRegister();
    answerRegistration("eSomethingNew");
    tapRegister();
    http.respond(http.requestCount() - 1, "<root/>");
    EXPECT_TRUE(shell.takeLog().empty());
    EXPECT_EQ(AccountRegistration::refusalPrompt("success"), std::nullopt);
}

TEST_F(AccountRegistrationTest, SuccessFillsTheLoginScreenClearsAndClosesTheForm) {
    fillValidForm();
    EXPECT_TRUE(TestFinger::tap(shell.stage, *registration.form()->getChildByName("ZhuceNv")));
    tapRegister();
    answerRegistration("success");

    EXPECT_THAT(shell.takeLog(), ElementsAre("fillLoginScreen: newcomer /secret1",
                                             "prompt:注册成功，点击登录进入游戏。"));
    const auto form = registration.form();
    EXPECT_FALSE(shell.shows(*form));
    EXPECT_FALSE(shell.shows(*shell.backdrop));
    for (const char* name : {"userName", "passWord", "passWordCheck", "realName", "cardNum"}) {
        EXPECT_EQ(field(name).text(), "") << name;
    }
    EXPECT_EQ(form->getSex(), "3");
}

TEST_F(AccountRegistrationTest, ChannelEditionsDoNotFillTheLoginScreen) {
    util::ApplicationConst::SDK_PLATFORM_TYPE = "ostrel";
    fillValidForm();
    tapRegister();
    answerRegistration("success");
    EXPECT_THAT(shell.takeLog(), ElementsAre("prompt:注册成功，点击登录进入游戏。"));
}

TEST_F(AccountRegistrationTest, ATooLongNameIsAnsweredInTheFieldAndNeverSentAsAName) {
    fillValidForm();
    fill("userName", "一二三四五六七");
    tapRegister();
    EXPECT_EQ(field("userName").text(), "用户名过长");
    EXPECT_EQ(http.requestCount(), 0u);
    EXPECT_TRUE(shell.takeLog().empty());

    // Tapped again, the notice counts as no name at all.
    tapRegister();
    EXPECT_THAT(shell.takeLog(), ElementsAre("prompt:请输入账号！"));
    EXPECT_EQ(http.requestCount(), 0u);

    // Focusing the field empties it; six Chinese characters pass both length tests.
    shell.stage.setFocus(&field("userName"));
    EXPECT_EQ(field("userName").text(), "");
    shell.stage.handleTextInput("一二三四五六");
    tapRegister();
    EXPECT_EQ(http.requestCount(), 1u);
}

TEST_F(AccountRegistrationTest, AMissingAddressAsksTheServiceFirstWhateverItAnswers) {
    state.requestURL.clear();
    fillValidForm();
    tapRegister();
    ASSERT_EQ(http.requestCount(), 1u);
    EXPECT_EQ(http.request(0).url, "http://service.test/web/GetIOSServerInfo.do");
    EXPECT_EQ(http.request(0).body,
              "<ROOT><register><gameName>Zado</gameName><clientType>android</clientType>"
              "<gameVersion>1.20</gameVersion></register></ROOT>");

    http.respond(0,
                 "<root><info><serveUrl>http://new.test</serveUrl><requestURL></requestURL>"
                 "</info><info><CDNUrl>http://cdn2.test</CDNUrl></info></root>");
    EXPECT_THAT(shell.takeLog(), ElementsAre("serviceUrlChanged:http://new.test"));
    EXPECT_EQ(state.serveUrl, "http://new.test");
    EXPECT_EQ(state.CDNUrl, "http://cdn2.test");
    EXPECT_EQ(state.requestURL, "");
    ASSERT_EQ(http.requestCount(), 2u);
    EXPECT_EQ(http.request(1).url, "http://new.test/web/member/SaveRegisterUserIOS.do");
}

TEST_F(AccountRegistrationTest, FailuresOnTheWay) {
    state.CDNUrl.clear();
    fillValidForm();

    state.loginClick = 1;
    state.submitToWeb = true;
    tapRegister();
    http.fail(0);
    EXPECT_THAT(shell.takeLog(), ElementsAre("prompt:请检查网络是否已经连接", "sys-"));
    EXPECT_EQ(state.loginClick, 0);
    EXPECT_FALSE(state.submitToWeb);

    tapRegister();
    http.respond(1, "no xml at all");
    EXPECT_TRUE(shell.takeLog().empty());
    EXPECT_EQ(http.requestCount(), 2u);

    state.CDNUrl = "http://cdn.test";
    state.loginClick = 1;
    state.submitToWeb = true;
    tapRegister();
    http.fail(2);
    // Only the web-login guard is cleared; the form stays as it was.
    EXPECT_THAT(shell.takeLog(), ElementsAre("prompt:请检查网络是否已经连接"));
    EXPECT_FALSE(state.submitToWeb);
    EXPECT_EQ(state.loginClick, 1);

    tapRegister();
    http.respond(3, "");
    const auto log = shell.takeLog();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_THAT(log[0], HasSubstr("prompt:Error:"));
    EXPECT_TRUE(shell.shows(*registration.form()));
}

TEST(AccountRegistrationMobileTest, TheMobileFormCoversTheSexAndIdentityRows) {
    util::ApplicationConst::CLIENTTYPE = "mobile";
    testsupport::WebRoadFixture road;
    auto& shell = road.shell;
    AccountRegistration registration{road.state, road.poster, shell, shell, shell};
    registration.clickRegisterBtn();
    const auto& form = *registration.form();
    ASSERT_TRUE(form.getChildByName("ZhuceSexIosTransparentShelterPic"));
    ASSERT_TRUE(form.getChildByName("ZhuceIosTransparentShelterPic"));
    // The cover takes the tap meant for the female choice.
    EXPECT_FALSE(TestFinger::tap(shell.stage, *form.getChildByName("ZhuceNv")));
    EXPECT_EQ(form.getSex(), "3");
}

}  // namespace
}  // namespace zado::main
