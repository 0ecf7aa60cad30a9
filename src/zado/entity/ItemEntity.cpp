#include "zado/entity/ItemEntity.h"

namespace zado::entity {

ItemEntity ItemEntity::fromRecord(const UserEntity& r) {
    ItemEntity copy;
    copy.values_ = {r.getYuanXing(), r.getFaXing(),    r.getYanJing(),   r.getBiZi(),
                    r.getZui(),      r.getEr(),        r.getYiFu(),      r.getKuZi(),
                    r.getXie(),      r.getShiPin(),    r.getNeiShiPin(), r.getTaoZhuang(),
                    r.getErHuan(),   r.getXiangLian(), r.getWeiJin(),    r.getWenShen(),
                    r.getBeiJing()};
    return copy;
}

void ItemEntity::copyWornTo(UserEntity& record) const {
    record.setYanJing(getYanJing());
    record.setBiZi(getBiZi());
    record.setEr(getEr());
    record.setZui(getZui());
    record.setFaXing(getFaXing());
    record.setYiFu(getYiFu());
    record.setKuZi(getKuZi());
    record.setXie(getXie());
    record.setShiPin(getShiPin());
    record.setNeiShiPin(getNeiShiPin());
    record.setTaoZhuang(getTaoZhuang());
    record.setErHuan(getErHuan());
    record.setXiangLian(getXiangLian());
    record.setWeiJin(getWeiJin());
    record.setWenShen(getWenShen());
    record.setBeiJing(getBeiJing());
}

}  // namespace zado::entity
