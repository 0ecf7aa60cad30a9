#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/anim/AnimationFile.h"
#include "platform/anim/AnimationFormat.h"

namespace platform::anim {

// Reads the manifest of an animation file into its symbols; the pictures come back named by
// entry with no bytes, and the sound likewise. Refused, with the reason: text that is no XML,
// an element or a value it does not know, a reference to a symbol that does not exist, a symbol
// that holds itself at any depth, and anything beyond the limits.
//
//   <animation root="main" frameRate="24" sound="cue.ogg">
//     <symbol id="main" frames="30">
//       <frame n="1" picture="main/1.png" x="-40" y="-90"/>   shown from frame 1 on
//       <frame n="12"/>                                        nothing from frame 12 on
//       <child name="MV" symbol="pet" x="10" y="0" tint="true">
//         <at frame="5" x="12" y="-3"/>                       moved from frame 5 on
//       </child>
//       <child name="anchor1" x="0" y="-120"/>                an empty anchor
//     </symbol>
//     <symbol id="pet" frames="8">...</symbol>
//   </animation>
class ManifestReader {
public:
    static std::optional<AnimationFile> read(std::string_view text, const AnimationLimits& limits,
                                             std::string& whyRefused);
};

}  // namespace platform::anim
