/*
 * Builds windows from layout data and keeps two indexes over them: one owns the nodes, the other
 * maps a name to bare pointers into the first. A layout is turned into nodes recursively, parent
 * before children, and each node is entered in both indexes as it is made. Renaming and destroying
 * must keep the indexes in step, since a lookup by name returns the bare pointer unchecked.
 */
#include "standin/client/gui/WindowTree.h"

#include <algorithm>
#include <array>

namespace gamelayer::standin::client {
namespace {

Dim readDim(const Field& field) {
    const auto pair = field.numbers(2);
    return {pair[0], pair[1]};
}

// The position of the word becomes the enum value, so the words must stand in the order of the
// enumerators: "Center" is at index 1 and gives the enumerator with value 1.
template <class Alignment>
Alignment readAlignment(const Field& field, const std::array<std::string_view, 3>& words) {
    const auto found = std::ranges::find(words, field.text());
    if (found == words.end()) field.fail("no such alignment");
    return static_cast<Alignment>(found - words.begin());
}

void readPlace(Node& node, const Field& layout) {
    if (const Field area = layout["area"]; area.exists()) {
        const auto dims = area.list(readDim);
        if (dims.size() != 4) area.fail("expected x, y, width and height");
        node.SetArea(dims[0], dims[1], dims[2], dims[3]);
    } else {
        // A layout without an area still gets a set one; without an alignment, the node keeps the
        // alignment it was created with.
        node.SetArea({}, {}, {1, 0}, {1, 0});
    }
    if (const Field alignment = layout["alignment"]; alignment.exists()) {
        const auto words = alignment.items();
        if (words.size() != 2) alignment.fail("expected a horizontal and a vertical alignment");
        node.horizontalAlignment = readAlignment<HorizontalAlignment>(words[0], {"Left", "Center", "Right"});
        node.verticalAlignment = readAlignment<VerticalAlignment>(words[1], {"Top", "Center", "Bottom"});
    }
}

} // namespace

Node& WindowTree::create(std::string_view kind, std::string_view name) {
    const auto node = std::make_shared<Node>(*this);
    node->kind = kind;
    node->name = name;
    names[node->name].push_back(node.get());
    nodes.emplace(node.get(), node);
    return *node;
}

Node& WindowTree::build(const Field& layout) {
    // The reference stays good while children are added, because the map holds shared pointers and
    // the node itself does not move.
    Node& node = create(layout["kind"].text(), layout["name"].text());
    readPlace(node, layout);
    node.visible = layout["visible"].booleanOr(true);
    node.text = layout["text"].textOr("");
    if (const Field background = layout["background"]; background.exists()) {
        const auto color = background.numbers(4);
        node.background = {color[0], color[1], color[2], color[3]};
    }
    if (const Field children = layout["children"]; children.exists()) {
        for (const Field& child : children.items()) node.AddChildWindow(build(child).handle());
    }
    return node;
}

Node* WindowTree::find(std::string_view name) const {
    const auto found = names.find(name);
    // The back of a list is read without a check, which is sound because forgetName drops a name
    // together with its last window.
    return found == names.end() ? nullptr : found->second.back();
}

void WindowTree::rename(Node& node, std::string_view name) {
    // This must come before the new name is set, as the old name is the key to look under. The
    // window then joins the end of its new list, so find prefers it to older namesakes.
    forgetName(node);
    node.name = name;
    names[node.name].push_back(&node);
}

void WindowTree::destroy(Node& node) {
    node.CleanupChildren();
    node.detach();
    // The name is needed for this step, so it precedes the erase, which gives up the tree's
    // ownership of the node.
    forgetName(node);
    nodes.erase(&node);
}

void WindowTree::clear() {
    names.clear();
    nodes.clear();
}

void WindowTree::forgetName(Node& node) {
    const auto found = names.find(node.name);
    std::erase(found->second, &node);
    if (found->second.empty()) names.erase(found);
}

} // namespace gamelayer::standin::client
