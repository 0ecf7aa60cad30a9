// zado-animpack: builds an animation file from a manifest and the PNG frames (and the one
// sound) it names, each found by its entry name relative to the manifest's folder.
//
//   zado-animpack pet/manifest.xml pet.zanim
#include <filesystem>
#include <iostream>
#include <string>

#include "platform/anim/AnimationPacker.h"
#include "platform/files/PosixFile.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: zado-animpack <manifest.xml> <output file>\n";
        return 2;
    }
    const std::filesystem::path manifestPath = argv[1];
    auto manifest = platform::PosixFile::readWhole(manifestPath);
    if (!manifest) {
        std::cerr << "cannot read " << manifestPath << "\n";
        return 1;
    }
    const auto folder = manifestPath.parent_path();
    std::string why;
    auto packed = platform::anim::AnimationPacker::pack(
        std::string(manifest->begin(), manifest->end()),
        [&folder](const std::string& name) {
            return platform::PosixFile::readWhole(folder / name);
        },
        why);
    if (!packed) {
        std::cerr << manifestPath.string() << ": " << why << "\n";
        return 1;
    }
    if (!platform::PosixFile::writeAtomically(argv[2], *packed)) {
        std::cerr << "cannot write " << argv[2] << "\n";
        return 1;
    }
    return 0;
}
