#pragma once

#include "platform/http/HttpClient.h"
#include "zado/util/StaticReset.h"

namespace common::util {

// The one HTTP client of the process, handed in by the executable's wiring, for the views
// that download by themselves (photos, cached resources). Until one is set nothing is
// downloaded.
class StaticHttpClientContainer {
public:
    static void setHttpClient(platform::HttpClient* http) { http_ = http; }
    static platform::HttpClient* httpClient() { return http_; }

private:
    static inline platform::HttpClient* http_ = nullptr;
};

// Back to the start-up state between tests.
inline const zado::util::StaticReset::Registration kHttpClientReset{
    [] { StaticHttpClientContainer::setHttpClient(nullptr); }};

}  // namespace common::util
