/*
 * Loads layouts into a window tree, answers what a player would see, and plays the player's taps,
 * touches and scrolls. Queries walk down from the root and leave out hidden branches, while
 * actions look a window up by name and all pass through raise, which decides whether the window
 * may react. Parsed layouts are kept apart from the windows, so they outlast a reset. The
 * constructor resets once, so the root exists before the first query.
 */
#include "standin/client/gui/Windows.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine_base/Errors.h"
#include "engine_base/value/Files.h"
#include "standin/Assets.h"

namespace gamelayer::standin::client {
namespace {

namespace GUIEvent = host::client::GUIEvent;
using host::client::BuiltInLayout;

// Lists a parent before its children, and a hidden node cuts off its whole branch. It does not
// look above the starting node; shownBelow checks that first.
void collectVisible(const Node& node, std::vector<const Node*>& found) {
    if (!node.visible) return;
    found.push_back(&node);
    for (const Node* child : node.children()) collectVisible(*child, found);
}

// For the name "Buy", "Buy-12" is a copy: a hyphen at index 3 and only digits from index 4. "Buy-"
// is too short, and "Buy-1a" has a letter among the digits.
bool isCopyOf(std::string_view candidate, std::string_view name) {
    if (candidate.size() <= name.size() + 1 || !candidate.starts_with(name) || candidate[name.size()] != '-')
        return false;
    return candidate.find_first_not_of("0123456789", name.size() + 1) == std::string_view::npos;
}

std::string describe(const Node& node) {
    std::string line;
    // Two spaces for each ancestor, so a window two levels below the root is indented by four.
    for (const Node* above = node.parent(); above; above = above->parent()) line += "  ";
    line += fmt::format("{} ({})", node.name, node.kind);
    if (!node.text.empty()) line += fmt::format(" \"{}\"", node.text);
    if (!node.image.empty()) line += fmt::format(" [{}]", node.image);
    if (!node.enabled) line += " disabled";
    if (!node.touchable) line += " untouchable";
    return line;
}

} // namespace

Windows::Windows(const Recorder& recorder) : tree(recorder), images(recorder) {
    reset();
}

void Windows::reset() {
    // The old windows go first, or they would remain in the tree beside the new ones. The layouts
    // map is left alone, so a layout added for BuiltIn.json is used here as well.
    tree.clear();
    root = LoadWindowFromFile("BuiltIn.json", true);
    if (!root) throw DataError("cannot read " + assetPath("layouts/BuiltIn.json"));
}

void Windows::addLayout(const std::string& file, std::string_view json) {
    // The entry replaces what was read or removed under this file name, and it affects later
    // loads, not windows already built.
    layouts[file] = readJson(json, file);
}

Node& Windows::operator[](std::string_view name) const {
    if (Node* node = tree.find(name)) return *node;
    throw UsageError(fmt::format("there is no window \"{}\"; the screen shows:\n{}", name, dump()));
}

bool Windows::isShown(std::string_view name) const {
    const Node* node = tree.find(name);
    return node && isShown(*node);
}

bool Windows::isShown(const Node& node) const {
    // Climbs to the topmost ancestor, which must be the root. A window that was created but never
    // placed has no parent and is not the root, so it is not shown even if its own flag is set.
    return node.visible && (node.parent() ? isShown(*node.parent()) : &node == Node::of(root));
}

std::vector<const Node*> Windows::shownBelow(const Node* top) const {
    std::vector<const Node*> found;
    if (top && isShown(*top)) collectVisible(*top, found);
    return found;
}

std::vector<std::string> Windows::shownCopies(std::string_view name) const {
    std::vector<std::string> copies;
    for (const Node* node : shownBelow(Node::of(root))) {
        if (isCopyOf(node->name, name)) copies.push_back(node->name);
    }
    return copies;
}

std::vector<std::string> Windows::shownTexts(std::string_view name) const {
    std::vector<std::string> texts;
    // An unknown name throws here, while a window that exists but is hidden gives an empty list.
    for (const Node* node : shownBelow(&(*this)[name])) {
        if (!node->text.empty()) texts.push_back(node->text);
    }
    return texts;
}

std::string Windows::dump() const {
    std::string lines;
    for (const Node* node : shownBelow(Node::of(root))) lines += describe(*node) + '\n';
    return lines;
}

bool Windows::tap(std::string_view name) {
    Node& node = (*this)[name];
    // The tap lands in the middle of the area: with left 100 and right 300, x is 200.
    const Rect area = node.GetUnclippedOuterRect();
    return raise(node, node.isKind(host::client::GUIType::Button) ? GUIEvent::ButtonClick : GUIEvent::Click,
                 {.position = {(area.left + area.right) / 2, (area.top + area.bottom) / 2}});
}

bool Windows::tapText(std::string_view text) {
    for (const Node* node : shownBelow(Node::of(root))) {
        if (node->text == text) return tap(node->name);
    }
    throw UsageError(fmt::format("no window reads \"{}\"; the screen shows:\n{}", text, dump()));
}

bool Windows::touch(std::string_view name, WindowEvent event, const Vector2& position) {
    return raise((*this)[name], event, {.position = position});
}

bool Windows::scroll(std::string_view name, double offset) {
    return raise((*this)[name], GUIEvent::ScrollMoveChange, {.offset = offset});
}

bool Windows::raise(Node& node, WindowEvent event, const Node::Details& details) {
    // A refused event leaves no trace: neither the scroll offset nor the record changes.
    if (!isShown(node) || !node.enabled || !node.touchable) return false;
    // Stored before the handlers run, so a handler that reads the node's offset already sees the
    // new one.
    if (event == GUIEvent::ScrollMoveChange) node.scrollOffset = details.offset;
    tree.record.add(TraceEntry::Kind::Event, event.name, node.name);
    // The handlers are copies, since any of them may destroy the window.
    const Window window = node.handle();
    // The handle is tested before each handler, so once one of them destroys the window the rest
    // are skipped. The result is true even if there are no handlers, as it tells that the event
    // was accepted.
    for (const Node::Handler& handler : node.handlersOf(event)) {
        if (window) handler(details);
    }
    return true;
}

Window Windows::GetGUIWindow(std::string_view name) const {
    Node* node = tree.find(name);
    return node ? node->handle() : Window{};
}

Window Windows::CreateGUIWindow(WidgetKind kind, std::string_view name) {
    return tree.create(kind.name, name).handle();
}

Window Windows::LoadWindowFromFile(std::string_view file, bool visible) {
    // An entry that is already there wins over the file on disk. A file that cannot be read leaves
    // an empty entry, so later loads return an empty handle without trying the disk again, until
    // addLayout fills it.
    const auto [entry, isNew] = layouts.try_emplace(std::string{file});
    if (isNew) {
        const std::string path = assetPath("layouts/" + entry->first);
        if (const auto text = readFile(path)) entry->second = readJson(*text, path);
    }
    if (!entry->second) return {};
    Node& top = tree.build(*entry->second);
    // The argument overrides the "visible" of the layout's top window; the windows below keep
    // their own.
    top.visible = visible;
    return top.handle();
}

Window Windows::LoadWindowFromJSON(std::string_view file, bool visible) {
    return LoadWindowFromFile(file, visible);
}

void Windows::DestroyGUIWindow(const Window& window) {
    if (Node* node = Node::of(window)) tree.destroy(*node);
}

// Looks the window up by name at the time of the call, so after a reset it finds the new one. If
// no window has the name, the handle is empty.
Window Windows::getLayout(BuiltInLayout id) const {
    switch (id) {
        case BuiltInLayout::MainControl: return GetGUIWindow("Main");
        case BuiltInLayout::PlayerInfo: return GetGUIWindow("PlayerInfo");
        case BuiltInLayout::Chat: return GetGUIWindow("Chat");
        case BuiltInLayout::ToolBar: return GetGUIWindow("ToolBar");
        case BuiltInLayout::Guide: return GetGUIWindow("Guide");
    }
    return {};
}

} // namespace gamelayer::standin::client
