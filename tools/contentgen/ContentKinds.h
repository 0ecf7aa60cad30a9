#pragma once

#include <span>
#include <string_view>

#include "ContentSink.h"

namespace contentgen {

// One kind of art the content server hands out (figure parts, pets, gifts, ...), written by a
// function of its own file.
struct ContentKind {
    std::string_view name;
    void (*write)(ContentSink& sink);
};

std::span<const ContentKind> contentKinds();

// The kinds, each in a file of its own.
void writeFigureBackgrounds(ContentSink& sink);
void writeFigureParts(ContentSink& sink);
void writeGifts(ContentSink& sink);
void writeEmotes(ContentSink& sink);
void writeItemPictures(ContentSink& sink);
void writeBigItemPictures(ContentSink& sink);
void writePropCards(ContentSink& sink);
void writePets(ContentSink& sink);

}  // namespace contentgen
