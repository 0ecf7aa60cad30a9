#pragma once

#include <cstdint>
#include <string>

#include "platform/display/TextField.h"

namespace zado::ui::tablechat {

// A text of one look in a fixed box that cannot be selected: the base of the gift and emote
// views' texts, which show plain text only (no markup, so "<" and "&" show as they are).
class LineTextUI : public platform::TextField {
public:
    LineTextUI(uint32_t color, double size, platform::TextAlign align, double width, double height);
};

// A name line of the gift dialog.
class NameTextUI : public LineTextUI {
public:
    using LineTextUI::LineTextUI;
    void setNameText(const std::string& name) { setText(name); }
    void initNumAndName() { setText(""); }
};

// The gift dialog's recipient name: the name only, never the seat.
class AccepterTextUI : public NameTextUI {
public:
    AccepterTextUI();
    std::string className() const override { return "AccepterTextUI"; }
};

// The gift dialog's sender name.
class PresentSendUserNameTextUI : public NameTextUI {
public:
    PresentSendUserNameTextUI();
    std::string className() const override { return "PresentSendUserNameTextUI"; }
};

// A gift cell's name.
class PresentItemNameText : public LineTextUI {
public:
    PresentItemNameText();
    std::string className() const override { return "PresentItemNameText"; }
    void setUIText(const std::string& text) { setText(text); }
};

// The line of a row of players: the seat from 1 in parentheses, then the masked name.
class ViewPresentAccepterTextUI : public LineTextUI {
public:
    ViewPresentAccepterTextUI();
    std::string className() const override { return "ViewPresentAccepterTextUI"; }
    // number: a 0-based seat as decimal text, or "" for a row without a seat.
    void setText(const std::string& number, const std::string& name);
    using LineTextUI::setText;
};

// A notice line of the emote chooser in one colour (0xRRGGBB), wrapping long texts.
class BiaoQingTextUI : public LineTextUI {
public:
    explicit BiaoQingTextUI(uint32_t color);
    std::string className() const override { return "BiaoQingTextUI"; }
    void setUIText(const std::string& uiText) { setText(uiText); }
};

}  // namespace zado::ui::tablechat
