#pragma once

#include <array>

#include "zado/entity/UserEntity.h"
#include "zado/entity/XingXiangSlot.h"

namespace zado::entity {

// The working copy of a figure descriptor while items are tried on: the seventeen values in
// descriptor order, all 0 when built.
class ItemEntity {
public:
    using Values = std::array<int, XingXiangSlots::kCount>;

    ItemEntity() = default;
    // The record's seventeen figure values.
    static ItemEntity fromRecord(const UserEntity& record);
    // The sixteen values other than the body model, into the record.
    void copyWornTo(UserEntity& record) const;

    int get(XingXiangSlot slot) const { return values_[XingXiangSlots::index(slot)]; }
    void set(XingXiangSlot slot, int value) { values_[XingXiangSlots::index(slot)] = value; }
    const Values& values() const { return values_; }

    int getYuanXing() const { return get(XingXiangSlot::kYuanXing); }
    void setYuanXing(int value) { set(XingXiangSlot::kYuanXing, value); }
    int getFaXing() const { return get(XingXiangSlot::kFaXing); }
    void setFaXing(int value) { set(XingXiangSlot::kFaXing, value); }
    int getYanJing() const { return get(XingXiangSlot::kYanJing); }
    void setYanJing(int value) { set(XingXiangSlot::kYanJing, value); }
    int getBiZi() const { return get(XingXiangSlot::kBiZi); }
    void setBiZi(int value) { set(XingXiangSlot::kBiZi, value); }
    int getZui() const { return get(XingXiangSlot::kZui); }
    void setZui(int value) { set(XingXiangSlot::kZui, value); }
    int getEr() const { return get(XingXiangSlot::kEr); }
    void setEr(int value) { set(XingXiangSlot::kEr, value); }
    int getYiFu() const { return get(XingXiangSlot::kYiFu); }
    void setYiFu(int value) { set(XingXiangSlot::kYiFu, value); }
    int getKuZi() const { return get(XingXiangSlot::kKuZi); }
    void setKuZi(int value) { set(XingXiangSlot::kKuZi, value); }
    int getXie() const { return get(XingXiangSlot::kXie); }
    void setXie(int value) { set(XingXiangSlot::kXie, value); }
    int getShiPin() const { return get(XingXiangSlot::kShiPin); }
    void setShiPin(int value) { set(XingXiangSlot::kShiPin, value); }
    int getNeiShiPin() const { return get(XingXiangSlot::kNeiShiPin); }
    void setNeiShiPin(int value) { set(XingXiangSlot::kNeiShiPin, value); }
    int getTaoZhuang() const { return get(XingXiangSlot::kTaoZhuang); }
    void setTaoZhuang(int value) { set(XingXiangSlot::kTaoZhuang, value); }
    int getErHuan() const { return get(XingXiangSlot::kErHuan); }
    void setErHuan(int value) { set(XingXiangSlot::kErHuan, value); }
    int getXiangLian() const { return get(XingXiangSlot::kXiangLian); }
    void setXiangLian(int value) { set(XingXiangSlot::kXiangLian, value); }
    int getWeiJin() const { return get(XingXiangSlot::kWeiJin); }
    void setWeiJin(int value) { set(XingXiangSlot::kWeiJin, value); }
    int getWenShen() const { return get(XingXiangSlot::kWenShen); }
    void setWenShen(int value) { set(XingXiangSlot::kWenShen, value); }
    int getBeiJing() const { return get(XingXiangSlot::kBeiJing); }
    void setBeiJing(int value) { set(XingXiangSlot::kBeiJing, value); }

private:
    Values values_{};
};

}  // namespace zado::entity
