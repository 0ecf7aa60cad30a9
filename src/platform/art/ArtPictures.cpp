#include "platform/art/ArtPictures.h"

#include "platform/art/ArtPainter.h"
#include "platform/files/PosixFile.h"
#include "platform/log/Log.h"

#include <algorithm>

namespace platform {

namespace {
// Above this a picture file is not read: art of the library is never this large.
constexpr std::uintmax_t kMaxPictureFileBytes = 32u << 20;

bool leavesSizeToPicture(const std::optional<ArtSize>& declared) {
    return !declared || *declared == ArtSize{0, 0} || *declared == ArtSize{970, 671};
}

std::shared_ptr<Picture> scaled(const Picture& source, ArtSize size) {
    auto picture = Picture::create(size.width, size.height);
    cairo_t* cr = cairo_create(picture->surface());
    cairo_scale(cr, static_cast<double>(size.width) / source.width(),
                static_cast<double>(size.height) / source.height());
    cairo_set_source_surface(cr, source.surface(), 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    return picture;
}

std::string withState(const std::string& style, const std::string& state) {
    const auto last = style.rfind(':');
    return (last == std::string::npos ? style : style.substr(0, last)) + ":" + state;
}
}  // namespace

ArtPictures::ArtPictures(const SymbolManifest& manifest, std::filesystem::path pictureFolder)
    : manifest_(manifest), folder_(std::move(pictureFolder)) {}

std::shared_ptr<Picture> ArtPictures::picture(const std::string& name) {
    return frame(name, 1);
}

std::shared_ptr<Picture> ArtPictures::frame(const std::string& name, int frame) {
    const SymbolEntry* entry = manifest_.find(name);
    if (entry == nullptr || !paintsOwnPicture(entry->kind)) {
        return nullptr;
    }
    const int count = std::max(1, entry->frameCount);
    return make(*entry, std::clamp(frame, 1, count), entry->style);
}

std::shared_ptr<Picture> ArtPictures::look(const std::string& name, const std::string& state) {
    const SymbolEntry* entry = manifest_.find(name);
    if (entry == nullptr || !paintsOwnPicture(entry->kind)) {
        return nullptr;
    }
    return make(*entry, 1, withState(entry->style, state));
}

ButtonLooks ArtPictures::childLooks(const std::string& sprite, const SpriteChild& child) {
    const std::string name = sprite + "." + child.name;
    auto lookFor = [&](const char* style) {
        return painted(name + "#" + style, PaintRequest{name, style, child.label, child.size});
    };
    const auto up = lookFor("button:normal");
    return {up, up, lookFor("button:pressed")};
}

std::shared_ptr<Picture> ArtPictures::painted(const std::string& key, const PaintRequest& request) {
    auto& slot = cache_[{key, std::string(request.style)}];
    if (slot == nullptr) {
        slot = ArtPainter::paint(request);
    }
    return slot;
}

std::filesystem::path ArtPictures::fileFor(const std::string& name, int frame) const {
    return folder_ / (frame <= 1 ? name + ".png" : name + "_" + std::to_string(frame) + ".png");
}

std::shared_ptr<Picture> ArtPictures::make(const SymbolEntry& entry, int frame,
                                           const std::string& style) {
    const auto key = std::make_pair(entry.name + "#" + std::to_string(frame), style);
    if (const auto cached = cache_.find(key); cached != cache_.end()) {
        return cached->second;
    }
    std::shared_ptr<Picture> picture = style == entry.style ? fromFile(entry, frame) : nullptr;
    if (picture == nullptr) {
        picture = ArtPainter::paint(PaintRequest{entry.name, style, entry.label, entry.drawn, frame,
                                                 std::max(1, entry.frameCount)});
    }
    cache_.emplace(key, picture);
    return picture;
}

std::shared_ptr<Picture> ArtPictures::fromFile(const SymbolEntry& entry, int frame) const {
    const auto path = fileFor(entry.name, frame);
    std::error_code error;
    const auto bytes = std::filesystem::file_size(path, error);
    if (error || bytes == 0) {
        return nullptr;
    }
    if (bytes > kMaxPictureFileBytes) {
        ZADO_LOG(Warning, "art: " << path.string() << " is too large, drawing it instead");
        return nullptr;
    }
    const auto data = PosixFile::readWhole(path);
    auto picture = data ? Picture::decode(*data) : nullptr;
    if (picture == nullptr) {
        ZADO_LOG(Warning, "art: " << path.string() << " is not a picture, drawing it instead");
        return nullptr;
    }
    // A bitmap symbol is shown at the size it declares, so screens laid out by that size hold.
    if (entry.kind == SymbolKind::Bitmap && !leavesSizeToPicture(entry.declared) &&
        (picture->width() != entry.declared->width ||
         picture->height() != entry.declared->height)) {
        return scaled(*picture, *entry.declared);
    }
    return picture;
}

}  // namespace platform
