#pragma once

#include <array>
#include <memory>
#include <string>

#include "platform/display/Sprite.h"
#include "zado/ui/table/ShenFenPaiTextUI.h"

namespace zado::ui::table {

// The text variant's role-count strip: how many of each role the judge counts still in play,
// with the labels that the table's game version has. Ignores touches.
class ShenFenPaiUI : public platform::Sprite {
public:
    enum Label { kKiller, kDetective, kCivilian, kDoctor, kSniper, kAngel, kDemon, kLabelCount };

    ShenFenPaiUI();
    std::string className() const override { return "ShenFenPaiUI"; }

    // Shows the labels of the table's version; their texts stay as they are.
    void showTextUIByTableId(int tableId);

    void setSNumText(const std::string& count) { setCount(kKiller, count); }
    void setJNumText(const std::string& count) { setCount(kDetective, count); }
    void setMNumText(const std::string& count) { setCount(kCivilian, count); }
    void setYNumText(const std::string& count) { setCount(kDoctor, count); }
    void setJJNumText(const std::string& count) { setCount(kSniper, count); }
    void setTSNumText(const std::string& count) { setCount(kAngel, count); }
    void setEMNumText(const std::string& count) { setCount(kDemon, count); }
    // The butterfly and old-man counts of version 4 tables have no label.
    void setHHDNumText(const std::string&) {}
    void setSLLRNumText(const std::string&) {}

    const ShenFenPaiTextUI& label(Label which) const { return *labels_[which]; }

private:
    void setCount(Label which, const std::string& count);

    std::array<std::shared_ptr<ShenFenPaiTextUI>, kLabelCount> labels_;
};

}  // namespace zado::ui::table
