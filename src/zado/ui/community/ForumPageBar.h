#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/loop/Subscription.h"
#include "zado/ui/shell/PostPageConutTextUI.h"

namespace zado::ui::community {

// The row of page controls of the forum screen and the post window: page up, the counter,
// page down, the go-to-page input (digits only, at most four) and its go button.
class ForumPageBar : public platform::Sprite {
public:
    struct Actions {
        std::function<void()> pageUp;
        std::function<void()> pageDown;
        std::function<void()> go;
    };
    static constexpr std::size_t kGoDigits = 4;

    ForumPageBar(const std::string& name, Actions actions);
    std::string className() const override { return "ForumPageBar"; }

    void setPageCount(int currentPage, int maxPage);
    std::string pageCount() const { return counter_->text(); }
    std::string getGoValue() const { return goInput_->text(); }
    void setGoValue(const std::string& text) { goInput_->setText(text); }

private:
    Actions actions_;
    std::shared_ptr<shell::PostPageConutTextUI> counter_ =
        std::make_shared<shell::PostPageConutTextUI>();
    std::shared_ptr<platform::TextField> goInput_;
    std::array<platform::Subscription, 3> taps_;
};

}  // namespace zado::ui::community
