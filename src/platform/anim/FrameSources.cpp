/*
 * Hands out picture sources for the frames of one file and supplies the painters that decode them.
 * source() keeps one source per picture and colour, so clips showing the same frame share it,
 * while the decoded pixels are left to the PictureCache. A painter starts from the PNG bytes each
 * time it runs, and adds the tint if there is one.
 */
#include "platform/anim/FrameSources.h"

#include <cairo.h>

#include "platform/log/Log.h"
#include "platform/picture/CachedPictureSource.h"
#include "platform/picture/Picture.h"

namespace platform::anim {

namespace {

std::shared_ptr<const Picture> decoded(const FramePicture& frame) {
    std::string why;
    if (auto picture = Picture::decode(frame.png, &why)) {
        return picture;
    }
    // The header was sound but the pixels are not: the frame shows nothing rather than
    // failing the clip that holds it.
    ZADO_LOG(Warning, "animation frame \"" << frame.entry << "\" does not decode: " << why);
    return Picture::create(frame.width, frame.height);
}

std::shared_ptr<const Picture> tinted(const Picture& picture, uint32_t rgb) {
    auto out = Picture::create(picture.width(), picture.height());
    cairo_t* cr = cairo_create(out->surface());
    // Each byte of the colour becomes a share of 1: 0xFF8000 gives 255 / 255 = 1, 128 / 255 =
    // about 0.5, and 0.
    cairo_set_source_rgb(cr, ((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0,
                         (rgb & 0xff) / 255.0);
    // The picture serves as a mask: cairo takes just its alpha and lays the plain colour through
    // it.
    cairo_mask_surface(cr, picture.surface(), 0, 0);
    cairo_destroy(cr);
    // Finishes pending drawing, so that the pixels can be read directly afterwards.
    cairo_surface_flush(out->surface());
    return out;
}

}  // namespace

FrameSources::FrameSources(std::shared_ptr<const AnimationFile> file,
                           std::shared_ptr<PictureCache> cache)
    : file_(std::move(file)), cache_(std::move(cache)) {}

std::shared_ptr<const PictureSource> FrameSources::source(std::size_t picture,
                                                          std::optional<uint32_t> rgb) {
    // Indexing adds an empty entry for a new key, filled below. No colour and black are different
    // keys: {3, nullopt} is picture 3 as drawn, {3, 0x000000} its black version.
    auto& kept = sources_[{picture, rgb}];
    if (!kept) {
        kept = make(picture, rgb);
    }
    return kept;
}

std::shared_ptr<const PictureSource> FrameSources::make(std::size_t picture,
                                                        std::optional<uint32_t> rgb) {
    // at() throws for an index outside the file, so the painter below can index without a check.
    const FramePicture& frame = file_->pictures.at(picture);
    // The painters hold the file, not these sources, so a clip outliving them stays whole.
    auto file = file_;
    auto paint = [file, picture, rgb]() -> std::shared_ptr<const Picture> {
        auto plain = decoded(file->pictures[picture]);
        return rgb ? tinted(*plain, *rgb) : plain;
    };
    return std::make_shared<CachedPictureSource>(cache_, frame.width, frame.height,
                                                 std::move(paint));
}

}  // namespace platform::anim
