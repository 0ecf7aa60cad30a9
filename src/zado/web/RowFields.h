#pragma once

#include <algorithm>
#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/xml/XmlNode.h"
#include "zado/entity/ItemFields.h"
#include "zado/util/NumberText.h"
#include "zado/web/WebReply.h"

namespace zado::web {

// How one kind of reply row becomes a record: a table from element name (matched exactly,
// case counts) to the field it sets, each with the conversion into the field's type. Elements
// that the table does not name are passed over; an element given twice sets its field twice,
// so the later value wins.
template <typename Row>
class RowFields {
public:
    using Store = void (*)(Row&, std::string);
    struct Field {
        std::string_view element;
        Store store;
    };

    // A whole number: cut toward zero and wrapped into 32 bits; "" and non-numbers give 0.
    template <auto setter>
    static constexpr Field whole(std::string_view element) {
        return {element, [](Row& row, std::string value) {
                    (row.*setter)(util::NumberText::toWhole(value));
                }};
    }
    // A real: "" gives 0 and non-numbers not-a-number.
    template <auto setter>
    static constexpr Field real(std::string_view element) {
        return {element, [](Row& row, std::string value) {
                    (row.*setter)(util::NumberText::toNumber(value));
                }};
    }
    // The text unchanged.
    template <auto setter>
    static constexpr Field text(std::string_view element) {
        return {element, [](Row& row, std::string value) { (row.*setter)(std::move(value)); }};
    }

    explicit RowFields(std::initializer_list<Field> fields) : fields_(fields) {}

    // The row's own fields and the item fields that every outfit item row carries under the
    // same names.
    static RowFields withItemFields(
        std::initializer_list<Field> own) requires std::derived_from<Row, entity::ItemFields> {
        RowFields table(own);
        table.fields_.insert(table.fields_.end(),
                             {text<&entity::ItemFields::setItemType>("itemtype"),
                              whole<&entity::ItemFields::setItemNumber>("itemnumber"),
                              text<&entity::ItemFields::setItemName>("itemname"),
                              whole<&entity::ItemFields::setYuanXing>("yuanxing")});
        return table;
    }

    // A new record from the row's element children, in document order.
    Row read(const platform::XmlNode& row) const {
        Row record;
        WebReply::forEachField(row, [this, &record](std::string_view name, std::string value) {
            const auto field = std::find_if(fields_.begin(), fields_.end(),
                                            [name](const Field& f) { return f.element == name; });
            if (field != fields_.end()) {
                field->store(record, std::move(value));
            }
        });
        return record;
    }

private:
    std::vector<Field> fields_;
};

}  // namespace zado::web
