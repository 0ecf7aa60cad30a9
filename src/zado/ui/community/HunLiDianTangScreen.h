#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "zado/entity/QingLvInfo.h"
#include "zado/util/DefinitionEventName.h"

namespace zado::ui::community {

// The wedding hall as its controller drives it: the sort tabs, the page arrows and text, the
// four couple cells, the blessing dialog and the hall's own prompt. The view raises the events
// below on view(), with no data; the controller reads the chosen couple and the confirmed
// count through the getters.
class HunLiDianTangScreen {
public:
    using Rows = std::vector<entity::QingLvInfo>;

    struct Events {
        // The plain looks of the two sort tabs.
        static inline const std::string& kZhuFuPH = util::DefinitionEventName::HUNLIDIANTANGZHUFUPH;
        static inline const std::string& kShiJianPH =
            util::DefinitionEventName::HUNLIDIANTANGSHIJIANPH;
        static inline const std::string& kLeft =
            util::DefinitionEventName::CLICKHUNYINDIANTANGLEFTBTN;
        static inline const std::string& kRight =
            util::DefinitionEventName::CLICKHUNYINDIANTANGRIGHTBTN;
        // A cell's blessing button, raised by the cell; the view opens the dialog on it.
        static inline const std::string& kSendZF =
            util::DefinitionEventName::CLICKHUNYINDIANTANGSENDZFBTN;
        // The dialog's OK with a count typed (getSendZhuFuCount).
        static inline const std::string& kSendZhuFuQueDing =
            util::DefinitionEventName::CLICKHUNYINDIANTANGSENDZHUFUQUEDINGBTN;
        static inline const std::string& kClose = util::DefinitionEventName::CLOSEHUNLIDIANTANG;
    };

    virtual ~HunLiDianTangScreen() = default;

    virtual std::shared_ptr<platform::DisplayObject> view() = 0;
    // Takes the hall off its parent.
    virtual void close() = 0;

    // No couple chosen, the dialog off and emptied, sort by blessings shown, the cells empty,
    // the page text "1/1", the prompt off.
    virtual void initHunLiDianTangPane() = 0;
    // Cell k shows row k; the cells past the rows are emptied.
    virtual void setHunLiDianTangInfoCellInfo(const std::string& cdnUrl, const Rows& rows) = 0;
    // The first cell that shows the couple shows the new count.
    virtual void updateQingLvZhuFuById(const std::string& qlid, const std::string& wishcount) = 0;
    virtual void setHunYinDianTangPageCountText(const std::string& text) = 0;
    virtual void showHunLiDianTangZhuFuPHSelBtn() = 0;
    virtual void showHunLiDianTangZhuFuPHBtn() = 0;
    virtual void showHunLiDianTangShiJianPHSelBtn() = 0;
    virtual void showHunLiDianTangShiJianPHBtn() = 0;
    // The couple whose dialog was opened last, "-1" for none.
    virtual std::string getSelId() const = 0;
    // The count last confirmed in the dialog, as typed.
    virtual std::string getSendZhuFuCount() const = 0;
    virtual void setMessage(std::string_view text) = 0;
};

}  // namespace zado::ui::community
