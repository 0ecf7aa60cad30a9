#include "loader/module/MemfdModuleLoader.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace loader::module {

namespace {

using ::common::util::GameModuleEntry;

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }
    void keepOpen() { fd_ = -1; }

private:
    int fd_;
};

bool writeAll(int fd, std::span<const uint8_t> bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
    return true;
}

std::string lastError(const char* what) {
    return std::string(what) + ": " + std::strerror(errno);
}

}  // namespace

std::unique_ptr<GameModuleEntry> MemfdModuleLoader::load(const VerifiedModule& module,
                                                         std::string& why) {
    FileDescriptor file(::memfd_create("zado-module", MFD_CLOEXEC | MFD_ALLOW_SEALING));
    if (file.get() < 0) {
        why = lastError("no memory file");
        return nullptr;
    }
    if (!writeAll(file.get(), module.payload)) {
        why = lastError("the module does not fit in memory");
        return nullptr;
    }
    if (::fcntl(file.get(), F_ADD_SEALS,
                F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_WRITE | F_SEAL_SEAL) != 0) {
        why = lastError("the module's memory file cannot be sealed");
        return nullptr;
    }
    // The dynamic loader knows a library by its path: the memory file stays open as long as
    // its module is loaded, so no later module can come under the same descriptor's path.
    const std::string path = "/proc/self/fd/" + std::to_string(file.get());
    void* library = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        why = std::string("the module does not load: ") + ::dlerror();
        return nullptr;
    }
    file.keepOpen();
    const auto abiVersion = reinterpret_cast<GameModuleEntry::AbiVersionFunction>(
        ::dlsym(library, GameModuleEntry::kAbiVersionSymbol));
    const auto createEntry = reinterpret_cast<GameModuleEntry::CreateEntryFunction>(
        ::dlsym(library, GameModuleEntry::kCreateEntrySymbol));
    if (abiVersion == nullptr || createEntry == nullptr) {
        why = "the module has no entry";
        return nullptr;
    }
    if (abiVersion() != GameModuleEntry::kAbiVersion) {
        why = "the module's entry is of ABI " + std::to_string(abiVersion());
        return nullptr;
    }
    std::unique_ptr<GameModuleEntry> entry(createEntry(&host_));
    if (entry == nullptr) {
        why = "the module's entry object did not start";
    }
    return entry;
}

}  // namespace loader::module
