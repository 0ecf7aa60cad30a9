#pragma once

#include <cstddef>
#include <optional>

namespace killpetfigure {

// The numbered loads of one pet view. Each load has its number, 1 to 10000 and then from 1
// again; an answer counts only while the load is open and when it carries the current number,
// so answers of a superseded load, or of a loader cleared meanwhile (number 0), change nothing.
class PetLoadCounter {
public:
    static constexpr int kMaxVersion = 10000;
    enum class Outcome { Complete, Failed };

    // Closes the load under way, if any, and gives the number of the next one; it opens once
    // its answer count is known.
    int begin();
    void open(std::size_t expected);
    // Closes the load under way: its answers no longer count.
    void close() { isLoading_ = false; }
    // The outcome when this answer is the load's last; a counted failure fails the whole load.
    std::optional<Outcome> answer(int version, bool succeeded);

    bool isLoading() const { return isLoading_; }
    int loadingVersion() const { return loadingVersion_; }

private:
    bool isLoading_ = false;
    int loadingVersion_ = 0;
    std::size_t needLoadTotalNum_ = 0;
    std::size_t completeLoadTotalNum_ = 0;
    bool loadErrorFlg_ = false;
};

}  // namespace killpetfigure
