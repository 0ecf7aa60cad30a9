#include "platform/art/ArtPictures.h"

#include "platform/art/ArtPainter.h"
#include "platform/files/PosixFile.h"
#include "platform/log/Log.h"
#include "platform/picture/CachedPictureSource.h"
#include "platform/picture/Picture.h"
#include "platform/picture/PictureHeader.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
// Above this a picture file is not read: art of the library is never this large.
constexpr std::uintmax_t kMaxPictureFileBytes = 32u << 20;

bool leavesSizeToPicture(const std::optional<ArtSize>& declared) {
    return !declared || *declared == ArtSize{0, 0} || *declared == ArtSize{970, 671};
}

std::shared_ptr<const Picture> scaled(const Picture& source, ArtSize size) {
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

std::optional<std::vector<uint8_t>> readPictureFile(const std::filesystem::path& path) {
    std::error_code error;
    const auto bytes = std::filesystem::file_size(path, error);
    if (error || bytes == 0) {
        return std::nullopt;
    }
    if (bytes > kMaxPictureFileBytes) {
        ZADO_LOG(Warning, "art: " << path.string() << " is too large, drawing it instead");
        return std::nullopt;
    }
    return PosixFile::readWhole(path);
}
}  // namespace

// Everything a picture is painted from again. A source outlives the call that made it, so the
// plan owns the texts that the painter's request only views.
struct ArtPictures::Plan {
    std::string name;
    std::string style;
    std::string label;
    PaintRequest request;        // the size and frame; its texts are set when painting
    std::filesystem::path file;  // empty: drawn by the painter
    // The part of the drawing this picture holds, for a drawing that leaves the rest clear.
    std::optional<ArtPart> part;

    // The picture's own size: its part's, or the whole drawing's.
    ArtSize size() const { return part ? part->size : request.size; }

    std::shared_ptr<const Picture> paint() const {
        if (!file.empty()) {
            if (auto decoded = decodeFile()) {
                return decoded;
            }
        }
        if (!part) {
            return ArtPainter::paint(painterRequest());
        }
        auto picture = Picture::create(part->size.width, part->size.height);
        cairo_t* cr = cairo_create(picture->surface());
        cairo_translate(cr, -part->x, -part->y);
        ArtPainter::paintInto(cr, painterRequest());
        cairo_destroy(cr);
        cairo_surface_flush(picture->surface());
        return picture;
    }

    // Large drawings (backgrounds, scenes) and those their screens stretch to what they hold (a
    // chat bubble over its words, style word "stretched") are painted at the size they are
    // shown, so their rounded shapes and rims stay true.
    bool paintedWhereShown() const {
        const ArtSize size = request.size;
        return file.empty() &&
               (static_cast<int64_t>(size.width) * size.height >= kShownSizePixels ||
                PaintRequest{name, style, label, size}.styleWord(1) == "stretched");
    }

    PaintRequest painterRequest() const {
        PaintRequest painted = request;
        painted.name = name;
        painted.style = style;
        painted.label = label;
        return painted;
    }

    std::shared_ptr<const Picture> decodeFile() const {
        const auto bytes = readPictureFile(file);
        std::string whyRefused = "it cannot be read";
        std::shared_ptr<const Picture> picture =
            bytes ? Picture::decode(*bytes, &whyRefused) : nullptr;
        if (picture == nullptr) {
            ZADO_LOG(Warning, "art: " << file.string() << " is refused (" << whyRefused
                                      << "), drawing it instead");
            return nullptr;
        }
        // Shown at the size the view was laid out by.
        const ArtSize size = request.size;
        if (picture->width() != size.width || picture->height() != size.height) {
            return scaled(*picture, size);
        }
        return picture;
    }
};

ArtPictures::ArtPictures(const SymbolManifest& manifest, std::filesystem::path pictureFolder,
                         std::size_t keptBytes)
    : manifest_(manifest),
      folder_(std::move(pictureFolder)),
      cache_(std::make_shared<PictureCache>(keptBytes)) {}

