/*
 * Collects named byte blocks and, on finish(), has libzip write them into a memory buffer that is
 * then read back as the container. add() only stores; errors such as a repeated name show up in
 * finish(), which builds a fresh archive at each call.
 */
#include "platform/anim/ZipWriter.h"

#include <zip.h>

#include <cstdio>

namespace platform::anim {

namespace {

// Reads back what libzip wrote into a kept buffer source.
std::optional<std::vector<uint8_t>> bytesOf(zip_source_t* source) {
    if (zip_source_open(source) != 0) {
        return std::nullopt;
    }
    std::vector<uint8_t> bytes;
    uint8_t chunk[1 << 14];
    zip_int64_t n = 0;
    while ((n = zip_source_read(source, chunk, sizeof chunk)) > 0) {
        bytes.insert(bytes.end(), chunk, chunk + n);
    }
    zip_source_close(source);
    if (n < 0) {
        return std::nullopt;
    }
    return bytes;
}

}  // namespace

void ZipWriter::add(std::string name, std::vector<uint8_t> bytes) {
    entries_.push_back({std::move(name), std::move(bytes)});
}

std::optional<std::vector<uint8_t>> ZipWriter::finish(std::string& whyFailed) const {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* out = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_t* archive = out ? zip_open_from_source(out, ZIP_TRUNCATE, &error) : nullptr;
    if (archive == nullptr) {
        whyFailed = zip_error_strerror(&error);
        zip_error_fini(&error);
        if (out != nullptr) {
            zip_source_free(out);
        }
        return std::nullopt;
    }
    zip_error_fini(&error);
    // zip_close and zip_discard drop the archive's own hold on the buffer source. This extra
    // reference keeps the written bytes readable, and is why each path below frees it once.
    zip_source_keep(out);
    for (const Entry& entry : entries_) {
        // libzip keeps a pointer, not a copy, and reads through it in zip_close, so the entry's
        // bytes must stay in place until then.
        zip_source_t* data = zip_source_buffer(archive, entry.bytes.data(), entry.bytes.size(), 0);
        if (data == nullptr ||
            zip_file_add(archive, entry.name.c_str(), data, ZIP_FL_ENC_UTF_8) < 0) {
            whyFailed = "\"" + entry.name + "\": " + zip_strerror(archive);
            // A failed zip_file_add leaves the source with the caller.
            if (data != nullptr) {
                zip_source_free(data);
            }
            zip_discard(archive);
            zip_source_free(out);
            return std::nullopt;
        }
    }
    // The entries are packed and written here. A failed close leaves the archive open, so it still
    // has to be discarded.
    if (zip_close(archive) != 0) {
        whyFailed = zip_strerror(archive);
        zip_discard(archive);
        zip_source_free(out);
        return std::nullopt;
    }
    auto bytes = bytesOf(out);
    zip_source_free(out);
    if (!bytes) {
        whyFailed = "the written container cannot be read back";
    }
    return bytes;
}

}  // namespace platform::anim
