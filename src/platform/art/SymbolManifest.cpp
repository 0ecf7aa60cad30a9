/*
 * Turns the tab-separated manifest text into symbol entries that can be looked up by name. Each
 * line is split into cells, readEntry checks and converts them, and add stores the result and
 * indexes it. Only after the last line does checkReferences test what the display symbols and
 * choosers show, so they may stand above their bitmaps in the text. Faults are gathered as
 * messages instead of thrown, and a faulty entry is left out as a whole.
 */
#include "platform/art/SymbolManifest.h"

#include <charconv>

#include "platform/files/PosixFile.h"

namespace platform {

namespace {
constexpr std::size_t kColumns = 9;

// Gives one part more than there are separators, empty ones included: "a;;b" gives three parts and
// an empty text gives one empty part, so parts[0] always exists. The parts are views into the text
// and must not outlive it.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) {
            return parts;
        }
        start = end + 1;
    }
}

// A dash marks a cell without a value; an empty cell comes out the same, so readEntry treats both
// as absent.
std::string_view column(std::string_view cell) {
    return cell == "-" ? std::string_view{} : cell;
}

// Takes a whole, non-negative decimal number and nothing else: "", "+5", " 5", "5px", "-5" and a
// number too large for int all give nullopt.
std::optional<int> toInt(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops quietly at the first character that is no digit, so the end has to be
    // compared to catch "5px".
    if (error != std::errc{} || end != text.data() + text.size() || value < 0) {
        return std::nullopt;
    }
    return value;
}

// "64x48" gives width 64 and height 48. Zero passes here; readEntry refuses it for the drawn size
// only.
std::optional<ArtSize> toSize(std::string_view text) {
    const auto parts = split(text, 'x');
    if (parts.size() != 2) {
        return std::nullopt;
    }
    const auto width = toInt(parts[0]);
    const auto height = toInt(parts[1]);
    if (!width || !height) {
        return std::nullopt;
    }
    return ArtSize{*width, *height};
}

// "key:bitmap,key:bitmap"
std::optional<std::vector<ChooserVariant>> toVariants(std::string_view text) {
    std::vector<ChooserVariant> variants;
    for (const auto item : split(text, ',')) {
        const auto colon = item.find(':');
        // Neither the key nor the bitmap may be empty. An empty text arrives as one empty item
        // without a colon and fails here too, so a chooser cannot go without variants.
        if (colon == std::string_view::npos || colon == 0 || colon + 1 == item.size()) {
            return std::nullopt;
        }
        variants.push_back(
            {std::string(item.substr(0, colon)), std::string(item.substr(colon + 1))});
    }
    return variants;
}

// "name:button|text[:label]@x,y,w,h;..."
std::optional<std::vector<SpriteChild>> toChildren(std::string_view text) {
    std::vector<SpriteChild> children;
    for (const auto item : split(text, ';')) {
        const auto at = item.find('@');
        // A semicolon at the end of the cell leaves an empty last item, which fails here and
        // rejects the whole list.
        if (at == std::string_view::npos) {
            return std::nullopt;
        }
        // "ok:button:OK@10,20,80,30" gives head {ok, button, OK} and box {10, 20, 80, 30}. A label
        // cannot hold a colon, as that would make a fourth head part.
        const auto head = split(item.substr(0, at), ':');
        const auto box = split(item.substr(at + 1), ',');
        if (head.size() < 2 || head.size() > 3 || head[0].empty() || box.size() != 4) {
            return std::nullopt;
        }
        SpriteChild child;
        child.name = std::string(head[0]);
        if (head[1] == "button") {
            child.type = SpriteChild::Type::Button;
        } else if (head[1] != "text") {
            // Text is the child's default type, so that word needs no assignment and any word but
            // these two is a fault.
            return std::nullopt;
        }
        if (head.size() == 3) {
            child.label = std::string(head[2]);
        }
        const auto x = toInt(box[0]);
        const auto y = toInt(box[1]);
        // Joins width and height again as "80x30" so that toSize applies the same number checks.
        const auto size = toSize(std::string(box[2]) + "x" + std::string(box[3]));
        if (!x || !y || !size) {
            return std::nullopt;
        }
        child.x = *x;
        child.y = *y;
        child.size = *size;
        children.push_back(std::move(child));
    }
    return children;
}

