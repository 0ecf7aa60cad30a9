#pragma once

#include <memory>

#include "zado/entity/UserEntity.h"
#include "zado/util/StaticReset.h"

namespace zado::common {

// The own player's record, for screens that have no other way to it; none until the lobby
// starts.
class PublicCommonEntity {
public:
    static void setMyUserEntity(std::shared_ptr<entity::UserEntity> user) {
        myUserEntity = std::move(user);
    }
    static const std::shared_ptr<entity::UserEntity>& getMyUserEntity() { return myUserEntity; }
    static void reset() { myUserEntity.reset(); }

private:
    static inline std::shared_ptr<entity::UserEntity> myUserEntity;
};

// Back to the start-up state between tests.
inline const zado::util::StaticReset::Registration kOwnRecordReset{&PublicCommonEntity::reset};

}  // namespace zado::common
