/*
 * Shows the art symbol as a child and looks up its button once, keeping a plain pointer that does
 * not own it.
 */
#include "zado/res/UserNameMaskPic.h"

#include "platform/art/ArtLibrary.h"
#include "platform/display/ViewFinder.h"

namespace zado::res {

UserNameMaskPic::UserNameMaskPic() {
    auto symbol = addChild(platform::ArtLibrary::create("UserNameMaskPic"));
    userNameMaskBtn_ = platform::ViewFinder::findByName(*symbol, "userNameMaskBtn");
}

}  // namespace zado::res
