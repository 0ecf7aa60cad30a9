#pragma once

#include <memory>
#include <string_view>

#include "platform/anim/AnimationClip.h"
#include "platform/display/DisplayObject.h"

namespace killpetfigure {

// The named children that pet files hold. A motion file's root holds the animation MOV_Pet, in
// which anchors carry the names of the clips they receive; a body file's root holds the fifteen
// body clips, an accessory file's root the one clip of its type, a rocket file's root the
// rocket clip. Each lookup takes a file's root or MOV_Pet and gives the child or nullptr,
// also for a null place to look in.
class ItemResUtil {
public:
    using Child = std::shared_ptr<platform::DisplayObject>;
    using Place = const platform::anim::AnimationClip*;

    static std::shared_ptr<platform::anim::AnimationClip> getMotion_MC(Place root);
    static Child getPet_Head_MC(Place in) { return find(in, "MOV_Pet_Head"); }
    static Child getPet_Eye_L_MC(Place in) { return find(in, "MOV_Pet_Eye_L"); }
    static Child getPet_Eye_R_MC(Place in) { return find(in, "MOV_Pet_Eye_R"); }
    static Child getPet_Brows_L_MC(Place in) { return find(in, "MOV_Pet_Brows_L"); }
    static Child getPet_Brows_R_MC(Place in) { return find(in, "MOV_Pet_Brows_R"); }
    static Child getPet_Nose_MC(Place in) { return find(in, "MOV_Pet_Nose"); }
    static Child getPet_Tongue_MC(Place in) { return find(in, "MOV_Pet_Tongue"); }
    static Child getPet_Lip_F_MC(Place in) { return find(in, "MOV_Pet_Lip_F"); }
    static Child getPet_Lip_B_MC(Place in) { return find(in, "MOV_Pet_Lip_B"); }
    static Child getPet_Face_MC(Place in) { return find(in, "MOV_Pet_Face"); }
    static Child getPet_Neck_MC(Place in) { return find(in, "MOV_Pet_Neck"); }
    static Child getPet_Body_F_MC(Place in) { return find(in, "MOV_Pet_Body_F"); }
    static Child getPet_Body_M_MC(Place in) { return find(in, "MOV_Pet_Body_M"); }
    static Child getPet_Body_B_MC(Place in) { return find(in, "MOV_Pet_Body_B"); }
    static Child getPet_Tail_MC(Place in) { return find(in, "MOV_Pet_Tail"); }
    static Child getPet_FaceAcss_MC(Place in) { return find(in, "MOV_Pet_FaceOn"); }
    static Child getPet_HairAcss_MC(Place in) { return find(in, "MOV_Pet_HairOn"); }
    static Child getPet_FaceChar_MC(Place in) { return find(in, "MOV_Pet_Feature"); }
    static Child getPet_Acss_F_MC(Place in) { return find(in, "MOV_Pet_Acss"); }
    static Child getPet_MOV_Item_MC(Place in) { return find(in, "MOV_Item"); }
    static Child getPet_Rocket_MC(Place in) { return find(in, "MOV_Pet_Rocket"); }

    // The child that alone receives a clip's tint, when it takes one.
    static std::shared_ptr<platform::anim::AnimationClip> getColor_MC(const Child& clip);

private:
    static Child find(Place in, std::string_view name);
};

}  // namespace killpetfigure
