/*
 * Reads and writes whole files with POSIX calls and creates directories. A small owner class
 * closes descriptors on every return path, and failures come back as false or an empty optional. A
 * write passes through a fixed order: fill a temporary file, sync it, close it, rename it, then
 * sync the directory.
 */
#include "platform/files/PosixFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>
#include <utility>

#include "platform/log/Log.h"

namespace platform {

namespace {

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    // Gives up the descriptor before the result is known, so the destructor cannot close the same
    // number a second time.
    bool closeChecked() { return ::close(std::exchange(fd_, -1)) == 0; }

private:
    int fd_;
};

// write may accept only part of the data: if 4 of 10 bytes go out, the next round starts at offset
// 4 with 6 left. Empty input succeeds at once.
bool writeAll(int fd, const Bytes& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        done += static_cast<std::size_t>(written);
    }
    return true;
}

// Makes a rename inside the directory durable. A directory that cannot be opened is skipped
// without a report.
void syncDirectory(const std::filesystem::path& directory) {
    Descriptor fd(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() >= 0) {
        ::fsync(fd.get());
    }
}

}  // namespace

bool PosixFile::writeAtomically(const std::filesystem::path& path, const Bytes& bytes) {
    // The temporary file lies beside the target because rename works only within one file system.
    // mkostemp overwrites the six X characters in place, so the string must be writable.
    std::string temporary = path.string() + ".partial-XXXXXX";
    Descriptor fd(::mkostemp(temporary.data(), O_CLOEXEC));
    if (fd.get() < 0) {
        ZADO_LOG(Warning, "cannot create a file beside " << path << ", errno " << errno);
        return false;
    }
    // The data must be on the disk before the rename, or a crash could leave the new name on an
    // incomplete file. Errors may surface only at close, so that result counts too.
    const bool written = writeAll(fd.get(), bytes) && ::fsync(fd.get()) == 0 && fd.closeChecked();
    if (!written || ::rename(temporary.c_str(), path.c_str()) != 0) {
        ZADO_LOG(Warning, "cannot write " << path << ", errno " << errno);
        ::unlink(temporary.c_str());
        return false;
    }
    syncDirectory(path.parent_path());
    return true;
}

std::optional<Bytes> PosixFile::readWhole(const std::filesystem::path& path) {
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) {
        return std::nullopt;
    }
    struct stat info {};
    // Opening a directory for reading succeeds, so the file type is checked here.
    if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return std::nullopt;
    }
    Bytes bytes;
    // The size is only a hint for the buffer; reading goes on until the end of the file, even if
    // it has grown.
    bytes.reserve(static_cast<std::size_t>(info.st_size));
    uint8_t chunk[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(fd.get(), chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            ZADO_LOG(Warning, "cannot read " << path << ", errno " << errno);
            return std::nullopt;
        }
        if (got == 0) {
            return bytes;
        }
        bytes.insert(bytes.end(), chunk, chunk + got);
    }
}

bool PosixFile::makePrivateDirectory(const std::filesystem::path& directory) {
    std::error_code error;
    if (std::filesystem::is_directory(directory, error)) {
        return true;
    }
    // Parents are made first. The recursion stops at an existing directory, at a relative path
    // with no parent, or at the root, which is its own parent.
    if (!directory.parent_path().empty() && directory.parent_path() != directory &&
        !makePrivateDirectory(directory.parent_path())) {
        return false;
    }
    // EEXIST is no failure: for "a/b/" the parent is "a/b", which the recursion has already made,
    // and another process may also have been quicker.
    if (::mkdir(directory.c_str(), 0700) != 0 && errno != EEXIST) {
        ZADO_LOG(Warning, "cannot make the directory " << directory << ", errno " << errno);
        return false;
    }
    return true;
}

}  // namespace platform
