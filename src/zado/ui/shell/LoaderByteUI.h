#pragma once

#include <functional>
#include <string>

#include "platform/bytes/Bytes.h"
#include "platform/display/Sprite.h"
#include "platform/loop/Subscription.h"

namespace zado::ui::shell {

// The base of the views that show a resource of the content server: it hands the view's
// handler the bytes stored on the device under the resource's name, at once, or else
// downloads them, stores them and then hands them over. One download at a time: a new
// request ends the pending one, so only the resource asked for last is delivered. Only a
// download that completes with a success status is stored and delivered. The bytes are data:
// the views decode them as pictures or animations and never run them.
class LoaderByteUI : public platform::Sprite {
public:
    using BytesHandler = std::function<void(const platform::Bytes&)>;

    explicit LoaderByteUI(BytesHandler fBackIn);
    std::string className() const override { return "LoaderByteUI"; }

    void loadByteResouceAndSave(const std::string& url, const std::string& resouceName);
    // Ends a pending download; its bytes are then neither stored nor delivered.
    void removeByteLoader();
    void dispathData(const platform::Bytes& resourceData);

private:
    void completeDownload(const platform::Bytes& resourceData);

    BytesHandler fBack_;
    std::string resouceName_;
    platform::Subscription download_;
};

}  // namespace zado::ui::shell
