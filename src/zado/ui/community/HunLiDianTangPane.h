/*
 * Puts together the wedding hall's views and implements the screen interface its controller
 * drives. Taps and the dialog's answer go out as events raised on root_, the object view() hands
 * to the controller. The events carry no data, so the chosen couple and the confirmed count are
 * kept in selId_ and sendZhuFuCount_ for the controller to read back. The setters pass text
 * straight to the child views, which the constructor must have created first.
 */
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "killrw/RenWuUtil.h"
#include "platform/display/Sprite.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Subscription.h"
#include "zado/ui/community/ForumTextUI.h"
#include "zado/ui/community/HunLiDianTangInfoCellUI.h"
#include "zado/ui/community/HunLiDianTangScreen.h"
#include "zado/ui/community/HunYinDianTangSendZhuFuConfirmUI.h"
#include "zado/ui/shell/MessageSimUI.h"

namespace zado::ui::community {

// The wedding hall's views, built once: the background, the two sort tabs, the four couple
// cells two by two, the page arrows with the page text and the close button, with the
// blessing dialog and the prompt laid over them.
class HunLiDianTangPane : public HunLiDianTangScreen {
public:
    static constexpr std::size_t kCells = 4;
    static constexpr const char* kStartPageText = "1/1";

    HunLiDianTangPane(const std::shared_ptr<killrw::RenWuUtil>& renWuUtil,
                      platform::EventLoop& loop);

    std::shared_ptr<platform::DisplayObject> view() override { return root_; }
    void close() override;
    void initHunLiDianTangPane() override;
    void setHunLiDianTangInfoCellInfo(const std::string& cdnUrl, const Rows& rows) override;
    void updateQingLvZhuFuById(const std::string& qlid, const std::string& wishcount) override;
    void setHunYinDianTangPageCountText(const std::string& text) override {
        pageCount_->setValue(text);
    }
    // Each tab has a selected and a plain look, and these four methods switch one tab only. To
    // move the sort from one tab to the other, the caller has to pair them, for example the
    // selected look here with showHunLiDianTangShiJianPHBtn.
    void showHunLiDianTangZhuFuPHSelBtn() override { showTab(zhuFuSel_, zhuFu_, zhuFuSel_); }
    void showHunLiDianTangZhuFuPHBtn() override { showTab(zhuFuSel_, zhuFu_, zhuFu_); }
    void showHunLiDianTangShiJianPHSelBtn() override {
        showTab(shiJianSel_, shiJian_, shiJianSel_);
    }
    void showHunLiDianTangShiJianPHBtn() override { showTab(shiJianSel_, shiJian_, shiJian_); }
    std::string getSelId() const override { return selId_; }
    // Returns the stored count, not what the dialog's input holds at the moment.
    std::string getSendZhuFuCount() const override { return sendZhuFuCount_; }
    void setMessage(std::string_view text) override { message_->setMessage(text); }

    // An index of kCells or more throws std::out_of_range once the four cells are built, because
    // at() checks the range.
    const HunLiDianTangInfoCellUI& cell(std::size_t index) const { return *cells_.at(index); }
    const HunYinDianTangSendZhuFuConfirmUI& dialog() const { return *dialog_; }
    std::string pageCountText() const { return pageCount_->getValue(); }

private:
    using View = std::shared_ptr<platform::DisplayObject>;

    // Takes both looks of a tab off and shows the one given.
    void showTab(const View& selected, const View& plain, const View& shown);
    void openDialog(const HunLiDianTangInfoCellUI& cell);
    void confirmDialog();
    void raise(const std::string& event) { root_->dispatchEvent(event); }

    std::shared_ptr<platform::Sprite> root_ = std::make_shared<platform::Sprite>();
    std::string selId_ = HunLiDianTangInfoCellUI::kNoCouple;
    std::string sendZhuFuCount_ = "0";
    View zhuFu_;
    View zhuFuSel_;
    View shiJian_;
    View shiJianSel_;
    // Starts null, unlike root_ and dialog_, so the constructor has to fill it before the page
    // text is set or read. The same goes for message_.
    std::shared_ptr<ForumTextUI> pageCount_;
    std::vector<std::shared_ptr<HunLiDianTangInfoCellUI>> cells_;
    std::shared_ptr<HunYinDianTangSendZhuFuConfirmUI> dialog_ =
        std::make_shared<HunYinDianTangSendZhuFuConfirmUI>();
    std::shared_ptr<shell::MessageSimUI> message_;
    // Declared last, so it is destroyed first, while the views above still exist.
    std::vector<platform::Subscription> listening_;
};

}  // namespace zado::ui::community
