/*
 * Turns a resolved SymbolRecipe into fresh display objects. build switches on the entry's kind to
 * pick one helper, then sets button mode and name on whatever view came back. The helpers work
 * bottom up: bitmapOf wraps one picture source, and the sprite, button and editor-sprite helpers
 * put such bitmaps together, while clipOf hands its frames to a PaintedClip.
 */
#include "platform/art/SymbolViewBuilder.h"

#include "platform/art/ArtPainter.h"
#include "platform/art/PaintedClip.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace platform {

namespace {
constexpr ArtSize kPlaceholderSize{120, 40};

std::shared_ptr<Bitmap> bitmapOf(const std::shared_ptr<const PictureSource>& picture) {
    return std::make_shared<Bitmap>(picture, Bitmap::PixelSnapping::Auto, false);
}

std::shared_ptr<Sprite> spriteShowing(const std::shared_ptr<const PictureSource>& picture) {
    auto sprite = std::make_shared<Sprite>();
    sprite->addChild(bitmapOf(picture));
    return sprite;
}

std::shared_ptr<SimpleButton> buttonOf(const ButtonLooks& looks) {
    return std::make_shared<SimpleButton>(bitmapOf(looks.up), bitmapOf(looks.over),
                                          bitmapOf(looks.down));
}

std::shared_ptr<DisplayObject> clipOf(const SymbolRecipe& recipe) {
    const SymbolEntry& entry = *recipe.entry;
    const ArtSize size =
        recipe.picture ? ArtSize{recipe.picture->width(), recipe.picture->height()} : ArtSize{};
    auto clip = std::make_shared<PaintedClip>(recipe.frames, size);
    // A stopFrame of 0 adds no script, so nothing here halts the clip.
    if (entry.stopFrame > 0) {
        // The script belongs to the clip, so the clip outlives every run of it.
        MovieClip* self = clip.get();
        // Capturing the shared_ptr instead would let the clip own itself through its script, and
        // it would never be freed.
        clip->addFrameScript(entry.stopFrame, [self] { self->stop(); });
    }
    // Started after the script is added, so a stopFrame of 1 is already in place when frame 1 is
    // entered.
    clip->gotoAndPlay(1);
    return clip;
}

std::shared_ptr<DisplayObject> editorSprite(const SymbolRecipe& recipe) {
    auto sprite = spriteShowing(recipe.picture);
    for (const auto& childRecipe : recipe.children) {
        const SpriteChild& child = childRecipe.child;
        std::shared_ptr<DisplayObject> view;
        // Any type other than Button becomes a text field of the child's size.
        if (child.type == SpriteChild::Type::Button) {
            view = buttonOf(childRecipe.looks);
        } else {
            auto field = std::make_shared<TextField>();
            field->setWidth(child.size.width);
            field->setHeight(child.size.height);
            view = field;
        }
        view->setName(child.name);
        view->setPosition(child.x, child.y);
        sprite->addChild(view);
    }
    return sprite;
}
}  // namespace

// recipe.entry must be set, as it is read at once. The result is null for cues and tracks, so
// callers must check it.
std::shared_ptr<DisplayObject> SymbolViewBuilder::build(const SymbolRecipe& recipe) {
    std::shared_ptr<DisplayObject> view;
    switch (recipe.entry->kind) {
        case SymbolKind::Bitmap:
            view = bitmapOf(recipe.picture);
            break;
        case SymbolKind::Sprite:
            view = editorSprite(recipe);
            break;
        case SymbolKind::Clip:
        case SymbolKind::ArtClip:
            view = clipOf(recipe);
            break;
        case SymbolKind::ArtButton:
            view = buttonOf(recipe.looks);
            break;
        case SymbolKind::Cue:
        case SymbolKind::Track:
            // Returns early because the shared steps below dereference the view.
            return nullptr;
        default:
            view = spriteShowing(recipe.picture);
            break;
    }
    view->setButtonMode(recipe.buttonMode);
    view->setName(recipe.entry->name);
    return view;
}

std::shared_ptr<DisplayObject> SymbolViewBuilder::placeholder(const std::string& name) {
    auto view =
        spriteShowing(ArtPainter::paint(PaintRequest{name, "placeholder", name, kPlaceholderSize}));
    view->setName(name);
    return view;
}

}  // namespace platform
