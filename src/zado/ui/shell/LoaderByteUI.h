#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/bytes/Bytes.h"
#include "platform/display/Sprite.h"
#include "platform/loop/Subscription.h"

namespace zado::ui::shell {

// The base of the views that show a resource of the content server: it hands the view's
// handler the bytes stored on the device under the resource's name, at once, or else
// downloads them and hands them over. One download at a time: a new request ends the pending
// one, so only the resource asked for last is delivered. Only a download that completes with a
// success status is delivered. The handler reports whether the bytes decoded: downloaded bytes
// are stored only then, and stored bytes that did not decode are dropped, so the next request
// downloads them anew. The bytes are data: the views decode them as pictures or animations and
// never run them.
class LoaderByteUI : public platform::Sprite {
public:
    // Called once the handler knows whether the bytes decoded; later calls change nothing.
    using Verdict = std::function<void(bool decoded)>;
    using BytesHandler = std::function<void(const platform::Bytes&, Verdict)>;
    // Told when a download fails or cannot start; not for a request ended by a newer one.
    using FailureHandler = std::function<void()>;

    explicit LoaderByteUI(BytesHandler fBackIn, FailureHandler errorFBackIn = {});
    std::string className() const override { return "LoaderByteUI"; }

    void loadByteResouceAndSave(const std::string& url, const std::string& resouceName);
    // Ends a pending download; its bytes are then neither stored nor delivered.
    void removeByteLoader();

private:
    void completeDownload(const platform::Bytes& resourceData);
    // Hands the bytes over; onVerdict learns whether they decoded, unless another request
    // came first.
    void dispathData(const platform::Bytes& resourceData, std::function<void(bool)> onVerdict);

    void fail();

    BytesHandler fBack_;
    FailureHandler errorFBack_;
    std::string resouceName_;
    platform::Subscription download_;
    // Replaced by each request and gone with the loader, so that a verdict on an earlier
    // request, or after the loader, is ignored.
    std::shared_ptr<const bool> request_ = std::make_shared<const bool>();
    // Whether a verdict was handed out on request_: only then does a new request need a new one.
    bool verdictHanded_ = false;
};

}  // namespace zado::ui::shell
