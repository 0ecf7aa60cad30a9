/*
 * Builds a tree of clips from a read animation file and keeps it in step with the timeline. The
 * constructor makes one bitmap per keyframe with a picture, then builds the children recursively,
 * all clips sharing one FrameSources. Two lists are kept for later: frameBitmaps_ for changing how
 * pictures are drawn, and placed_ for moving children when a frame is entered. Tint and smoothing
 * walk both lists down the tree.
 */
#include "platform/anim/AnimationClip.h"

#include <algorithm>

#include "platform/anim/FrameSources.h"
#include "platform/display/Sprite.h"

namespace platform::anim {

std::shared_ptr<AnimationClip> AnimationClip::build(std::shared_ptr<const AnimationFile> file,
                                                    std::shared_ptr<PictureCache> cache) {
    auto sources = std::make_shared<FrameSources>(file, std::move(cache));
    // The root is built as not tintable, so setTint on it returns false; a colour is set on a
    // tintable child, found for example with findNamed.
    auto clip = std::make_shared<AnimationClip>(sources, file->symbols.at(file->root), false);
    return clip;
}

AnimationClip::AnimationClip(std::shared_ptr<FrameSources> sources, const Symbol& symbol,
                             bool tintable)
    : MovieClip(symbol.frames), sources_(std::move(sources)), tintable_(tintable) {
    setName(symbol.id);
    setFrameRate(sources_->file().frameRate);
    for (const Keyframe& keyframe : symbol.keyframes) {
        std::vector<std::shared_ptr<DisplayObject>> content;
        if (keyframe.picture) {
            auto bitmap = std::make_shared<Bitmap>(sources_->source(*keyframe.picture));
            bitmap->setPosition(keyframe.offset.x, keyframe.offset.y);
            frameBitmaps_.push_back({bitmap, *keyframe.picture});
            content.push_back(std::move(bitmap));
        }
        // A keyframe without a picture still sets its empty content, which ends the showing of the
        // picture before it.
        setFrameContent(keyframe.frame, std::move(content));
    }
    addChildren(symbol);
    // Must come after addChildren, which fills placed_. A frame entered while the MovieClip base
    // was being constructed could not have reached this class's override.
    onFrameEntered(currentFrame());
}

void AnimationClip::addChildren(const Symbol& symbol) {
    const AnimationFile& file = sources_->file();
    for (const ChildSpec& spec : symbol.children) {
        std::shared_ptr<DisplayObject> view;
        if (spec.symbol) {
            // The index is used unchecked and the recursion has no depth guard: both rely on
            // AnimationFile's references being valid and its symbols free of cycles.
            view = std::make_shared<AnimationClip>(sources_, file.symbols[*spec.symbol],
                                                   spec.tintable);
        } else {
            view = std::make_shared<Sprite>();
        }
        view->setName(spec.name);
        addChild(view);
        placed_.push_back({std::move(view), spec.placements});
    }
}

void AnimationClip::onFrameEntered(int frame) {
    for (const PlacedChild& child : placed_) {
        // The placements start at frame 1, so one always applies.
        auto after = std::upper_bound(
            child.placements.begin(), child.placements.end(), frame,
            [](int wanted, const Placement& placement) { return wanted < placement.frame; });
        // upper_bound finds the first placement after the frame, so the one before it applies.
        // With placements at 1, 5 and 9, frame 4 finds 5 and uses 1, frame 5 finds 9 and uses 5,
        // and frame 12 finds the end and uses 9.
        const Position& at = std::prev(after)->position;
        child.view->setPosition(at.x, at.y);
    }
}

bool AnimationClip::setTint(std::optional<uint32_t> rgb) {
    if (!tintable_) {
        return false;
    }
    applyTint(rgb);
    return true;
}

// Goes on below without asking each clip's tintable_, so a tint on a parent replaces one set
// earlier on a child. Views put in later with addChild are not in placed_ and keep their colours.
void AnimationClip::applyTint(std::optional<uint32_t> rgb) {
    tint_ = rgb;
    for (const FrameBitmap& frame : frameBitmaps_) {
        frame.bitmap->setPicture(sources_->source(frame.picture, rgb));
    }
    for (const PlacedChild& child : placed_) {
        // Empty anchors are plain sprites, so the cast gives nullptr and they are passed over.
        if (auto clip = std::dynamic_pointer_cast<AnimationClip>(child.view)) {
            clip->applyTint(rgb);
        }
    }
}

void AnimationClip::setSmoothing(bool on) {
    for (const FrameBitmap& frame : frameBitmaps_) {
        frame.bitmap->setSmoothing(on);
    }
    for (const PlacedChild& child : placed_) {
        if (auto clip = std::dynamic_pointer_cast<AnimationClip>(child.view)) {
            clip->setSmoothing(on);
        }
    }
}

// Depth first with an explicit stack; this clip's own name is not compared. The raw pointers hold
// because the parents own the views and the search changes nothing in the tree.
std::shared_ptr<DisplayObject> AnimationClip::findNamed(std::string_view name) const {
    std::vector<const DisplayObjectContainer*> pending{this};
    while (!pending.empty()) {
        const DisplayObjectContainer* container = pending.back();
        pending.pop_back();
        const auto children = container->children();
        for (const auto& child : children) {
            if (child->name() == name) {
                return child;
            }
        }
        // Pushed in reverse so that the first child is popped first: with children A and B, both
        // names are compared, then what lies within A, then within B.
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            if (auto inner = std::dynamic_pointer_cast<DisplayObjectContainer>(*child)) {
                pending.push_back(inner.get());
            }
        }
    }
    return nullptr;
}

}  // namespace platform::anim
