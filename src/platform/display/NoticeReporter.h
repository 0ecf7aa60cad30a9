#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/NoticeBoard.h"
#include "platform/loop/Subscription.h"

namespace platform {

class DisplayObject;
class TextField;

// Reports one view's notice to the board of the stage it is shown on. The notice is shown
// while the view is shown on a stage with at least one of its texts visible; its text is the
// visible texts as the player reads them, one per line, so a password field gives only its
// mask. Joining and leaving the stage are seen at once; after any other change of a text or
// its visibility the owner calls refresh. A changed text is reported as the old notice
// removed and the new one shown.
class NoticeReporter {
public:
    NoticeReporter(DisplayObject& view, std::string kind, std::vector<const TextField*> texts);
    NoticeReporter(const NoticeReporter&) = delete;
    NoticeReporter& operator=(const NoticeReporter&) = delete;

    void refresh();

private:
    std::optional<Notice> shownNow() const;

    DisplayObject& view_;
    std::string kind_;
    std::vector<const TextField*> texts_;
    std::optional<Notice> reported_;
    std::weak_ptr<NoticeBoard> board_;
    Subscription added_;
    Subscription removed_;
};

}  // namespace platform
