#pragma once

#include <memory>
#include <string>

namespace platform {

class Renderer;
class Stage;

// The stage drawn at its design size for screenshots; drawn again only when it changed.
class StageSnapshot {
public:
    explicit StageSnapshot(Stage& stage);
    ~StageSnapshot();
    StageSnapshot(const StageSnapshot&) = delete;
    StageSnapshot& operator=(const StageSnapshot&) = delete;

    bool writePng(const std::string& path, double scale);

private:
    Stage& stage_;
    std::unique_ptr<Renderer> renderer_;
};

}  // namespace platform
