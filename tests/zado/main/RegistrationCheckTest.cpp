/*
 * Checks the registration form's rules as a table: each row is an input, a client type and the
 * prompt of the first broken rule, or no prompt when the input passes. A second test pins the two
 * ways of measuring text that the length limits depend on.
 */
#include "zado/main/RegistrationCheck.h"

#include <gtest/gtest.h>

namespace zado::main {
namespace {

struct Case {
    const char* what;
    RegistrationCheck::Input input;
    const char* clientType;
    // Empty means that no rule is broken.
    std::optional<std::string> prompt;
};

// Passes the rules for "android". The blanks around the name are deliberate: they must be trimmed
// before the check for illegal characters, which refuses a space inside a name.
const RegistrationCheck::Input kValid{"  alice  ", "secret1", "secret1", "张三", "110101"};

// Copies kValid and changes the copy, so a row differs from a passing input just in what its
// lambda touches. The lambdas capture nothing, which lets them convert to a plain function
// pointer.
RegistrationCheck::Input with(void (*change)(RegistrationCheck::Input&)) {
    RegistrationCheck::Input input = kValid;
    change(input);
    return input;
}

TEST(RegistrationCheckTest, RulesRunInOrderAndTheFirstBrokenOneSpeaks) {
    // Names may be 12 wide, a character above 0xFF counting two: six Chinese ones make 12 and
    // pass, seven make 14. Twelve accented letters also make 12, though they take 24 bytes in
    // UTF-8. Passwords are probed on both sides of 6 to 16. Length rows change passWordCheck too,
    // so the mismatch rule plays no part in them. A password of six spaces trims to nothing and
    // gets the prompt for a missing one, not the one for length.
    const Case cases[] = {
        {"valid, name trimmed", kValid, "android", std::nullopt},
        {"empty name", with([](auto& i) { i.userName = ""; }), "android", "请输入账号！"},
        {"name of blanks", with([](auto& i) { i.userName = " \t "; }), "android", "请输入账号！"},
        // An empty name is reported before an empty password.
        {"all empty", {}, "android", "请输入账号！"},
        {"space inside", with([](auto& i) { i.userName = "a b"; }), "android",
         "账号不能有非法字符。"},
        {"underscore", with([](auto& i) { i.userName = "a_b"; }), "android",
         "账号不能有非法字符。"},
        {"at sign", with([](auto& i) { i.userName = "a@b"; }), "android", "账号不能有非法字符。"},
        {"full-width comma", with([](auto& i) { i.userName = "a，b"; }), "android", std::nullopt},
        {"12 Latin letters", with([](auto& i) { i.userName = "abcdefghijkl"; }), "android",
         std::nullopt},
        {"13 Latin letters", with([](auto& i) { i.userName = "abcdefghijklm"; }), "android",
         "账号过长，目前系统允许中文最长6位，英文最长12位!"},
        {"6 Chinese", with([](auto& i) { i.userName = "一二三四五六"; }), "android", std::nullopt},
        {"7 Chinese", with([](auto& i) { i.userName = "一二三四五六七"; }), "android",
         "账号过长，目前系统允许中文最长6位，英文最长12位!"},
        // Latin-1 letters count once, as the service counts them.
        {"12 accented", with([](auto& i) { i.userName = "éééééééééééé"; }), "android",
         std::nullopt},
        {"empty password", with([](auto& i) { i.passWord = ""; }), "android", "请输入密码"},
        {"5 characters", with([](auto& i) { i.passWord = i.passWordCheck = "abcde"; }), "android",
         "密码只能为6-16位！"},
        {"17 characters", with([](auto& i) { i.passWord = i.passWordCheck = "abcdefghijklmnopq"; }),
         "android", "密码只能为6-16位！"},
        {"16 characters", with([](auto& i) { i.passWord = i.passWordCheck = "abcdefghijklmnop"; }),
         "android", std::nullopt},
        // The service receives the password without its end spaces: "     a" is one character.
        {"padded short password", with([](auto& i) { i.passWord = i.passWordCheck = "     a"; }),
         "android", "密码只能为6-16位！"},
        {"password of spaces", with([](auto& i) { i.passWord = i.passWordCheck = "      "; }),
         "android", "请输入密码"},
        {"mismatch", with([](auto& i) { i.passWordCheck = "secret2"; }), "android",
         "两次密码输入不一致！"},
        {"no legal name", with([](auto& i) { i.realName = ""; }), "android", "请输入真实姓名！"},
        {"legal name of spaces", with([](auto& i) { i.realName = "  "; }), "android",
         "请输入真实姓名！"},
        {"no ID number", with([](auto& i) { i.cardNum = ""; }), "android", "请输入身份证号！"},
        {"mobile asks neither", with([](auto& i) {
             // The same two gaps are refused for "android" in the rows above; the client type
             // alone lets them pass here.
             i.realName = "";
             i.cardNum = "";
         }),
         "mobile", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RegistrationCheck::firstBrokenRule(c.input, c.clientType), c.prompt) << c.what;
    }
}

TEST(RegistrationCheckTest, LengthsCountUtf16Units) {
    // Width is 1 + 1 + 2 = 4 and length is 3 units, while the UTF-8 string has 5 bytes, so neither
    // can be replaced by the string's size.
    EXPECT_EQ(RegistrationCheck::nameWidth("ab张"), 4u);
    EXPECT_EQ(RegistrationCheck::utf16Length("ab张"), 3u);
    // A character beyond the basic plane is two units, each above 0xFF.
    EXPECT_EQ(RegistrationCheck::nameWidth("\U0001F600"), 4u);
    EXPECT_EQ(RegistrationCheck::utf16Length("\U0001F600"), 2u);
}

}  // namespace
}  // namespace zado::main
