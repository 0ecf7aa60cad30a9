/*
 * Turns manifest text into an AnimationFile or a reason for refusing it. The text is parsed as
 * XML, then one Reader passes twice over the root's children: first to give each symbol id its
 * index, then to read the symbols and resolve the ids they name, so a symbol may refer to one
 * declared later. Pictures gather in one shared list as keyframes name them. The last step walks
 * the finished symbols from the root to bound the clip tree. A bad value at any level throws a
 * Refusal, which ManifestReader::read catches and turns into nullopt.
 */
#include "platform/anim/ManifestReader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <stdexcept>

#include "platform/xml/XmlDocument.h"

namespace platform::anim {

namespace {

// Thrown inside the reader only, and turned into the refusal at its edge.
struct Refusal : std::runtime_error {
    using std::runtime_error::runtime_error;
};

[[noreturn]] void refuse(const std::string& reason) {
    throw Refusal(reason);
}

std::string quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// Refuses anything but the named child elements, text included, so the loops that follow may treat
// each child as an element. An empty list refuses every child.
void expectOnly(const XmlNode& element, std::initializer_list<std::string_view> allowed) {
    for (const XmlNode& child : element.children()) {
        if (!child.isElement()) {
            refuse("the element " + quoted(element.name()) + " holds text");
        }
        if (std::find(allowed.begin(), allowed.end(), child.name()) == allowed.end()) {
            refuse("unknown element " + quoted(child.name()) + " in " + quoted(element.name()));
        }
    }
}

std::string_view required(const XmlNode& element, std::string_view name) {
    auto value = element.findAttribute(name);
    if (!value || value->empty()) {
        refuse("the element " + quoted(element.name()) + " lacks " + quoted(name));
    }
    return *value;
}

// Both bounds are inclusive. The parse must stop exactly at the end of the text, so "12a" and
// "1.5" are refused although from_chars reads a number at their start.
int integerIn(const XmlNode& element, std::string_view name, int low, int high) {
    const std::string_view text = required(element, name);
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < low || value > high) {
        refuse(quoted(name) + " of " + quoted(element.name()) + " is " + quoted(text) +
               ", not a whole number from " + std::to_string(low) + " to " + std::to_string(high));
    }
    return value;
}

// The fallback stands in only for an absent attribute: x="" is present and refused, because
// from_chars finds no number in it. from_chars also accepts "nan" and "inf", hence the check for a
// finite value.
double numberOr(const XmlNode& element, std::string_view name, double fallback) {
    auto text = element.findAttribute(name);
    if (!text) {
        return fallback;
    }
    double value = 0;
    auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    // Coordinates far beyond any screen are a broken file, not a position.
    if (error != std::errc() || end != text->data() + text->size() || !std::isfinite(value) ||
        std::abs(value) > 1e6) {
        refuse(quoted(name) + " of " + quoted(element.name()) + " is no number: " + quoted(*text));
    }
    return value;
}

// An empty value reads as false, but other spellings such as "True" or "1" are refused rather than
// guessed at.
bool flag(const XmlNode& element, std::string_view name) {
    const std::string_view text = element.attribute(name);
    if (text.empty() || text == "false") {
        return false;
    }
    if (text == "true") {
        return true;
    }
    refuse(quoted(name) + " of " + quoted(element.name()) + " is neither true nor false");
}

Position positionOf(const XmlNode& element) {
    return {numberOr(element, "x", 0), numberOr(element, "y", 0)};
}

// Good for one read only: read() moves file_ out at the end, and the indexes keep what they
// gathered. The limits are held by reference and must outlive the reader.
class Reader {
public:
    explicit Reader(const AnimationLimits& limits) : limits_(limits) {}

