#include "platform/lib/SharedLibrary.h"

#include <dlfcn.h>

namespace platform {

namespace {
std::string lastError() {
    const char* message = dlerror();
    return message != nullptr ? message : "unknown error";
}
}  // namespace

SharedLibrary::SharedLibrary(const std::string& soname)
    : handle_(dlopen(soname.c_str(), RTLD_NOW | RTLD_LOCAL)) {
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
