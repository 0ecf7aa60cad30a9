#pragma once

#include <string>

#include "platform/loop/EventLoop.h"
#include "zado/ui/shell/LoadPictureUI.h"

namespace zado::ui::tablechat {

// A gift cell's thumbnail. One that cannot be fetched or decoded leaves the cell without a
// picture.
class LoadPreSImgsUI : public shell::LoadPictureUI {
public:
    explicit LoadPreSImgsUI(platform::EventLoop& loop) : LoadPictureUI("礼物不存在！", loop) {
        setName("loadPreSImgsUI");
    }
    std::string className() const override { return "LoadPreSImgsUI"; }

    void showPreSImgs(const std::string& address, const std::string& storeName) {
        showPicture(address, storeName);
    }
};

}  // namespace zado::ui::tablechat
