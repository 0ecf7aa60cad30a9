/*
 * Repairs the text and then upper-cases it with GLib, whose buffers are freed by GText.
 */
#include "platform/text/UpperCase.h"

#include <glib.h>

#include <memory>

namespace platform {

namespace {

struct GFree {
    void operator()(gchar* text) const { g_free(text); }
};
using GText = std::unique_ptr<gchar, GFree>;

}  // namespace

std::string UpperCase::of(std::string_view utf8) {
    // The length is passed because a view need not end in NUL.
    const GText valid(g_utf8_make_valid(utf8.data(), static_cast<gssize>(utf8.size())));
    const GText upper(g_utf8_strup(valid.get(), -1));
    return upper.get();
}

}  // namespace platform
