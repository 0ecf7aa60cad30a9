#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/display/Sprite.h"
#include "platform/loop/Subscription.h"

namespace zado::ui::community {

// The rights overview: a column of four position buttons beside the rights picture of the
// chosen position (the member has none), and a close button. Sends nothing.
class AuthorityListUI : public platform::Sprite {
public:
    AuthorityListUI();
    std::string className() const override { return "AuthorityListUI"; }

    void clickZuZhangBtn() { showOnly(zuZhangPic_.get()); }
    void clickFuZuZhangBtn() { showOnly(fuZuZhangPic_.get()); }
    void clickJingYingBtn() { showOnly(jingYingPic_.get()); }
    void clickChengYuanBtn() { showOnly(nullptr); }
    void clickCloseBtn();

private:
    void showOnly(const platform::DisplayObject* picture);

    std::shared_ptr<platform::DisplayObject> zuZhangPic_;
    std::shared_ptr<platform::DisplayObject> fuZuZhangPic_;
    std::shared_ptr<platform::DisplayObject> jingYingPic_;
    std::vector<platform::Subscription> taps_;
};

}  // namespace zado::ui::community