// "N" or "N;stop=K"
bool readFrames(std::string_view text, SymbolEntry& entry) {
    const auto parts = split(text, ';');
    const auto count = toInt(parts[0]);
    if (!count || *count == 0 || parts.size() > 2) {
        return false;
    }
    // The count is stored before the stop part is checked, so after a false result the entry is
    // half filled and must be thrown away, as parse does.
    entry.frameCount = *count;
    if (parts.size() == 2) {
        constexpr std::string_view kStop = "stop=";
        if (!parts[1].starts_with(kStop)) {
            return false;
        }
        const auto stop = toInt(parts[1].substr(kStop.size()));
        // "24;stop=12" is valid, while "24;stop=25" lies past the end. Zero is refused because
        // stopFrame 0 already means that the clip plays on.
        if (!stop || *stop == 0 || *stop > *count) {
            return false;
        }
        entry.stopFrame = *stop;
    }
    return true;
}

bool isClipKind(SymbolKind kind) {
    return kind == SymbolKind::Clip || kind == SymbolKind::ArtClip;
}

bool isChooserKind(SymbolKind kind) {
    return kind == SymbolKind::Chooser || kind == SymbolKind::ChooserButton;
}

bool isDisplayKind(SymbolKind kind) {
    return kind == SymbolKind::Display || kind == SymbolKind::Button;
}

// Fills the entry from the cells of one line; the message of the first fault otherwise.
std::optional<std::string> readEntry(const std::vector<std::string_view>& cells,
                                     SymbolEntry& entry) {
    // The cells in order are name, kind, declared size, drawn size, shows, style, label, children
    // and frames. A returned message means failure and nullopt means success.
    entry.name = std::string(cells[0]);
    if (entry.name.empty()) {
        return "no name";
    }
    const auto kind = symbolKindFromWord(cells[1]);
    if (!kind) {
        return "unknown kind \"" + std::string(cells[1]) + "\"";
    }
    // The kind is settled before the other cells because it decides which of them are required.
    entry.kind = *kind;
    if (const auto declared = column(cells[2]); !declared.empty()) {
        entry.declared = toSize(declared);
        if (!entry.declared) {
            return "bad declared size";
        }
    }
    if (const auto drawn = column(cells[3]); !drawn.empty()) {
        const auto size = toSize(drawn);
        if (!size || size->width == 0 || size->height == 0) {
            return "bad drawn size";
        }
        entry.drawn = *size;
    } else if (paintsOwnPicture(entry.kind)) {
        return "no drawn size";
    }
    if (entry.kind == SymbolKind::Bitmap && !entry.declared) {
        return "a bitmap needs a declared size";
    }
    const auto shows = column(cells[4]);
    // The same cell holds a variant list for a chooser and a single bitmap name for a display
    // symbol; for other kinds it is ignored. Whether the named bitmaps exist is left to
    // checkReferences.
    if (isChooserKind(entry.kind)) {
        auto variants = toVariants(shows);
        if (!variants) {
            return "bad chooser variants";
        }
        entry.variants = std::move(*variants);
    } else if (isDisplayKind(entry.kind)) {
        if (shows.empty()) {
            return "a display symbol needs a bitmap to show";
        }
        entry.shows = std::string(shows);
    }
    entry.style = std::string(column(cells[5]));
    entry.label = std::string(column(cells[6]));
    if (const auto children = column(cells[7]); !children.empty()) {
        auto parsed = toChildren(children);
        if (!parsed) {
            return "bad children";
        }
        entry.children = std::move(*parsed);
    }
    // Frames are read for any kind that gives them, but only the clip kinds must have them.
    if (const auto frames = column(cells[8]); !frames.empty()) {
        if (!readFrames(frames, entry)) {
            return "bad frames";
        }
    } else if (isClipKind(entry.kind)) {
        return "a clip needs frames";
    }
    return std::nullopt;
}
}  // namespace

