#pragma once

#include <memory>
#include <string>
#include <vector>

#include "zado/util/SaveData.h"

namespace killrw {

// The figure catalogue with the clothes and suits whose part files the mobile part folder
// serves. The figure composer reads the catalogue's lists by position and its rows by item id.
class RenWuUtil {
public:
    using Catalogue = zado::util::SaveData::RenWuLocalArr;
    using NameList = std::vector<std::string>;

    // The holder keeps what it is given, shared with the giver.
    void setRenWuLocalArr(std::shared_ptr<const Catalogue> catalogue) {
        renWuLocalArr_ = std::move(catalogue);
    }
    const std::shared_ptr<const Catalogue>& getRenWuLocalArr() const { return renWuLocalArr_; }
    void setYifuArr(std::shared_ptr<const NameList> names) { yifuArr_ = std::move(names); }
    const std::shared_ptr<const NameList>& getYifuArr() const { return yifuArr_; }
    void setTaozhuangArr(std::shared_ptr<const NameList> names) {
        taozhuangArr_ = std::move(names);
    }
    const std::shared_ptr<const NameList>& getTaozhuangArr() const { return taozhuangArr_; }

private:
    std::shared_ptr<const Catalogue> renWuLocalArr_;
    std::shared_ptr<const NameList> yifuArr_;
    std::shared_ptr<const NameList> taozhuangArr_;
};

}  // namespace killrw
