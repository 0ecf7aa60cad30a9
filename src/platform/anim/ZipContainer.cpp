/*
 * Opens a ZIP archive held in memory with libzip and hands out its files one at a time. open()
 * wraps the bytes, lets libzip check the structure, then runs checkDirectory(), which judges the
 * entries by what the directory declares and fills the name map. names() and read() work from that
 * map, so an entry outside it cannot be reached. read() inflates an entry and holds the result to
 * its declared size, since the directory's word is no proof of the contents.
 */
#include "platform/anim/ZipContainer.h"

#include <zip.h>

namespace platform::anim {

namespace {

// The reason, with the error's own storage let go.
std::string reasonOf(zip_error_t& error, std::string_view prefix) {
    // The text belongs to the error, so it is copied before zip_error_fini releases it.
    std::string reason = std::string(prefix) + zip_error_strerror(&error);
    zip_error_fini(&error);
    return reason;
}

bool isDirectoryName(std::string_view name) {
    return !name.empty() && name.back() == '/';
}

}  // namespace

std::unique_ptr<ZipContainer> ZipContainer::open(std::span<const uint8_t> bytes,
                                                 const AnimationLimits& limits,
                                                 std::string& whyRefused) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    if (source == nullptr) {
        whyRefused = reasonOf(error, "the container cannot be opened: ");
        return nullptr;
    }
    zip_t* archive = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (archive == nullptr) {
        // Only a successful open hands the source to the archive; after a failure it is still ours
        // to free.
        zip_source_free(source);
        // libzip itself refuses a directory that names an entry twice.
        whyRefused = reasonOf(error, zip_error_code_zip(&error) == ZIP_ER_EXISTS
                                         ? "an entry name appears twice: "
                                         : "the bytes are no valid ZIP container: ");
        return nullptr;
    }
    zip_error_fini(&error);
    // From here the container owns the archive, so a refusal by checkDirectory() closes it through
    // the destructor. The constructor is private, out of make_unique's reach.
    std::unique_ptr<ZipContainer> container(new ZipContainer(archive));
    if (!container->checkDirectory(limits, whyRefused)) {
        return nullptr;
    }
    return container;
}

ZipContainer::~ZipContainer() {
    // Closes without writing anything back, and lets go of the source along with the archive.
    zip_discard(archive_);
}

bool ZipContainer::checkDirectory(const AnimationLimits& limits, std::string& whyRefused) {
    const zip_int64_t count = zip_get_num_entries(archive_, 0);
    if (count < 0 || static_cast<uint64_t>(count) > limits.maxEntries) {
        whyRefused = "the container holds " + std::to_string(count) + " entries, more than " +
                     std::to_string(limits.maxEntries);
        return false;
    }
    uint64_t total = 0;
    for (zip_uint64_t index = 0; index < static_cast<zip_uint64_t>(count); ++index) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive_, index, ZIP_FL_ENC_RAW, &stat) != 0 ||
            (stat.valid & (ZIP_STAT_NAME | ZIP_STAT_SIZE | ZIP_STAT_COMP_METHOD)) == 0) {
            whyRefused = "entry " + std::to_string(index) + " of the container cannot be read";
            return false;
        }
        const std::string name = stat.name;
        // One trailing slash is taken off first, or a directory would fail for its empty last
        // part: "main/" is judged as "main", while "main//" is still refused.
        if (!isPlainRelativeName(isDirectoryName(name) ? name.substr(0, name.size() - 1) : name)) {
            whyRefused = "the entry name \"" + name + "\" is no plain relative name";
            return false;
        }
        if ((stat.valid & ZIP_STAT_ENCRYPTION_METHOD) != 0 &&
            stat.encryption_method != ZIP_EM_NONE) {
            whyRefused = "the entry \"" + name + "\" is encrypted";
            return false;
        }
        if (stat.comp_method != ZIP_CM_STORE && stat.comp_method != ZIP_CM_DEFLATE) {
            whyRefused = "the entry \"" + name + "\" is packed with an unsupported method";
            return false;
        }
        // Checked one entry at a time, so that sizes near the top of the range cannot wrap.
        if (stat.size > limits.maxUncompressedBytes - total) {
            whyRefused = "the container inflates to more than " +
                         std::to_string(limits.maxUncompressedBytes) + " bytes";
            return false;
        }
        // The check above keeps the total at or below the limit, so the subtraction on the next
        // round cannot go below zero. Directories count here too.
        total += stat.size;
        // Directories get no map entry, so has() and read() know files only.
        if (isDirectoryName(name)) {
            continue;
        }
        // A name met twice was refused at open: libzip checks that under ZIP_CHECKCONS.
        entries_.emplace(name, Entry{index, stat.size});
    }
    return true;
}

