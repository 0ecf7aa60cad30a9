/*
 * Packs a manifest and the entries it names into one container, then proves the result by reading
 * it back. The manifest is parsed first, since it alone decides which entries are asked of
 * readEntry. The first failure ends the work with its reason in whyFailed.
 */
#include "platform/anim/AnimationPacker.h"

#include "platform/anim/AnimationReader.h"
#include "platform/anim/ManifestReader.h"
#include "platform/anim/ZipContainer.h"
#include "platform/anim/ZipWriter.h"

namespace platform::anim {

std::optional<std::vector<uint8_t>> AnimationPacker::pack(std::string_view manifest,
                                                          const ReadEntry& readEntry,
                                                          std::string& whyFailed) {
    // The empty braces mean the default limits, the same ones the read at the end applies.
    auto file = ManifestReader::read(manifest, {}, whyFailed);
    if (!file) {
        return std::nullopt;
    }
    std::vector<std::string> names;
    for (const FramePicture& picture : file->pictures) {
        names.push_back(picture.entry);
    }
    if (file->sound) {
        names.push_back(file->sound->entry);
    }
    ZipWriter writer;
    writer.add(std::string(kManifestEntry), std::vector<uint8_t>(manifest.begin(), manifest.end()));
    for (const std::string& name : names) {
        // Checked before the name reaches the reader of entries, which may open files by it.
        if (!ZipContainer::isPlainRelativeName(name)) {
            whyFailed = "the manifest names \"" + name + "\", which is no plain relative name";
            return std::nullopt;
        }
        auto bytes = readEntry(name);
        if (!bytes) {
            whyFailed = "\"" + name + "\" cannot be read";
            return std::nullopt;
        }
        writer.add(name, std::move(*bytes));
    }
    auto packed = writer.finish(whyFailed);
    // When finish gives nothing, the read is skipped and the writer's own reason is returned
    // without the prefix below.
    if (packed && !AnimationReader::read(*packed, whyFailed)) {
        whyFailed = "the packed file would be refused: " + whyFailed;
        return std::nullopt;
    }
    return packed;
}

}  // namespace platform::anim
