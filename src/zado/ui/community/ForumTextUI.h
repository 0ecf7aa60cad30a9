#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "zado/ui/community/FamilyArt.h"

namespace zado::ui::community {

// One text view of the forums and the wedding hall: a field of fixed format, created empty, in
// "宋体" at size 12, that shows what setValue hands it as plain text. Display views take no
// selection and no edit; the inputs take at most their number of characters.
class ForumTextUI : public platform::Sprite {
public:
    struct Format {
        const char* name;
        double width;
        double height;
        bool wraps;
        bool bold;
        platform::TextAlign align;
        // Zero for a display view.
        std::size_t maxChars;
        uint32_t color = FamilyArt::kBlack;
        // The characters an input takes, as a restriction pattern; all when empty.
        const char* allowed = "";
    };

    static const Format kPostCellTitle;
    static const Format kPostCellContent;
    static const Format kPostCellCreateTime;
    static const Format kPostDetailContent;
    static const Format kPostCreateTime;
    static const Format kPostReplyUserNameAndTime;
    static const Format kPostReplyContent;
    static const Format kPostContentInput;
    static const Format kPostReplContentInput;

    explicit ForumTextUI(const Format& format);
    std::string className() const override { return name(); }

    void setValue(std::string_view text) { field_->setText(text); }
    std::string getValue() const { return field_->text(); }
    platform::TextField& field() { return *field_; }

    // The first characters of a time: whole when it is shorter.
    static std::string firstChars(std::string_view text, std::size_t count);

private:
    std::shared_ptr<platform::TextField> field_ = std::make_shared<platform::TextField>();
};

}  // namespace zado::ui::community
