#include "platform/art/FormPainter.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform {

namespace {

constexpr std::string_view kFormWord = "form=";

struct FormField {
    std::string_view label;
    Box field;  // where the screen puts the input or the number, in the form's design pixels
};

// Words that name no single field: a form's title, a row's or a column's name.
struct FormCaption {
    std::string_view text;
    Box box;
    bool banded = false;  // a column-head band behind it
};

// A form's layout in the pixels it is laid out in: a background stretched to fill the screen
// is laid out on the 720 x 1280 design screen, so its words keep their shape once stretched.
struct FormLayout {
    double designWidth;
    double designHeight;
    double labelLeft;  // the labels stand between here and their field
    double labelSize;
    std::vector<FormField> fields;
    std::vector<FormCaption> captions;
};

// The record's value column, one line of 56 from the top, and its grid of role records.
std::vector<FormField> recordFields() {
    constexpr double kColumnX = 400;
    constexpr double kColumnTop = 330;
    constexpr double kStep = 56;
    constexpr double kValueWidth = 200;
    constexpr double kValueHeight = 46;
    std::vector<FormField> fields;
    double y = kColumnTop;
    for (const std::string_view label :
         {"胜场", "胜率", "负场", "负率", "积分", "总局数", "金豆", "魅力", "名气"}) {
        // A little lower and shorter than the line, so the wells stand apart.
        fields.push_back({label, {kColumnX, y + 5, kValueWidth, kValueHeight - 8}});
        y += kStep;
    }
    return fields;
}

std::vector<FormCaption> recordCaptions() {
    constexpr double kGridTop = 860;
    constexpr double kGridStep = 66;
    constexpr double kCellHeight = 46;
    std::vector<FormCaption> captions{{"胜场", {250, kGridTop - 36, 200, 34}, true},
                                      {"负场", {470, kGridTop - 36, 200, 34}, true}};
    double y = kGridTop;
    for (const std::string_view role : {"侦探", "卧底", "平民"}) {
        captions.push_back({role, {60, y, 180, kCellHeight}});
        y += kGridStep;
    }
    return captions;
}

const std::unordered_map<std::string_view, FormLayout>& layouts() {
    static const std::unordered_map<std::string_view, FormLayout> forms{
        {"login",
         {720, 1280, 110, 30, {{"账号", {259, 605, 317, 44}}, {"密码", {259, 758, 317, 44}}}, {}}},
        {"loginpopup",
         {650, 228, 40, 30, {{"账号", {200, 50, 380, 44}}, {"密码", {200, 130, 380, 44}}}, {}}},
        {"register",
         {227,
          272,
          3,
          14,
          {{"用户名", {70, 4, 150, 32}},
           {"性别", {70, 40, 0, 32}},
           {"密码", {70, 76, 150, 32}},
           {"确认密码", {70, 112, 150, 32}},
           {"真实姓名", {70, 148, 150, 32}},
           {"身份证号", {70, 184, 150, 32}}},
          {}}},
        // The first-figure screen's rows: each feature's name between its two arrows.
        {"firstfigure",
         {720,
          1280,
          0,
          0,
          {},
          {{"发型", {95, 830, 153, 48}},
           {"眼睛", {455, 830, 151, 48}},
           {"鼻子", {95, 936, 153, 48}},
           {"嘴巴", {455, 936, 151, 48}},
           {"耳朵", {95, 1042, 153, 48}}}}},
        {"findroom",
         {703, 421, 120, 32, {{"房间号", {328, 170, 230, 40}}}, {{"查找房间", {0, 40, 703, 70}}}}},
        // The personal panel's counters, each number placed by the lobby beside its name.
        {"personal",
         {720,
          1165,
          330,
          30,
          {{"等级", {485, 834, 160, 54}},
           {"积分", {485, 895, 160, 54}},
           {"金豆", {490, 1001, 160, 54}},
           {"银币", {490, 1081, 160, 54}}},
          {}}},
        {"record", {720, 1165, 160, 32, recordFields(), recordCaptions()}},
        // The own rank, and the band behind the five column heads the board writes.
        {"leaderboard",
         {720,
          1165,
          230,
          30,
          {{"我的排名", {393, 194, 110, 40}}},
          {{{}, {35, 596, 648, 44}, true}}}},
    };
    return forms;
}

const FormLayout* layoutOf(const PaintRequest& request) {
    for (const std::string_view word : request.styleWords()) {
        if (word.starts_with(kFormWord)) {
            const auto found = layouts().find(word.substr(kFormWord.size()));
            return found == layouts().end() ? nullptr : &found->second;
        }
    }
    return nullptr;
}

// A sunken, rounded well a little larger than the input, so its edge shows around it.
void well(const CairoPen& pen, const Box& field) {
    const Box box = field.inset(-std::min(4.0, field.h / 12));
    const double radius = std::min(10.0, box.h / 3);
    pen.roundedRect(box, radius);
    pen.fillVertical(box, Rgba::hex(0x0b1030, 0.75), Rgba::hex(0x1f2857, 0.75));
    pen.stroke(Rgba::hex(0xffd873, 0.8), 2);
}

void band(const CairoPen& pen, const Box& box) {
    pen.roundedRect(box, std::min(8.0, box.h / 3));
    pen.fillVertical(box, Rgba::hex(0x7a4cff, 0.85), Rgba::hex(0x3b1fa8, 0.85));
    pen.stroke(Rgba::hex(0xffd873, 0.7), 1.5);
}

void fieldLabel(const CairoPen& pen, const FormLayout& form, const FormField& field) {
    constexpr double kGap = 8;
    const Box box{form.labelLeft, field.field.y, field.field.x - kGap - form.labelLeft,
                  field.field.h};
    pen.shadowedLabel(field.label, box, form.labelSize, Rgba::hex(0xfff3cf));
}

}  // namespace

void FormPainter::overlay(const CairoPen& pen, const PaintRequest& request) {
    const FormLayout* form = layoutOf(request);
    if (form == nullptr) {
        return;
    }
    cairo_t* cr = pen.cairo();
    cairo_save(cr);
    cairo_scale(cr, request.size.width / form->designWidth,
                request.size.height / form->designHeight);
    for (const FormCaption& caption : form->captions) {
        if (caption.banded) {
            band(pen, caption.box);
        }
        pen.label(caption.text, caption.box, caption.box.h * 0.6, Rgba::hex(0xffe7a6));
    }
    for (const FormField& field : form->fields) {
        // A choice row has no input of its own: its buttons stand where the well would be.
        if (field.field.w > 0) {
            well(pen, field.field);
        }
        fieldLabel(pen, *form, field);
    }
    cairo_new_path(cr);
    cairo_restore(cr);
}

}  // namespace platform
