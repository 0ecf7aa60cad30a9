/*
 * Turns painted pictures and animation drafts into files under one root. Pictures are encoded to
 * PNG in memory and drafts are packed in memory, and both then go through writeBytes, which checks
 * the name, makes the folders and writes the file. A problem at any of these checks ends in the
 * failure list as "path: reason", and the caller carries on with the next file.
 */
#include "ContentSink.h"

#include <system_error>
#include <utility>

#include "platform/anim/AnimationPacker.h"
#include "platform/files/PosixFile.h"

namespace contentgen {

namespace {

// Only plain relative names: a kind cannot write outside the tree, however its names are made.
bool isPlainRelative(std::string_view path) {
    if (path.empty() || path.front() == '/') {
        return false;
    }
    // Compares whole path components, so "a..b/x.png" passes while "a/../x.png" is refused.
    for (const auto& part : std::filesystem::path(path)) {
        if (part == ".." || part == ".") {
            return false;
        }
    }
    return true;
}

// Cairo hands over the PNG in chunks, so each call appends to the vector passed as the closure.
cairo_status_t appendTo(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::vector<uint8_t>*>(closure)->insert(
        static_cast<std::vector<uint8_t>*>(closure)->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

}  // namespace

ContentSink::ContentSink(std::filesystem::path root) : root_(std::move(root)) {}

void ContentSink::writeBytes(std::string_view relativePath, const std::vector<uint8_t>& bytes) {
    if (!isPlainRelative(relativePath)) {
        fail(relativePath, "is not a plain relative path");
        return;
    }
    const auto path = root_ / relativePath;
    std::error_code error;
    // The error_code overload reports a failure here instead of throwing past the failure list.
    std::filesystem::create_directories(path.parent_path(), error);
    if (error || !platform::PosixFile::writeAtomically(path, bytes)) {
        fail(relativePath, "cannot be written");
        return;
    }
    ++filesWritten_;
}

std::vector<uint8_t> ContentSink::paintPng(int width, int height, const Paint& paint) {
    std::vector<uint8_t> png;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    paint(cr);
    cairo_destroy(cr);
    // Finishes pending drawing before the pixels are read for encoding.
    cairo_surface_flush(surface);
    cairo_surface_write_to_png_stream(surface, appendTo, &png);
    cairo_surface_destroy(surface);
    return png;
}

void ContentSink::writePng(std::string_view relativePath, int width, int height,
                           const Paint& paint) {
    // Checked before a surface is made, so a zero or negative size is reported under the file's
    // name.
    if (width <= 0 || height <= 0) {
        fail(relativePath, "has no size");
        return;
    }
    writeBytes(relativePath, paintPng(width, height, paint));
}

void ContentSink::writeAnimation(std::string_view relativePath, const AnimationDraft& draft) {
    std::string why;
    auto packed = platform::anim::AnimationPacker::pack(
        draft.manifest,
        [&draft](const std::string& name) -> std::optional<std::vector<uint8_t>> {
            auto entry = draft.entries.find(name);
            // A name the manifest uses but the draft lacks yields no data, which leaves the packer
            // to decide.
            if (entry == draft.entries.end()) {
                return std::nullopt;
            }
            return entry->second;
        },
        why);
    if (!packed) {
        fail(relativePath, why);
        return;
    }
    writeBytes(relativePath, *packed);
}

void ContentSink::fail(std::string_view relativePath, std::string_view why) {
    failures_.push_back(std::string(relativePath) + ": " + std::string(why));
}

}  // namespace contentgen