std::shared_ptr<const PictureSource> ArtPictures::picture(const std::string& name) {
    return frame(name, 1);
}

std::shared_ptr<const PictureSource> ArtPictures::frame(const std::string& name, int frame) {
    const SymbolEntry* entry = manifest_.find(name);
    if (entry == nullptr || !paintsOwnPicture(entry->kind)) {
        return nullptr;
    }
    const int count = std::max(1, entry->frameCount);
    return make(*entry, std::clamp(frame, 1, count), entry->style);
}

ClipFrame ArtPictures::clipFrame(const std::string& name, int frame) {
    const SymbolEntry* entry = manifest_.find(name);
    if (entry == nullptr || !paintsOwnPicture(entry->kind)) {
        return {};
    }
    const int count = std::max(1, entry->frameCount);
    frame = std::clamp(frame, 1, count);
    const auto part = ArtPainter::paintedPart(
        PaintRequest{entry->name, entry->style, entry->label, entry->drawn, frame, count});
    if (!part || fileSize(*entry, fileFor(entry->name, frame))) {
        return {make(*entry, frame, entry->style), {}};
    }
    if (part->isEmpty()) {
        return {};
    }
    Plan plan{entry->name,  entry->style,
              entry->label, PaintRequest{{}, {}, {}, entry->drawn, frame, count},
              {},           part};
    const std::string key = entry->name + "#" + std::to_string(frame) + "#part";
    return {sourceFor(key, std::move(plan), keepsLoop(*entry, part->size)),
            {static_cast<double>(part->x), static_cast<double>(part->y)}};
}

std::shared_ptr<const PictureSource> ArtPictures::look(const std::string& name,
                                                       const std::string& state) {
    const SymbolEntry* entry = manifest_.find(name);
    if (entry == nullptr || !paintsOwnPicture(entry->kind)) {
        return nullptr;
    }
    return make(*entry, 1, withState(entry->style, state));
}

ButtonLooks ArtPictures::childLooks(const std::string& sprite, const SpriteChild& child) {
    const std::string name = sprite + "." + child.name;
    auto lookFor = [&](const char* style) {
        return sourceFor(
            name + "#" + style,
            Plan{name, style, child.label, PaintRequest{{}, {}, {}, child.size}, {}, {}}, true);
    };
    const auto up = lookFor("button:normal");
    return {up, up, lookFor("button:pressed")};
}

std::filesystem::path ArtPictures::fileFor(const std::string& name, int frame) const {
    return folder_ / (frame <= 1 ? name + ".png" : name + "_" + std::to_string(frame) + ".png");
}

std::shared_ptr<const PictureSource> ArtPictures::make(const SymbolEntry& entry, int frame,
                                                       const std::string& style) {
    const std::string key = entry.name + "#" + std::to_string(frame);
    if (const auto known = sources_.find({key, style}); known != sources_.end()) {
        return known->second;
    }
    Plan plan{
        entry.name,  style,
        entry.label, PaintRequest{{}, {}, {}, entry.drawn, frame, std::max(1, entry.frameCount)},
        {},          {}};
    if (style == entry.style) {
        const auto file = fileFor(entry.name, frame);
        if (const auto size = fileSize(entry, file)) {
            plan.file = file;
            plan.request.size = *size;
        }
    }
    const bool kept = keepsLoop(entry, plan.request.size);
    return sourceFor(key, std::move(plan), kept);
}

// A playing clip shows each frame once a loop: the frames of a large one would only fill the
// budget with pictures painted again before they are shown again. A small one's whole loop is
// kept, so that a hint or a spinner playing for minutes is painted once.
bool ArtPictures::keepsLoop(const SymbolEntry& entry, ArtSize frameSize) {
    const std::size_t loopBytes = std::size_t{4} * static_cast<std::size_t>(entry.frameCount) *
                                  static_cast<std::size_t>(std::max(0, frameSize.width)) *
                                  static_cast<std::size_t>(std::max(0, frameSize.height));
    return entry.frameCount <= 1 || loopBytes <= kKeptLoopBytes;
}

