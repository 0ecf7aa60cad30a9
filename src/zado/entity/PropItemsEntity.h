#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace zado::entity {

// One prop card of the shop's catalogue. A field that the catalogue row leaves out stays 0 or
// empty.
class PropItemsEntity {
public:
    // The card id, which also picks the request that uses the card: 1 rename, 2 score reset,
    // 3 the general card.
    int32_t getId() const { return id_; }
    void setId(int32_t value) { id_ = value; }
    // 1: sold with price options.
    int32_t getPropType() const { return propType_; }
    void setPropType(int32_t value) { propType_ = value; }
    const std::string& getPropName() const { return propName_; }
    void setPropName(std::string value) { propName_ = std::move(value); }
    int32_t getJiaGe1() const { return jiaGe1_; }
    void setJiaGe1(int32_t value) { jiaGe1_ = value; }
    int32_t getJiaGe2() const { return jiaGe2_; }
    void setJiaGe2(int32_t value) { jiaGe2_ = value; }
    int32_t getJiaGe3() const { return jiaGe3_; }
    void setJiaGe3(int32_t value) { jiaGe3_ = value; }
    // The silver price; 0 means none.
    int32_t getSilverJiaGe1() const { return silverJiaGe1_; }
    void setSilverJiaGe1(int32_t value) { silverJiaGe1_ = value; }
    int32_t getSilverJiaGe2() const { return silverJiaGe2_; }
    void setSilverJiaGe2(int32_t value) { silverJiaGe2_ = value; }
    // 1 when the card is among the recommended.
    int32_t getTuiJian() const { return tuiJian_; }
    void setTuiJian(int32_t value) { tuiJian_ = value; }
    const std::string& getPropShuoMing() const { return propShuoMing_; }
    void setPropShuoMing(std::string value) { propShuoMing_ = std::move(value); }

private:
    int32_t id_ = 0;
    int32_t propType_ = 0;
    std::string propName_;
    int32_t jiaGe1_ = 0;
    int32_t jiaGe2_ = 0;
    int32_t jiaGe3_ = 0;
    int32_t silverJiaGe1_ = 0;
    int32_t silverJiaGe2_ = 0;
    int32_t tuiJian_ = 0;
    std::string propShuoMing_;
};

}  // namespace zado::entity
