#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <utility>

#include "zado/entity/ItemFields.h"

namespace zado::entity {

// One outfit item of the shop's catalogue. A field that the catalogue row leaves out keeps its
// initial value: 0, the empty text, or for the gold prices not-a-number, which no dialog offers.
class GameItemsEntity : public ItemFields {
public:
    // The catalogue id; a real item has one above 0.
    int32_t getId() const { return id_; }
    void setId(int32_t value) { id_ = value; }
    // Gold prices for 7 days, 30 days and for good.
    double getJiaGe1() const { return jiaGe1_; }
    void setJiaGe1(double value) { jiaGe1_ = value; }
    double getJiaGe2() const { return jiaGe2_; }
    void setJiaGe2(double value) { jiaGe2_ = value; }
    double getJiaGe3() const { return jiaGe3_; }
    void setJiaGe3(double value) { jiaGe3_ = value; }
    // Silver prices for 7 and 30 days; 0 means none.
    int32_t getSilverJiaGe1() const { return silverJiaGe1_; }
    void setSilverJiaGe1(int32_t value) { silverJiaGe1_ = value; }
    int32_t getSilverJiaGe2() const { return silverJiaGe2_; }
    void setSilverJiaGe2(int32_t value) { silverJiaGe2_ = value; }
    // 1 when the item is among the recommended.
    int32_t getTuijianflg() const { return tuijianflg_; }
    void setTuijianflg(int32_t value) { tuijianflg_ = value; }
    const std::string& getShuoMing() const { return shuoMing_; }
    void setShuoMing(std::string value) { shuoMing_ = std::move(value); }

private:
    static constexpr double kNoPrice = std::numeric_limits<double>::quiet_NaN();

    int32_t id_ = 0;
    double jiaGe1_ = kNoPrice;
    double jiaGe2_ = kNoPrice;
    double jiaGe3_ = kNoPrice;
    int32_t silverJiaGe1_ = 0;
    int32_t silverJiaGe2_ = 0;
    int32_t tuijianflg_ = 0;
    std::string shuoMing_;
};

}  // namespace zado::entity
