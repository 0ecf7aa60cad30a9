#pragma once

#include <cstddef>
#include <list>
#include <memory>
#include <unordered_map>

namespace platform {

class Picture;

// Keeps the most recently used pictures while they fit a budget of bytes, so that a picture
// shown again soon is not painted again, while one that no view holds is let go once newer
// ones fill the budget. A picture larger than the whole budget is never kept.
class PictureCache {
public:
    explicit PictureCache(std::size_t budgetBytes) : budget_(budgetBytes) {}

    // Marks the picture as just used.
    void use(const std::shared_ptr<const Picture>& picture);
    std::size_t keptBytes() const { return kept_; }
    std::size_t budgetBytes() const { return budget_; }

private:
    using Recent = std::list<std::shared_ptr<const Picture>>;

    std::size_t budget_;
    std::size_t kept_ = 0;
    Recent recent_;  // the most recently used first
    std::unordered_map<const Picture*, Recent::iterator> where_;
};

}  // namespace platform