    AnimationFile read(const XmlNode& root) {
        if (root.name() != "animation") {
            refuse("the manifest's root is " + quoted(root.name()) + ", not \"animation\"");
        }
        expectOnly(root, {"symbol"});
        file_.frameRate = numberOr(root, "frameRate", file_.frameRate);
        if (file_.frameRate <= 0 || file_.frameRate > 120) {
            refuse("the frame rate is out of range");
        }
        if (auto sound = root.findAttribute("sound")) {
            file_.sound = Sound{std::string(*sound), {}};
        }
        std::vector<XmlNode> elements;
        for (const XmlNode& element : root.children()) {
            if (static_cast<int>(elements.size()) == limits_.maxSymbols) {
                refuse("the manifest holds more than " + std::to_string(limits_.maxSymbols) +
                       " symbols");
            }
            const std::string id(required(element, "id"));
            // The index is the element's place in elements, which becomes its place in
            // file_.symbols because the second loop appends in the same order. Every stored symbol
            // reference relies on that.
            if (!symbolIndex_.emplace(id, elements.size()).second) {
                refuse("the symbol " + quoted(id) + " is declared twice");
            }
            elements.push_back(element);
        }
        file_.root = symbolNamed(required(root, "root"));
        for (const XmlNode& element : elements) {
            file_.symbols.push_back(readSymbol(element));
        }
        checkTree();
        return std::move(file_);
    }

private:
    std::size_t symbolNamed(std::string_view id) const {
        auto found = symbolIndex_.find(id);
        if (found == symbolIndex_.end()) {
            refuse("no symbol is called " + quoted(id));
        }
        return found->second;
    }

    Symbol readSymbol(const XmlNode& element) {
        expectOnly(element, {"frame", "child"});
        Symbol symbol;
        symbol.id = std::string(element.attribute("id"));
        // Read before the children, since keyframes and placements are checked against this frame
        // count.
        symbol.frames = integerIn(element, "frames", 1, limits_.maxFramesPerClip);
        std::map<std::string, bool, std::less<>> childNames;
        for (const XmlNode& child : element.children()) {
            if (child.name() == "frame") {
                symbol.keyframes.push_back(readKeyframe(child, symbol));
            } else {
                ChildSpec spec = readChild(child, symbol);
                if (!childNames.emplace(spec.name, true).second) {
                    refuse("the symbol " + quoted(symbol.id) + " has two children called " +
                           quoted(spec.name));
                }
                symbol.children.push_back(std::move(spec));
            }
        }
        // Sorting puts equal frames side by side, so comparing neighbours finds a duplicate
        // wherever it stood: frames 12, 1, 12 become 1, 12, 12 and are refused. It also lets the
        // manifest list keyframes in any order.
        std::sort(symbol.keyframes.begin(), symbol.keyframes.end(),
                  [](const Keyframe& a, const Keyframe& b) { return a.frame < b.frame; });
        auto twice = std::adjacent_find(
            symbol.keyframes.begin(), symbol.keyframes.end(),
            [](const Keyframe& a, const Keyframe& b) { return a.frame == b.frame; });
        if (twice != symbol.keyframes.end()) {
            refuse("the symbol " + quoted(symbol.id) + " gives frame " +
                   std::to_string(twice->frame) + " twice");
        }
        return symbol;
    }

    Keyframe readKeyframe(const XmlNode& element, const Symbol& symbol) {
        expectOnly(element, {});
        Keyframe keyframe;
        keyframe.frame = integerIn(element, "n", 1, symbol.frames);
        keyframe.offset = positionOf(element);
        if (auto entry = element.findAttribute("picture")) {
            keyframe.picture = pictureNamed(*entry);
        }
        return keyframe;
    }

    ChildSpec readChild(const XmlNode& element, const Symbol& owner) {
        expectOnly(element, {"at"});
        ChildSpec spec;
        spec.name = std::string(required(element, "name"));
        // A child without a symbol attribute leaves spec.symbol unset, which visit() counts as a
        // single clip with nothing inside.
        if (auto id = element.findAttribute("symbol")) {
            spec.symbol = symbolNamed(*id);
        }
        spec.tintable = flag(element, "tint");
        // The child's own position goes in as a placement on frame 1, so the list is never empty
        // and starts at the first frame.
        spec.placements.push_back({1, positionOf(element)});
        for (const XmlNode& at : element.children()) {
            expectOnly(at, {});
            const int frame = integerIn(at, "frame", 1, owner.frames);
            // The search skips that first entry, so an explicit placement on frame 1 is no
            // duplicate of it.
            auto same = std::find_if(spec.placements.begin() + 1, spec.placements.end(),
                                     [frame](const Placement& p) { return p.frame == frame; });
            if (same != spec.placements.end()) {
                refuse("the child " + quoted(spec.name) + " is placed twice on frame " +
                       std::to_string(frame));
            }
            spec.placements.push_back({frame, positionOf(at)});
        }
        // A placement on frame 1 replaces the child's own position.
        std::stable_sort(spec.placements.begin(), spec.placements.end(),
                         [](const Placement& a, const Placement& b) { return a.frame < b.frame; });
        // The stable sort keeps the child's own position ahead of an explicit frame 1. Own
        // position, then frames 5 and 1, sorts to own, 1, 5, and dropping the front leaves 1, 5.
        if (spec.placements.size() > 1 && spec.placements[1].frame == 1) {
            spec.placements.erase(spec.placements.begin());
        }
        return spec;
    }

