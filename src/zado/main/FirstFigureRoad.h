#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Subscription.h"
#include "zado/main/AfterLoginSync.h"
#include "zado/main/ShellState.h"
#include "zado/roles/ShellFeedback.h"
#include "zado/ui/shell/RegisterFigureUI.h"
#include "zado/web/WebRequestPoster.h"

namespace zado::main {

// An account without a figure chooses its first one: the screen, the save request and its
// outcomes. A saved figure goes on with the occupancy; a failed save returns to the login
// screen beneath.
class FirstFigureRoad {
public:
    static constexpr const char* kMobilePath = "/web/ZadoGame/RegisterFigureIOS.do";
    static constexpr const char* kPath = "/web/ZadoGame/RegisterFigure.do";

    // host: the container the screen is shown on, above everything it holds.
    FirstFigureRoad(ShellState& state, web::WebRequestPoster& poster,
                    roles::ShellFeedback& feedback, AfterLoginSync& sync,
                    platform::DisplayObjectContainer& host, platform::EventLoop& loop);

    void showRegisterFigureUI();
    void removeRegisterFigureUI();
    void clickSubmitBtn();
    const std::shared_ptr<ui::shell::RegisterFigureUI>& screen() const { return screen_; }

private:
    void registerFigureComplete(const std::string& replyText);
    void registerFigureError();

    ShellState& state_;
    web::WebRequestPoster& poster_;
    roles::ShellFeedback& feedback_;
    AfterLoginSync& sync_;
    platform::DisplayObjectContainer& host_;
    platform::EventLoop& loop_;
    std::shared_ptr<ui::shell::RegisterFigureUI> screen_;
    platform::Subscription submitTap_;
};

}  // namespace zado::main
