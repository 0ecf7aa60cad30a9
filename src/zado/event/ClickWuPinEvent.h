#pragma once

#include <string>

#include "zado/util/DefinitionEventName.h"

namespace zado::event {

// A tap on one of the wardrobe's item cells: the cell's index, 0 to 7. The screen raises the
// event by its type and keeps the last one for its listeners to read.
class ClickWuPinEvent {
public:
    static inline const std::string& TYPE = util::DefinitionEventName::ClickWuPinEvent;

    int getIndex() const { return index_; }
    void setIndex(int index) { index_ = index; }

private:
    int index_ = 0;
};

}  // namespace zado::event
