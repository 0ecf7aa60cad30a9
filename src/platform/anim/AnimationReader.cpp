/*
 * Turns container bytes into an AnimationFile, or into a reason for refusing them. The manifest
 * yields the file's structure with entry names; the helpers then compare those names with the
 * container's and fill in picture sizes, PNG bytes and sound bytes. Each step writes whyRefused
 * and ends the read on failure, so a partly filled file does not reach the caller.
 */
#include "platform/anim/AnimationReader.h"

#include <set>

#include "platform/anim/ManifestReader.h"
#include "platform/anim/ZipContainer.h"
#include "platform/picture/PictureHeader.h"

namespace platform::anim {

namespace {

// The size test comes first because the subtraction would wrap for a shorter text. For "a/b.png"
// and ".png", 7 - 4 = 3 and the rest from 3 on matches. Case counts: "b.PNG" does not match.
bool endsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

bool readPictures(const ZipContainer& container, AnimationFile& file, const AnimationLimits& limits,
                  std::string& whyRefused) {
    for (FramePicture& picture : file.pictures) {
        if (!endsWith(picture.entry, ".png")) {
            whyRefused = "the frame picture \"" + picture.entry + "\" is no PNG";
            return false;
        }
        auto bytes = container.read(picture.entry, limits.maxUncompressedBytes, whyRefused);
        if (!bytes) {
            return false;
        }
        // Kept apart from whyRefused so that the final message can name the entry as well as the
        // header's fault.
        std::string whyHeader;
        auto header = PictureHeader::read(*bytes, whyHeader);
        // The name's ending proves nothing about the content, so a picture of another format named
        // ".png" is refused here.
        if (!header || header->format != PictureFormat::Png) {
            whyRefused = "the frame picture \"" + picture.entry +
                         "\" is refused: " + (header ? "it is no PNG" : whyHeader);
            return false;
        }
        // Width and height come from the header, so a frame's size is known while its pixels are
        // still undecoded.
        picture.width = header->width;
        picture.height = header->height;
        picture.png = std::move(*bytes);
    }
    return true;
}

bool readSound(const ZipContainer& container, AnimationFile& file, const AnimationLimits& limits,
               std::string& whyRefused) {
    // A sound is optional, so its absence is a success.
    if (!file.sound) {
        return true;
    }
    if (!endsWith(file.sound->entry, ".wav") && !endsWith(file.sound->entry, ".ogg")) {
        whyRefused = "the sound \"" + file.sound->entry + "\" is neither WAV nor OGG";
        return false;
    }
    auto bytes = container.read(file.sound->entry, limits.maxUncompressedBytes, whyRefused);
    if (!bytes) {
        return false;
    }
    file.sound->bytes = std::move(*bytes);
    return true;
}

bool holdsOnlyNamedEntries(const ZipContainer& container, const AnimationFile& file,
                           std::string& whyRefused) {
    // The manifest does not name itself, so its entry is put in by hand; without it every
    // container would be refused.
    std::set<std::string, std::less<>> named{std::string(kManifestEntry)};
    for (const FramePicture& picture : file.pictures) {
        named.insert(picture.entry);
    }
    if (file.sound) {
        named.insert(file.sound->entry);
    }
    for (const std::string& name : container.names()) {
        if (!named.contains(name)) {
            whyRefused = "the container holds \"" + name + "\", which the manifest does not name";
            return false;
        }
    }
    return true;
}

}  // namespace

std::optional<AnimationFile> AnimationReader::read(std::span<const uint8_t> bytes,
                                                   std::string& whyRefused,
                                                   const AnimationLimits& limits) {
    auto container = ZipContainer::open(bytes, limits, whyRefused);
    if (!container) {
        return std::nullopt;
    }
    // The manifest has its own, tighter bound: by default 1 << 20 = 1048576 bytes, against 32 <<
    // 20 = 33554432 for the container's entries together.
    auto manifestBytes = container->read(kManifestEntry, limits.maxManifestBytes, whyRefused);
    if (!manifestBytes) {
        return std::nullopt;
    }
    // A view into manifestBytes, which therefore has to stay alive and unchanged while the
    // manifest is parsed.
    const std::string_view text(reinterpret_cast<const char*>(manifestBytes->data()),
                                manifestBytes->size());
    auto file = ManifestReader::read(text, limits, whyRefused);
    if (!file) {
        return std::nullopt;
    }
    // Every entry is checked against the manifest before any is inflated.
    for (const FramePicture& picture : file->pictures) {
        if (!container->has(picture.entry)) {
            whyRefused = "the manifest names the missing frame \"" + picture.entry + "\"";
            return std::nullopt;
        }
    }
    if (file->sound && !container->has(file->sound->entry)) {
        whyRefused = "the manifest names the missing sound \"" + file->sound->entry + "\"";
        return std::nullopt;
    }
    // The order matters: the name check needs no inflating and so runs first, and || stops at the
    // first failure, which keeps that step's reason in whyRefused.
    if (!holdsOnlyNamedEntries(*container, *file, whyRefused) ||
        !readPictures(*container, *file, limits, whyRefused) ||
        !readSound(*container, *file, limits, whyRefused)) {
        return std::nullopt;
    }
    return file;
}

}  // namespace platform::anim
