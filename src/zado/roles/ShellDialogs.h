#pragma once

#include <string>

#include "zado/roles/ShellFeedback.h"

namespace zado::roles {

// The entry object's shared dialogs as the roads use them, beyond the prompt and the system
// message: the loudspeaker line, the ask form and the modal backdrop.
class ShellDialogs : public ShellFeedback {
public:
    virtual void removePrompt() = 0;
    virtual void removeXiaoLaBaUI() = 0;
    // Builds, registers and listens to the loudspeaker line the first time; later calls keep it.
    virtual void initLaBaUI() = 0;

    // The shared ask form on top: type 0 raises the stored request's event on OK, type 1 quits.
    virtual void showAskForm(int type, const std::string& text) = 0;
    virtual void removeCommonAskForm() = 0;

    // The modal backdrop, put on top, or taken away.
    virtual void showBackdrop() = 0;
    virtual void removeBackdrop() = 0;
};

}  // namespace zado::roles