// A large drawing of the painter, often shown stretched apart on each axis: painted at the
// device size it is shown, so its round shapes stay round, and held only by the views showing
// it (at most one size at a time is shared).
class ArtPictures::ShownSizeSource : public PictureSource {
public:
    explicit ShownSizeSource(Plan plan) : plan_(std::move(plan)) {}

    int width() const override { return plan_.size().width; }
    int height() const override { return plan_.size().height; }
    std::shared_ptr<const Picture> picture() const override { return pictureAt(width(), height()); }
    bool paintsAtShownSize() const override { return true; }
    std::shared_ptr<const Picture> pictureAt(int deviceWidth, int deviceHeight) const override {
        if (auto shared = shown_.lock();
            shared && shared->width() == deviceWidth && shared->height() == deviceHeight) {
            return shared;
        }
        auto painted = paintAt(deviceWidth, deviceHeight);
        shown_ = painted;
        return painted;
    }

private:
    // The painter draws at the shown shape, scaled alike on both axes to the device pixels:
    // its lines and words keep the thickness they have at the symbol's own size. A part is
    // painted as the part of the whole drawing shown at that scale.
    std::shared_ptr<const Picture> paintAt(int deviceWidth, int deviceHeight) const {
        const double scaleX = static_cast<double>(deviceWidth) / width();
        const double scaleY = static_cast<double>(deviceHeight) / height();
        const ArtSize whole = plan_.request.size;
        const double wholeWidth = whole.width * scaleX;
        const double wholeHeight = whole.height * scaleY;
        const double scale = std::min(scaleX, scaleY);
        PaintRequest request = plan_.painterRequest();
        request.size = {std::max(1, static_cast<int>(std::lround(wholeWidth / scale))),
                        std::max(1, static_cast<int>(std::lround(wholeHeight / scale)))};
        auto picture = Picture::create(deviceWidth, deviceHeight);
        cairo_t* cr = cairo_create(picture->surface());
        if (plan_.part) {
            cairo_translate(cr, -plan_.part->x * scaleX, -plan_.part->y * scaleY);
        }
        cairo_scale(cr, wholeWidth / request.size.width, wholeHeight / request.size.height);
        ArtPainter::paintInto(cr, request);
        cairo_destroy(cr);
        cairo_surface_flush(picture->surface());
        return picture;
    }

    Plan plan_;
    mutable std::weak_ptr<const Picture> shown_;
};

std::shared_ptr<const PictureSource> ArtPictures::sourceFor(const std::string& key, Plan plan,
                                                            bool kept) {
    auto& slot = sources_[{key, plan.style}];
    if (slot == nullptr) {
        const ArtSize size = plan.size();
        if (plan.paintedWhereShown()) {
            slot = std::make_shared<ShownSizeSource>(std::move(plan));
        } else {
            slot = std::make_shared<CachedPictureSource>(
                kept ? cache_ : nullptr, size.width, size.height,
                [plan = std::move(plan)] { return plan.paint(); });
        }
    }
    return slot;
}

std::optional<ArtSize> ArtPictures::fileSize(const SymbolEntry& entry,
                                             const std::filesystem::path& file) const {
    const auto bytes = readPictureFile(file);
    if (!bytes) {
        return std::nullopt;
    }
    std::string whyRefused;
    const auto header = PictureHeader::read(*bytes, whyRefused);
    if (!header) {
        ZADO_LOG(Warning, "art: " << file.string() << " is refused (" << whyRefused
                                  << "), drawing it instead");
        return std::nullopt;
    }
    // A bitmap symbol is shown at the size it declares, so screens laid out by that size hold.
    if (entry.kind == SymbolKind::Bitmap && !leavesSizeToPicture(entry.declared)) {
        return entry.declared;
    }
    return ArtSize{header->width, header->height};
}

}  // namespace platform
