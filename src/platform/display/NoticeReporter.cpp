/*
 * Turns the present state of a view into Removed and Shown reports by comparing it with the last
 * one sent. Joining or leaving the stage runs refresh, as the owner does, and refresh takes the
 * current notice from shownNow.
 */
#include "platform/display/NoticeReporter.h"

#include <utility>

#include "platform/display/DisplayObject.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"

namespace platform {

NoticeReporter::NoticeReporter(DisplayObject& view, std::string kind,
                               std::vector<const TextField*> texts)
    : view_(view),
      kind_(std::move(kind)),
      texts_(std::move(texts)),
      added_(view.addEventListener(DisplayObject::kAddedToStageEvent, [this] { refresh(); })),
      removed_(
          view.addEventListener(DisplayObject::kRemovedFromStageEvent, [this] { refresh(); })) {}

void NoticeReporter::refresh() {
    std::optional<Notice> now = shownNow();
    std::shared_ptr<NoticeBoard> board = now ? view_.stage()->notices() : nullptr;
    std::shared_ptr<NoticeBoard> reportedTo = board_.lock();
    // The board counts as well as the notice: the same text on another board is removed from the
    // old one and shown on the new.
    if (now == reported_ && board == reportedTo) {
        return;
    }
    // A board that is gone locks to null, so its removal is skipped.
    if (reported_ && reportedTo) {
        reportedTo->report(NoticeBoard::Change::Removed, *reported_);
    }
    reported_ = std::move(now);
    board_ = board;
    if (board) {
        board->report(NoticeBoard::Change::Shown, *reported_);
    }
}

std::optional<Notice> NoticeReporter::shownNow() const {
    if (view_.stage() == nullptr || !view_.isShown()) {
        return std::nullopt;
    }
    std::optional<Notice> notice;
    for (const TextField* text : texts_) {
        if (!text->isShown()) {
            continue;
        }
        // Visible texts "A" and "B" give "A\nB"; hidden ones add no line.
        if (notice) {
            notice->text += '\n';
        } else {
            notice = Notice{kind_, {}};
        }
        notice->text += text->displayedText();
    }
    return notice;
}

}  // namespace platform
