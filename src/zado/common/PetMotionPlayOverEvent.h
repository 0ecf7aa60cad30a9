#pragma once

namespace zado::common {

// What a pet holder tells with "PetMotionPlayOverEvent": the motion that ended or stood still.
class PetMotionPlayOverEvent {
public:
    int getChairId() const { return chairId_; }
    void setChairId(int chairId) { chairId_ = chairId; }
    int getMotionNumber() const { return motionNumber_; }
    void setMotionNumber(int motionNumber) { motionNumber_ = motionNumber; }

private:
    int chairId_ = -1;
    int motionNumber_ = 0;
};

}  // namespace zado::common
