#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/display/DisplayObject.h"

namespace platform {

// A view with children, drawn in order: the last child lies on top. Adding a child that has
// another parent moves it; adding one that is already a child moves it to the top. Removing
// something that is not a child, or an index out of range, changes nothing.
class DisplayObjectContainer : public DisplayObject {
public:
    DisplayObjectContainer() { isContainer_ = true; }
    ~DisplayObjectContainer() override;

    std::string className() const override { return "DisplayObjectContainer"; }
    bool isInteractive() const override { return true; }

    template <typename T>
    std::shared_ptr<T> addChild(std::shared_ptr<T> child) {
        insertChild(child, children_.size());
        return child;
    }
    template <typename T>
    std::shared_ptr<T> addChildAt(std::shared_ptr<T> child, std::size_t index) {
        insertChild(child, index);
        return child;
    }
    // Returns the removed child (nullptr when it was not a child).
    std::shared_ptr<DisplayObject> removeChild(const DisplayObject* child);
    std::shared_ptr<DisplayObject> removeChildAt(std::size_t index);
    void removeChildren(std::size_t begin = 0,
                        std::size_t end = std::numeric_limits<std::size_t>::max());
    // Moves a child to index (clamped to the last place); false when it is not a child.
    bool setChildIndex(const DisplayObject* child, std::size_t index);
    // The index of a child, or -1.
    int getChildIndex(const DisplayObject* child) const;
    // Whether view is this container or lies anywhere below it.
    bool contains(const DisplayObject* view) const;
    // The first direct child of that name, or nullptr.
    std::shared_ptr<DisplayObject> getChildByName(std::string_view name) const;
    std::shared_ptr<DisplayObject> getChildAt(std::size_t index) const;
    std::size_t numChildren() const { return children_.size(); }
    std::span<const std::shared_ptr<DisplayObject>> children() const { return children_; }

    // When false, the container takes the touches of everything below it as its own.
    bool mouseChildren() const { return mouseChildren_; }
    void setMouseChildren(bool enabled) { mouseChildren_ = enabled; }

    Rectangle localBounds() const override;
    bool hitsLocal(Point local) const override;

private:
    void insertChild(std::shared_ptr<DisplayObject> child, std::size_t index);
    void detach(std::size_t index);

    std::vector<std::shared_ptr<DisplayObject>> children_;
    bool mouseChildren_ = true;
    // The bounds of the children, kept until something below changes (frames ask often).
    mutable Rectangle boundsCache_;
    mutable std::optional<uint64_t> boundsRevision_;
};

}  // namespace platform
