#include "zado/main/RegistrationCheck.h"

#include "platform/display/Utf8.h"
#include "zado/util/StringUtil.h"
#include "zado/web/NamedEnvelope.h"

namespace zado::main {
namespace {

// Characters that no account name may hold; their full-width forms are allowed.
constexpr std::string_view kForbiddenNameCharacters = ",;|:\"'./!@#$%^&*_ ";

constexpr char32_t kLastSingleUnit = 0xFFFF;

}  // namespace

std::size_t RegistrationCheck::nameWidth(std::string_view utf8) {
    std::size_t width = 0;
    for (const char32_t codePoint : platform::Utf8::decode(utf8)) {
        if (codePoint <= 0xFF) {
            width += 1;
        } else if (codePoint <= kLastSingleUnit) {
            width += 2;
        } else {
            width += 4;  // two surrogate units, each above 0xFF
        }
    }
    return width;
}

std::size_t RegistrationCheck::utf16Length(std::string_view utf8) {
    std::size_t length = 0;
    for (const char32_t codePoint : platform::Utf8::decode(utf8)) {
        length += codePoint <= kLastSingleUnit ? 1 : 2;
    }
    return length;
}

std::optional<std::string> RegistrationCheck::firstBrokenRule(const Input& input,
                                                              std::string_view clientType) {
    const std::string userName = util::StringUtil::trim(input.userName);
    const std::string_view passWord = web::NamedEnvelope::sentText(input.passWord);
    if (userName.empty()) {
        return "请输入账号！";
    }
    if (userName.find_first_of(kForbiddenNameCharacters) != std::string::npos) {
        return "账号不能有非法字符。";
    }
    if (nameWidth(userName) > kMaxNameUnits) {
        return "账号过长，目前系统允许中文最长6位，英文最长12位!";
    }
    if (passWord.empty()) {
        return "请输入密码";
    }
    const std::size_t passWordLength = utf16Length(passWord);
    if (passWordLength < kMinPasswordUnits || passWordLength > kMaxPasswordUnits) {
        return "密码只能为6-16位！";
    }
    if (input.passWord != input.passWordCheck) {
        return "两次密码输入不一致！";
    }
    if (clientType == "android") {
        if (web::NamedEnvelope::sentText(input.realName).empty()) {
            return "请输入真实姓名！";
        }
        if (web::NamedEnvelope::sentText(input.cardNum).empty()) {
            return "请输入身份证号！";
        }
    }
    return std::nullopt;
}

}  // namespace zado::main
