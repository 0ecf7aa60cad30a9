#pragma once

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "platform/picture/Picture.h"

// Kept header-only and on the platform layer alone, so that the platform's own tests can
// compare their pictures with references too.
namespace zado::testsupport {

class PictureComparison {
public:
    // How far a channel may move before a pixel counts as differing (rendering noise).
    static constexpr int kChannelStep = 24;
    // References are compared with this share of differing pixels allowed.
    static constexpr double kTolerance = 0.01;

    static std::shared_ptr<const platform::Picture> readPng(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                         std::istreambuf_iterator<char>()};
        return platform::Picture::decode(bytes);
    }

    // The share of pixels whose colour moved by more than a small step in any channel.
    static double differingShare(const platform::Picture& a, const platform::Picture& b) {
        int differing = 0;
        for (int y = 0; y < a.height(); ++y) {
            for (int x = 0; x < a.width(); ++x) {
                const uint32_t p = a.pixel(x, y);
                const uint32_t q = b.pixel(x, y);
                for (int shift = 0; shift < 32; shift += 8) {
                    if (std::abs(static_cast<int>((p >> shift) & 0xff) -
                                 static_cast<int>((q >> shift) & 0xff)) > kChannelStep) {
                        ++differing;
                        break;
                    }
                }
            }
        }
        return static_cast<double>(differing) / (a.width() * a.height());
    }
};

}  // namespace zado::testsupport
