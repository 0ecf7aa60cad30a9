#pragma once

#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace contentgen {

// What one animation file is made of before it is packed: the manifest and the entries it
// names (frame pictures, the one sound).
struct AnimationDraft {
    std::string manifest;
    std::map<std::string, std::vector<uint8_t>> entries;
};

// Writes the generated content tree: every file under one root, named by its path relative to
// the content server's picture folder ("RenWuBImg/-2.png"). A failed write is remembered rather
// than thrown, so one bad kind still lets the others write and the run reports every failure.
class ContentSink {
public:
    using Paint = std::function<void(cairo_t*)>;

    explicit ContentSink(std::filesystem::path root);

    void writeBytes(std::string_view relativePath, const std::vector<uint8_t>& bytes);
    // A picture of the given size painted by the caller onto a transparent ARGB surface.
    void writePng(std::string_view relativePath, int width, int height, const Paint& paint);
    // Packed by the client's own packer, which reads the result back: a draft the client would
    // refuse is a failure here, not a broken file on the content server.
    void writeAnimation(std::string_view relativePath, const AnimationDraft& draft);

    int filesWritten() const { return filesWritten_; }
    const std::vector<std::string>& failures() const { return failures_; }

    static std::vector<uint8_t> paintPng(int width, int height, const Paint& paint);

private:
    void fail(std::string_view relativePath, std::string_view why);

    std::filesystem::path root_;
    int filesWritten_ = 0;
    std::vector<std::string> failures_;
};

}  // namespace contentgen