SymbolManifest SymbolManifest::parse(std::string_view text) {
    SymbolManifest manifest;
    int lineNumber = 0;
    for (auto line : split(text, '\n')) {
        // Counted before blank and comment lines are skipped, so the messages carry the line's
        // true position in the text.
        ++lineNumber;
        // The text is split at line feeds, so a file with Windows line ends leaves a carriage
        // return that would otherwise stick to the last cell.
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        if (line.empty() || line.starts_with('#')) {
            continue;
        }
        const auto cells = split(line, '\t');
        // Absent values still need their tabs: a line with eight cells is rejected, not padded.
        if (cells.size() != kColumns) {
            manifest.errors_.push_back("line " + std::to_string(lineNumber) + ": " +
                                       std::to_string(cells.size()) + " columns instead of " +
                                       std::to_string(kColumns));
            continue;
        }
        SymbolEntry entry;
        if (const auto fault = readEntry(cells, entry)) {
            manifest.errors_.push_back("line " + std::to_string(lineNumber) + " (" +
                                       std::string(cells[0]) + "): " + *fault);
            continue;
        }
        manifest.add(std::move(entry), lineNumber);
    }
    manifest.checkReferences();
    return manifest;
}

SymbolManifest SymbolManifest::load(const std::filesystem::path& file) {
    const auto content = PosixFile::readWhole(file);
    if (!content) {
        SymbolManifest manifest;
        manifest.errors_.push_back("cannot read " + file.string());
        return manifest;
    }
    // The entries copy their text into strings of their own, so the manifest stays valid after the
    // file's content is released on return.
    return parse(std::string_view(reinterpret_cast<const char*>(content->data()), content->size()));
}

// The pointer leads into this manifest's own list, so it must not be used after the manifest is
// gone. An unknown name gives nullptr.
const SymbolEntry* SymbolManifest::find(std::string_view name) const {
    const auto found = index_.find(std::string(name));
    return found == index_.end() ? nullptr : &entries_[found->second];
}

void SymbolManifest::add(SymbolEntry entry, int line) {
    // The first entry with a name wins and the later one is only reported, so index_ and entries_
    // always match one to one.
    if (index_.contains(entry.name)) {
        errors_.push_back("line " + std::to_string(line) + " (" + entry.name + "): named twice");
        return;
    }
    // The size before the push is the position the entry is about to take, so the index has to be
    // filled first; the name is also copied here before the entry is moved away.
    index_.emplace(entry.name, entries_.size());
    entries_.push_back(std::move(entry));
}

// A display symbol or chooser that names a missing bitmap could not be built; it is dropped.
void SymbolManifest::checkReferences() {
    // The loop below moves entries out while this still looks them up. That works because index_
    // has its own copies of the names and the kind, a plain enum, keeps its value after a move.
    auto isBitmap = [this](const std::string& name) {
        const auto* target = find(name);
        return target != nullptr && target->kind == SymbolKind::Bitmap;
    };
    std::vector<SymbolEntry> kept;
    // One pass is enough: only bitmaps can be shown, and bitmaps themselves are never dropped
    // here, so removing an entry cannot break another.
    for (auto& entry : entries_) {
        bool sound = true;
        if (isDisplayKind(entry.kind)) {
            sound = isBitmap(entry.shows);
        } else if (isChooserKind(entry.kind)) {
            bool hasFallback = false;
            for (const auto& variant : entry.variants) {
                sound = sound && isBitmap(variant.bitmap);
                // A chooser must also have a "*" variant, so that a screen variant without an
                // entry of its own still finds a bitmap.
                hasFallback = hasFallback || variant.key == "*";
            }
            sound = sound && hasFallback;
        }
        if (sound) {
            kept.push_back(std::move(entry));
        } else {
            errors_.push_back(entry.name + ": shows a bitmap symbol that is not in the manifest");
        }
    }
    entries_ = std::move(kept);
    // Dropping entries shifts the later ones, so the old positions no longer hold: with the second
    // of three gone, the third moves from 2 to 1.
    index_.clear();
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        index_.emplace(entries_[i].name, i);
    }
}

}  // namespace platform