std::vector<std::string> ZipContainer::names() const {
    std::vector<std::string> names;
    names.reserve(entries_.size());
    for (const auto& [name, entry] : entries_) {
        names.push_back(name);
    }
    return names;
}

std::optional<std::vector<uint8_t>> ZipContainer::read(std::string_view name, uint64_t maxBytes,
                                                       std::string& whyRefused) const {
    auto found = entries_.find(name);
    if (found == entries_.end()) {
        whyRefused = "the container has no entry \"" + std::string(name) + "\"";
        return std::nullopt;
    }
    const Entry& entry = found->second;
    // Compared before the buffer is allocated, so an entry declared too large costs no memory.
    if (entry.size > maxBytes) {
        whyRefused = "the entry \"" + std::string(name) + "\" is larger than " +
                     std::to_string(maxBytes) + " bytes";
        return std::nullopt;
    }
    zip_file_t* file = zip_fopen_index(archive_, entry.index, 0);
    if (file == nullptr) {
        whyRefused =
            "the entry \"" + std::string(name) + "\" cannot be opened: " + zip_strerror(archive_);
        return std::nullopt;
    }
    // One byte of room beyond the declared size tells an entry that inflates to more.
    std::vector<uint8_t> bytes(static_cast<std::size_t>(entry.size) + 1);
    uint64_t got = 0;
    bool failed = false;
    // A read may return fewer bytes than asked, hence the loop. For a declared size of 10 the
    // buffer holds 11: receiving 9 or 11 bytes is refused below, and only 10 followed by a read of
    // 0 passes.
    while (got < bytes.size()) {
        const zip_int64_t n = zip_fread(file, bytes.data() + got, bytes.size() - got);
        if (n < 0) {
            failed = true;
            break;
        }
        if (n == 0) {
            break;
        }
        got += static_cast<uint64_t>(n);
    }
    // Copied before zip_fclose, which releases the text.
    const std::string reason = failed ? zip_file_strerror(file) : "";
    zip_fclose(file);
    if (failed || got != entry.size) {
        whyRefused = "the entry \"" + std::string(name) + "\" is damaged" +
                     (failed ? ": " + reason : ": its size is not the declared one");
        return std::nullopt;
    }
    // Drops the spare byte.
    bytes.resize(static_cast<std::size_t>(got));
    return bytes;
}

bool ZipContainer::isPlainRelativeName(std::string_view name) {
    if (name.empty() || name.front() == '/') {
        return false;
    }
    for (char c : name) {
        // Without the cast, bytes from 0x80 up would be negative where char is signed, and UTF-8
        // names would be refused as control characters.
        if (c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
            return false;
        }
    }
    std::size_t start = 0;
    // The bound includes size() so that a trailing slash yields one more, empty part: "a/" gives
    // "a" and then "", which is refused. Parts are compared whole, so "a..b" passes.
    while (start <= name.size()) {
        std::size_t end = name.find('/', start);
        if (end == std::string_view::npos) {
            end = name.size();
        }
        const std::string_view part = name.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") {
            return false;
        }
        start = end + 1;
    }
    return true;
}

}  // namespace platform::anim
