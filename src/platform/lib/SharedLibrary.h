#pragma once

#include <string>

namespace platform {

// A shared library loaded when first needed rather than when the program starts, so that a
// program that never uses it carries none of its pages, nor those of the libraries it pulls in.
// Once loaded it stays in memory until the program ends.
class SharedLibrary {
public:
    // An unloaded library when the file is missing or does not load; error() says why.
    explicit SharedLibrary(const std::string& soname);
    ~SharedLibrary();
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    bool loaded() const { return handle_ != nullptr; }
    const std::string& error() const { return error_; }

    // Points the function pointer at the library's function of that name; false, with the
    // pointer null and error() saying why, when the library lacks it.
    template <typename Function>
    bool bind(Function*& pointer, const char* name) {
        pointer = reinterpret_cast<Function*>(address(name));
        return pointer != nullptr;
    }

private:
    void* address(const char* name);

    void* handle_ = nullptr;
    std::string error_;
};

}  // namespace platform
