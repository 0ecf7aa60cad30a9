#pragma once

#include <string>

#include "platform/http/ScriptedHttpClient.h"
#include "platform/store/CredentialStore.h"
#include "platform/store/MemoryStores.h"
#include "support/FakeShell.h"
#include "zado/main/ShellState.h"
#include "zado/util/SaveData.h"
#include "zado/web/WebRequestPoster.h"

namespace zado::testsupport {

// The web side of the login roads: stores in memory, a scripted web service, the fake shell and
// the road's state with a service address.
class WebRoadFixture {
public:
    WebRoadFixture() {
        util::SaveData::setBackends(stores, credentials);
        state.serveUrl = "http://service";
    }

    const platform::ScriptedHttpClient::Request& lastRequest() const {
        return http.request(http.requestCount() - 1);
    }
    void respondLast(const std::string& body) { http.respond(http.requestCount() - 1, body); }
    void failLast() { http.fail(http.requestCount() - 1); }

    platform::MemoryStores stores;
    platform::MemoryCredentialStore credentials;
    platform::ScriptedHttpClient http;
    web::WebRequestPoster poster{http};
    FakeShell shell;
    main::ShellState state;
};

}  // namespace zado::testsupport
