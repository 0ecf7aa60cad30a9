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
    Box field;  // where the screen puts the input, in the form's design pixels
};

// A form's layout in the pixels it is laid out in: a background stretched to fill the screen
// is laid out on the 720 x 1280 design screen, so its words keep their shape once stretched.
struct FormLayout {
    double designWidth;
    double designHeight;
    std::string_view heading;  // empty for none
    Box headingBox;
    double labelLeft;  // the labels stand between here and their field
    double labelSize;
    std::vector<FormField> fields;
};

const std::unordered_map<std::string_view, FormLayout>& layouts() {
    static const std::unordered_map<std::string_view, FormLayout> forms{
        {"login",
         {720,
          1280,
          {},
          {},
          110,
          30,
          {{"账号", {259, 605, 317, 44}}, {"密码", {259, 758, 317, 44}}}}},
        {"loginpopup",
         {650, 228, {}, {}, 40, 30, {{"账号", {200, 50, 380, 44}}, {"密码", {200, 130, 380, 44}}}}},
        {"register",
         {227,
          272,
          {},
          {},
          3,
          14,
          {{"用户名", {70, 4, 150, 32}},
           {"性别", {70, 40, 0, 32}},
           {"密码", {70, 76, 150, 32}},
           {"确认密码", {70, 112, 150, 32}},
           {"真实姓名", {70, 148, 150, 32}},
           {"身份证号", {70, 184, 150, 32}}}}},
        {"findroom",
         {703, 421, "查找房间", {0, 40, 703, 70}, 120, 32, {{"房间号", {328, 170, 230, 40}}}}},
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

void fieldLabel(const CairoPen& pen, const FormLayout& form, const FormField& field) {
    constexpr double kGap = 8;
    const Box box{form.labelLeft, field.field.y, field.field.x - kGap - form.labelLeft,
                  field.field.h};
    const Box shadow{box.x + 1, box.y + 1.5, box.w, box.h};
    pen.label(field.label, shadow, form.labelSize, Rgba::hex(0x000000, 0.55));
    pen.label(field.label, box, form.labelSize, Rgba::hex(0xfff3cf));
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
    if (!form->heading.empty()) {
        pen.label(form->heading, form->headingBox, form->headingBox.h * 0.6, Rgba::hex(0xffe7a6));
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
