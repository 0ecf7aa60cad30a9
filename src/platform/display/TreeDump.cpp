/*
 * Turns a view tree into nested JSON objects by recursion: each call describes one view, then
 * calls itself for the children if the view is a container.
 */
#include "platform/display/TreeDump.h"

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/DisplayRoot.h"
#include "platform/display/TextField.h"

namespace platform {

nlohmann::json TreeDump::dump(const DisplayObject& root) {
    const auto* displayRoot = dynamic_cast<const DisplayRoot*>(&root);
    // A DisplayRoot reports its stage size at the origin, whatever its content covers; other views
    // report their bounds.
    const Rectangle box = displayRoot != nullptr ? Rectangle{0, 0, displayRoot->stageWidth(),
                                                             displayRoot->stageHeight()}
                                                 : root.getBounds(nullptr);
    const auto* field = dynamic_cast<const TextField*>(&root);
    nlohmann::json node = {
        {"class", root.className()},
        {"name", root.name()},
        {"text", field != nullptr ? field->displayedText() : std::string()},
        {"x", box.x},
        {"y", box.y},
        {"width", box.width},
        {"height", box.height},
        {"visible", root.parent() != nullptr ? root.isShown() : root.visible()},
    };
    // Stays an empty array for a view that holds no children, so the key is present in every node.
    nlohmann::json children = nlohmann::json::array();
    if (const auto* container = dynamic_cast<const DisplayObjectContainer*>(&root)) {
        for (const auto& child : container->children()) {
            children.push_back(dump(*child));
        }
    }
    node["children"] = std::move(children);
    return node;
}

}  // namespace platform
