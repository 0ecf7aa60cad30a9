#pragma once

#include <memory>
#include <string>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/loop/Subscription.h"

namespace zado::ui::shell {

// The male and female choice of the account forms: each choice is an unselected look, which
// takes the tap, and a selected look at its place; exactly one choice is selected.
class SexChoice {
public:
    static inline const std::string kMale = "3";
    static inline const std::string kFemale = "2";

    // Symbol names of the four looks.
    struct Looks {
        std::string male;
        std::string maleSelected;
        std::string female;
        std::string femaleSelected;
    };

    // Builds the looks into parent, the male pair at maleX and the female pair at femaleX.
    SexChoice(platform::DisplayObjectContainer& parent, const Looks& looks, double maleX,
              double femaleX, double y, std::string startSex);

    const std::string& getSex() const { return sex_; }
    void select(const std::string& sex);

private:
    std::shared_ptr<platform::DisplayObject> male_;
    std::shared_ptr<platform::DisplayObject> maleSelected_;
    std::shared_ptr<platform::DisplayObject> female_;
    std::shared_ptr<platform::DisplayObject> femaleSelected_;
    platform::Subscription maleTap_;
    platform::Subscription femaleTap_;
    std::string sex_;
};

}  // namespace zado::ui::shell
