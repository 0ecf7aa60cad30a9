/*
 * Holds figure values apart from the player's record, so that a change made here reaches the
 * record only through copyWornTo. The usual path is fromRecord, then any number of sets, then
 * copyWornTo. The named accessors all go through get and set, so the one array is the whole state.
 */
#pragma once

#include "zado/entity/FigureDescriptor.h"
#include "zado/entity/UserEntity.h"

namespace zado::entity {

// The working copy of a figure descriptor while items are tried on: the seventeen values in
// descriptor order, all 0 when built.
class ItemEntity {
public:
    // Starts at 0 in every slot, which is not the -1 that marks an empty slot in a record; copying
    // such an object back would overwrite the sixteen worn values with 0.
    ItemEntity() = default;
    // The record's seventeen figure values.
    static ItemEntity fromRecord(const UserEntity& record);
    // The sixteen values other than the body model, into the record.
    void copyWornTo(UserEntity& record) const;

    // The slot is itself the index and is not range-checked, so callers must pass one of the
    // seventeen slots.
    int get(FigureSlot slot) const { return values_[slot]; }
    void set(FigureSlot slot, int value) { values_[slot] = value; }
    // Refers to the live array: later sets show through it, and it must not outlive this object.
    const FigureValues& values() const { return values_; }

    int getYuanXing() const { return get(kYuanXing); }
    // Changes this copy alone, since copyWornTo skips the body model.
    void setYuanXing(int value) { set(kYuanXing, value); }
    int getFaXing() const { return get(kFaXing); }
    void setFaXing(int value) { set(kFaXing, value); }
    int getYanJing() const { return get(kYanJing); }
    void setYanJing(int value) { set(kYanJing, value); }
    int getBiZi() const { return get(kBiZi); }
    void setBiZi(int value) { set(kBiZi, value); }
    int getZui() const { return get(kZui); }
    void setZui(int value) { set(kZui, value); }
    int getEr() const { return get(kEr); }
    void setEr(int value) { set(kEr, value); }
    int getYiFu() const { return get(kYiFu); }
    void setYiFu(int value) { set(kYiFu, value); }
    int getKuZi() const { return get(kKuZi); }
    void setKuZi(int value) { set(kKuZi, value); }
    int getXie() const { return get(kXie); }
    void setXie(int value) { set(kXie, value); }
    int getShiPin() const { return get(kShiPin); }
    void setShiPin(int value) { set(kShiPin, value); }
    int getNeiShiPin() const { return get(kNeiShiPin); }
    void setNeiShiPin(int value) { set(kNeiShiPin, value); }
    int getTaoZhuang() const { return get(kTaoZhuang); }
    void setTaoZhuang(int value) { set(kTaoZhuang, value); }
    int getErHuan() const { return get(kErHuan); }
    void setErHuan(int value) { set(kErHuan, value); }
    int getXiangLian() const { return get(kXiangLian); }
    void setXiangLian(int value) { set(kXiangLian, value); }
    int getWeiJin() const { return get(kWeiJin); }
    void setWeiJin(int value) { set(kWeiJin, value); }
    int getWenShen() const { return get(kWenShen); }
    void setWenShen(int value) { set(kWenShen, value); }
    int getBeiJing() const { return get(kBeiJing); }
    void setBeiJing(int value) { set(kBeiJing, value); }

private:
    FigureValues values_{};
};

}  // namespace zado::entity
