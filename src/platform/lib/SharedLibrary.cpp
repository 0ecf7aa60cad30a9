#include "platform/lib/SharedLibrary.h"

#include <dlfcn.h>

namespace platform {

namespace {
std::string lastError() {
    const char* message = dlerror();
    return message != nullptr ? message : "unknown error";
}
}  // namespace

// Never unmapped, even once closed: a library may leave threads, handlers or caches behind that
// still point into it (the mixer's audio thread), and tools that name the owner of memory at
// exit need its pages.
SharedLibrary::SharedLibrary(const std::string& soname)
    : handle_(dlopen(soname.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE)) {
    if (handle_ == nullptr) {
        error_ = lastError();
    }
}

SharedLibrary::~SharedLibrary() {
    if (handle_ != nullptr) {
        dlclose(handle_);
    }
}

void* SharedLibrary::address(const char* name) {
    if (handle_ == nullptr) {
        return nullptr;
    }
    dlerror();
    void* found = dlsym(handle_, name);
    if (found == nullptr) {
        error_ = lastError();
    }
    return found;
}

}  // namespace platform
