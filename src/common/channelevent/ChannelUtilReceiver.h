#pragma once

#include <memory>

#include "common/channelevent/FenwaExtensionUtil.h"
#include "common/channelevent/JyExtensionUtil.h"
#include "common/channelevent/OstrelExtensionUtil.h"
#include "common/channelevent/PalvexExtensionUtil.h"
#include "common/channelevent/RundoExtensionUtil.h"

namespace common::channelevent {

// Where a channel host hands in the channel utility of its edition, after the login screen is
// set up.
class ChannelUtilReceiver {
public:
    virtual ~ChannelUtilReceiver() = default;
    virtual void setostrelExtensionUtil(std::shared_ptr<OstrelExtensionUtil> util) = 0;
    virtual void setPalvexExtensionUtil(std::shared_ptr<PalvexExtensionUtil> util) = 0;
    virtual void setFenwaExtensionUtil(std::shared_ptr<FenwaExtensionUtil> util) = 0;
    virtual void setRundoExtensionUtil(std::shared_ptr<RundoExtensionUtil> util) = 0;
    virtual void setJyExtensionUtil(std::shared_ptr<JyExtensionUtil> util) = 0;
};

}  // namespace common::channelevent
