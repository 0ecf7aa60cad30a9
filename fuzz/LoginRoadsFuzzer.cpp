// Plays the login road and the after-login sync against a scripted web service whose replies
// come from the input: the service info, the web login, the resource version, the props check,
// the hall login, the catalogue pages and the occupancy, each request answered in turn with the
// next reply text until the texts run out.
#include <string>

#include "FuzzSupport.h"
#include "platform/http/ScriptedHttpClient.h"
#include "platform/store/CredentialStore.h"
#include "platform/store/MemoryStores.h"
#include "zado/main/AfterLoginSync.h"
#include "zado/main/LoginRoad.h"
#include "zado/main/ShellState.h"
#include "zado/roles/ShellFeedback.h"
#include "zado/util/ApplicationConst.h"
#include "zado/util/SaveData.h"
#include "zado/util/ZadoGameConst.h"
#include "zado/web/WebRequestPoster.h"

namespace {

using namespace zado::main;
using zado::util::SaveData;

// Enough for the road's seven requests and a few catalogue pages.
constexpr std::size_t kMaxReplies = 12;

class SilentFeedback final : public zado::roles::ShellFeedback {
public:
    void setMessage(const std::string&) override {}
    void setSysMessage(const std::string&) override {}
    void removeSysMessage() override {}
};

class ScriptedService {
public:
    ScriptedService() {
        SaveData::setBackends(stores_, credentials_);
        // The content address is missing, so the road asks for the service info first.
        state_.serveUrl = "http://service";
        state_.requestURL = "Zado";
    }
    ~ScriptedService() {
        SaveData::reset();
        zado::util::ApplicationConst::reset();
        zado::util::ZadoGameConst::reset();
    }
    ScriptedService(const ScriptedService&) = delete;
    ScriptedService& operator=(const ScriptedService&) = delete;

    void play(FuzzedDataProvider& input) {
        login_.clickLoginBtn("alice", "secret");
        std::size_t replies = 0;
        for (std::size_t index = 0;
             index < http_.requestCount() && replies < kMaxReplies && input.remaining_bytes() > 0;
             ++index) {
            if (http_.isPending(index)) {
                http_.respond(index, input.ConsumeRandomLengthString());
                ++replies;
            }
        }
    }

private:
    platform::MemoryStores stores_;
    platform::MemoryCredentialStore credentials_;
    platform::ScriptedHttpClient http_;
    zado::web::WebRequestPoster poster_{http_};
    SilentFeedback feedback_;
    ShellState state_;
    AfterLoginSync sync_{state_, poster_, feedback_,
                         AfterLoginSync::Hooks{[this] { sync_.sendOccupancyRequest(); }, {}}};
    LoginRoad login_{state_, poster_, feedback_,
                     LoginRoad::Hooks{[this] { sync_.selectGameType(); }, {}, {}, {}}};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    ScriptedService service;
    service.play(input);
    return 0;
}