    std::size_t pictureNamed(std::string_view entry) {
        auto found = pictureIndex_.find(entry);
        if (found != pictureIndex_.end()) {
            return found->second;
        }
        // The size before the push is the index the new picture will get, so the index is recorded
        // first. Keyframes that name the same entry share one picture.
        pictureIndex_.emplace(std::string(entry), file_.pictures.size());
        file_.pictures.push_back(FramePicture{std::string(entry), 0, 0, {}});
        return file_.pictures.size() - 1;
    }

    // One walk from the root that finds a symbol holding itself, a tree deeper than allowed
    // and one that would build too many clips. Symbols the root never reaches are not built,
    // so they are not checked either.
    void checkTree() {
        std::vector<int> state(file_.symbols.size(), 0);  // 0 unseen, 1 on the path, 2 done
        std::vector<std::size_t> instances(file_.symbols.size(), 0);
        std::vector<int> heights(file_.symbols.size(), 0);
        visit(file_.root, state, instances, heights);
        // visit() compares heights only after a child that names a symbol, so a root with nothing
        // but empty anchors, of height 2, is measured here.
        if (heights[file_.root] > limits_.maxDepth) {
            refuse("the clips nest deeper than " + std::to_string(limits_.maxDepth));
        }
    }

    // Goes depth first and keeps each symbol's result, so a symbol used many times is walked once
    // but counted each time. If b holds one empty anchor, it counts 2 clips and height 2; a symbol
    // holding b twice counts 1 + 2 + 2 = 5 clips and height 3.
    void visit(std::size_t symbol, std::vector<int>& state, std::vector<std::size_t>& instances,
               std::vector<int>& heights) {
        state[symbol] = 1;
        std::size_t count = 1;
        int height = 1;
        for (const ChildSpec& child : file_.symbols[symbol].children) {
            if (!child.symbol) {
                count += 1;
                height = std::max(height, 2);
                continue;
            }
            const std::size_t held = *child.symbol;
            // State 1 marks a symbol whose own visit is still running, so meeting it again means a
            // cycle. Without this test its unfinished count of 0 would be added and the cycle
            // would go unnoticed.
            if (state[held] == 1) {
                refuse("the symbol " + quoted(file_.symbols[held].id) + " holds itself");
            }
            if (state[held] == 0) {
                visit(held, state, instances, heights);
            }
            count += instances[held];
            height = std::max(height, heights[held] + 1);
            if (count > limits_.maxClipInstances || height > limits_.maxDepth) {
                refuse("the symbol " + quoted(file_.symbols[symbol].id) +
                       " builds too many clips or nests too deep");
            }
        }
        instances[symbol] = count;
        heights[symbol] = height;
        state[symbol] = 2;
    }

    const AnimationLimits& limits_;
    AnimationFile file_;
    std::map<std::string, std::size_t, std::less<>> symbolIndex_;
    std::map<std::string, std::size_t, std::less<>> pictureIndex_;
};

}  // namespace

std::optional<AnimationFile> ManifestReader::read(std::string_view text,
                                                  const AnimationLimits& limits,
                                                  std::string& whyRefused) {
    auto document = XmlDocument::parse(text);
    if (!document) {
        whyRefused = "the manifest is no XML: " + document.error();
        return std::nullopt;
    }
    try {
        return Reader(limits).read(document.documentElement());
    } catch (const Refusal& refusal) {
        whyRefused = refusal.what();
        return std::nullopt;
    }
}

}  // namespace platform::anim
