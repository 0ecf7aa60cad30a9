/*
 * Looks up children by name and narrows them to animation clips where the caller needs one; a
 * missing child or one of another type comes out as nullptr.
 */
#include "killpetfigure/ItemResUtil.h"

namespace killpetfigure {

using platform::anim::AnimationClip;

std::shared_ptr<AnimationClip> ItemResUtil::getMotion_MC(Place root) {
    return std::dynamic_pointer_cast<AnimationClip>(find(root, "MOV_Pet"));
}

std::shared_ptr<AnimationClip> ItemResUtil::getColor_MC(const Child& clip) {
    // A null or non-animation clip casts to nullptr, which find accepts.
    const auto* withChildren = dynamic_cast<const AnimationClip*>(clip.get());
    return std::dynamic_pointer_cast<AnimationClip>(find(withChildren, "Color"));
}

ItemResUtil::Child ItemResUtil::find(Place in, std::string_view name) {
    return in == nullptr ? nullptr : in->findNamed(name);
}

}  // namespace killpetfigure
