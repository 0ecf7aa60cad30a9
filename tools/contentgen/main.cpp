// zado-contentgen: writes the art of our own that the content server hands out (figure parts,
// pets, gifts, emotes, item pictures) into one folder, laid out as the server's picture folder.
//
//   zado-contentgen <output folder>            every kind
//   zado-contentgen <output folder> kind...    only the named kinds
#include <algorithm>
#include <iostream>
#include <string_view>

#include "ContentKinds.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: zado-contentgen <output folder> [kind...]\nkinds:";
        for (const auto& kind : contentgen::contentKinds()) {
            std::cerr << " " << kind.name;
        }
        std::cerr << "\n";
        return 2;
    }
    const auto kinds = contentgen::contentKinds();
    for (int i = 2; i < argc; ++i) {
        if (std::ranges::none_of(kinds, [&](const auto& kind) { return kind.name == argv[i]; })) {
            std::cerr << "zado-contentgen: no kind named " << argv[i] << "\n";
            return 2;
        }
    }
    const auto wanted = [&](std::string_view name) {
        return argc == 2 ||
               std::any_of(argv + 2, argv + argc, [&](const char* given) { return name == given; });
    };
    contentgen::ContentSink sink(argv[1]);
    for (const auto& kind : kinds) {
        if (wanted(kind.name)) {
            kind.write(sink);
        }
    }
    for (const auto& failure : sink.failures()) {
        std::cerr << "zado-contentgen: " << failure << "\n";
    }
    return sink.failures().empty() ? 0 : 1;
}
