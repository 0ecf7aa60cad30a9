/*
 * Turns a row of the format table below into a ready text field, so the text views differ in data
 * and not in class. The constructor applies the format once; setValue then changes the text and
 * leaves the format alone. A helper cuts UTF-8 text by characters.
 */
#include "zado/ui/community/ForumTextUI.h"

#include "zado/ui/community/FamilyArt.h"
#include "zado/ui/shell/DialogParts.h"

namespace zado::ui::community {

using platform::TextAlign;

// Values follow the order of Format: name, width, height, wraps, bold, align, maxChars; the colour
// and the allowed characters keep their defaults in these rows.
const ForumTextUI::Format ForumTextUI::kPostCellTitle{"PostCellTitleTextUI", 145, 20, false, true,
                                                      TextAlign::Left,       0};
const ForumTextUI::Format ForumTextUI::kPostCellContent{
    "PostCellContentTextUI", 140, 50, true, false, TextAlign::Left, 0};
const ForumTextUI::Format ForumTextUI::kPostCellCreateTime{
    "PostCellCreateTimeTextUI", 80, 20, false, false, TextAlign::Center, 0};
const ForumTextUI::Format ForumTextUI::kPostDetailContent{
    "PostDetailContentTextUI", 440, 36, true, false, TextAlign::Left, 0};
const ForumTextUI::Format ForumTextUI::kPostCreateTime{"PostCreateTimeTextUI", 200, 20, true, false,
                                                       TextAlign::Right,       0};
const ForumTextUI::Format ForumTextUI::kPostReplyUserNameAndTime{
    "PostReplyUserNameAndTimeTextUI", 386, 20, false, false, TextAlign::Left, 0};
const ForumTextUI::Format ForumTextUI::kPostReplyContent{
    "PostReplyContentTextUI", 386, 20, true, false, TextAlign::Left, 0};
const ForumTextUI::Format ForumTextUI::kPostContentInput{
    "PostContentInputTextUI", 352, 98, true, false, TextAlign::Left, 50};
const ForumTextUI::Format ForumTextUI::kPostReplContentInput{
    "PostReplContentInputTextUI", 348, 34, true, false, TextAlign::Left, 30};

ForumTextUI::ForumTextUI(const Format& format) {
    setName(format.name);
    platform::TextFormat text =
        shell::DialogParts::format(format.color, FamilyArt::kTextSize, format.align);
    text.font = "宋体";
    text.bold = format.bold;
    field_->setName(std::string(format.name) + "Field");
    field_->setDefaultTextFormat(text);
    field_->setWidth(format.width);
    field_->setHeight(format.height);
    // One flag drives both settings: kPostCellTitle, 20 high, stays on one line, while
    // kPostCellContent, 50 high, breaks within its width of 140.
    field_->setMultiline(format.wraps);
    field_->setWordWrap(format.wraps);
    // The character limit alone decides the kind of field: 50 in kPostContentInput gives an
    // editable one, 0 in kPostCellTitle a display one.
    const bool input = format.maxChars > 0;
    field_->setType(input ? platform::TextField::Type::Input : platform::TextField::Type::Dynamic);
    field_->setSelectable(input);
    field_->setMouseEnabled(input);
    if (input) {
        field_->setMaxChars(format.maxChars);
        if (*format.allowed != '\0') {
            field_->setRestrict(format.allowed);
        }
        field_->setBackground(true);
        field_->setBackgroundColor(FamilyArt::kWhite);
    }
    addChild(field_);
}

std::string ForumTextUI::firstChars(std::string_view text, std::size_t count) {
    std::size_t end = 0;
    for (std::size_t chars = 0; end < text.size() && chars < count; ++chars) {
        // Takes the lead byte, then the bytes of the form 10xxxxxx that belong to it, so a UTF-8
        // character is not split. For 宋体 and a count of 1, end goes from 0 to 3 and the first
        // character comes back whole.
        ++end;
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) {
            ++end;
        }
    }
    return std::string(text.substr(0, end));
}

}  // namespace zado::ui::community
