#pragma once

#include "platform/app/Backend.h"
#include "platform/app/StageSnapshot.h"

namespace platform {

class Lifecycle;
class Stage;

// No window and no display: the stage is drawn only when a screenshot is asked for, and the
// application counts as active from the start until it quits.
class HeadlessBackend final : public Backend {
public:
    explicit HeadlessBackend(Stage& stage);

    void start(Lifecycle& lifecycle) override;
    bool writeScreenshot(const std::string& path, double scale) override;

private:
    StageSnapshot snapshot_;
};

}  // namespace platform
