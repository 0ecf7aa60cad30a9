#pragma once

#include <array>
#include <memory>
#include <string>

#include "platform/display/Sprite.h"
#include "platform/loop/Subscription.h"
#include "zado/ui/community/ForumTextUI.h"

namespace zado::ui::community {

// The blessing dialog: the couple's names, the count input (digits only) and the cost line,
// one gold bean per blessing. Its OK and cancel buttons each take the dialog off first; OK
// then raises "clickHunYinDianTangSendZhuFuQueDingBtn".
class HunYinDianTangSendZhuFuConfirmUI : public platform::Sprite {
public:
    static constexpr double kWidth = 240;
    static constexpr double kHeight = 150;

    HunYinDianTangSendZhuFuConfirmUI();
    std::string className() const override { return "HunYinDianTangSendZhuFuConfirmUI"; }

    // No names, no count, the cost line for "0".
    void initHunYinDianTangSendZhuFuConfirmUI();
    void setQingLvUserName(const std::string& womenUserName, const std::string& manUserName);
    std::string getZhuFuShuText() const { return input_->getValue(); }

    std::string qingLvNameText() const { return names_->getValue(); }
    std::string useJinDouText() const { return useJinDou_->getValue(); }

private:
    void showUseJinDou();

    std::shared_ptr<ForumTextUI> names_;
    std::shared_ptr<ForumTextUI> input_;
    std::shared_ptr<ForumTextUI> useJinDou_;
    platform::Subscription inputChange_;
    std::array<platform::Subscription, 2> taps_;
};

}  // namespace zado::ui::community
