/*
 * Keeps the tree of windows, works out their sizes and positions, and stores what the layer sets
 * on them. Geometry is computed afresh on each call, from the window up through its parents to the
 * screen, so a change to a parent takes effect at once. Links between parent and child change in
 * pairs, through `AddItemByIndex` and `detach`. Setters whose values the layer cannot read back
 * also write to the trace.
 */
#include "standin/client/gui/Node.h"

#include <algorithm>

#include "standin/client/gui/WindowTree.h"

namespace gamelayer::standin::client {
namespace {

/// Both kinds of alignment count 0, 1, 2 from the near edge to the far one.
template <class Alignment>
double alignedStart(Alignment alignment, double freeSpace) {
    // With 100 pixels free, the three alignments start at 0, 50 and 100. A window larger than its
    // parent has negative free space and, when centred, sticks out equally on both sides.
    return freeSpace * static_cast<int>(alignment) / 2;
}

} // namespace

void Node::detach() {
    // Both directions of the link must go together, or the old parent would keep a pointer to a
    // window that is no longer its child. Without a parent this does nothing.
    if (parentNode) std::erase(parentNode->childNodes, this);
    parentNode = nullptr;
}

void Node::Rename(std::string_view newName) {
    tree.rename(*this, newName);
}

// An index outside the range, negative ones included, gives an empty handle.
Window Node::GetChildByIndex(int index) const {
    return index >= 0 && index < GetChildCount() ? childNodes[static_cast<std::size_t>(index)]->handle() : Window{};
}

// Each round takes the last child afresh, because `destroy` has to shorten this list; an iterator
// would not survive that, and the loop ends only when the list is empty.
void Node::CleanupChildren() {
    while (!childNodes.empty()) tree.destroy(*childNodes.back());
}

void Node::AddItemByIndex(const Window& item, int index) {
    Node* child = of(item);
    if (!child) return;
    // Refuses to put a window into itself or into one of its own descendants. Such a ring would
    // make the walks up to the screen endless.
    for (const Node* above = this; above; above = above->parentNode) {
        if (above == child) return;
    }
    // Detaching comes before the index is clamped, since the child may already be in this list. If
    // the first of three children is added again at index 3, two remain after `detach`, so the
    // index becomes 2 and the child ends up last.
    child->detach();
    child->parentNode = this;
    childNodes.insert(childNodes.begin() + std::clamp(index, 0, GetChildCount()), child);
}

void Node::RemoveItem(const Window& item, bool destroy) {
    Node* child = of(item);
    // A window that is not a direct child is left alone, even if `destroy` is set.
    if (!child || child->parentNode != this) return;
    child->detach();
    if (destroy) tree.destroy(*child);
}

void Node::InitConfig(double horizontalSpace, double verticalSpace, int cellsPerRow) {
    horizontalInterval = horizontalSpace;
    verticalInterval = verticalSpace;
    rowSize = cellsPerRow;
}

void Node::SetArea(Dim newX, Dim newY, Dim newWidth, Dim newHeight) {
    x = newX;
    y = newY;
    width = newWidth;
    height = newHeight;
}

Vector2 Node::GetPixelSize() const {
    // A window without a parent is measured against the screen. The recursion relies on the tree
    // having no rings.
    const Vector2 outer = parentNode ? parentNode->GetPixelSize() : tree.screenSize;
    return {width.within(outer.x), height.within(outer.y)};
}

Rect Node::GetUnclippedOuterRect() const {
    const Vector2 outer = parentNode ? parentNode->GetPixelSize() : tree.screenSize;
    const Rect origin = parentNode ? parentNode->GetUnclippedOuterRect() : Rect{};
    const Vector2 size = GetPixelSize();
    // The position is an offset from the aligned place, not from the parent's edge. With a parent
    // at 100 that is 400 wide, a centred window 200 wide and an `x` that comes to 10, left is 100
    // + 100 + 10 = 210 and right is 410. Scale and render offset play no part.
    const double left = origin.left + alignedStart(horizontalAlignment, outer.x - size.x) + x.within(outer.x);
    const double top = origin.top + alignedStart(verticalAlignment, outer.y - size.y) + y.within(outer.y);
    return {left, top, left + size.x, top + size.y};
}

double Node::GetTextExtent(std::string_view measured) const {
    // In UTF-8, the bytes after the first of a character have the form 10xxxxxx and are not
    // counted. "né" has three bytes but two characters, so it measures 20.
    const auto beginsCharacter = [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0U) != 0x80U; };
    return characterWidth * static_cast<double>(std::ranges::count_if(measured, beginsCharacter));
}

void Node::registerEvent(WindowEvent event, std::function<void()> handler) {
    // All handlers are stored in one form that takes `Details`; the wrappers pass on just the part
    // that their kind of event needs.
    handlers.emplace_back(event, [inner = std::move(handler)](const Details&) { inner(); });
}

void Node::registerMouseEvent(WindowEvent event, std::function<void(Vector2)> handler) {
    handlers.emplace_back(event, [inner = std::move(handler)](const Details& details) { inner(details.position); });
}

void Node::registerScrollEvent(WindowEvent event, std::function<void(double)> handler) {
    handlers.emplace_back(event, [inner = std::move(handler)](const Details& details) { inner(details.offset); });
}

// Returns copies in the order of registration, so a handler may register further ones while the
// caller is still going through the list.
std::vector<Node::Handler> Node::handlersOf(WindowEvent event) const {
    std::vector<Handler> found;
    for (const auto& [registered, handler] : handlers) {
        if (registered == event) found.push_back(handler);
    }
    return found;
}

template <class Member, class Given>
void Node::set(std::string_view operation, Member& member, const Given& value) {
    member = value;
    // Records the member, not the argument, so the trace shows the value as it was stored.
    tree.record(operation, name, member);
}

void Node::SetAlwaysOnTop(bool value) {
    set("SetAlwaysOnTop", alwaysOnTop, value);
}

void Node::SetLevel(int value) {
    set("SetLevel", level, value);
}

void Node::SetClipChild(bool value) {
    set("SetClipChild", clipChild, value);
}

void Node::SetScale(const Vector3& value) {
    set("SetScale", scale, value);
}

void Node::SetAlpha(double value) {
    set("SetAlpha", alpha, value);
}

void Node::SetBackImage(std::string_view value) {
    set("SetBackImage", backImage, value);
}

void Node::SetTextColor(const Rgba& value) {
    set("SetTextColor", textColor, value);
}

void Node::SetEffectName(std::string_view value) {
    set("SetEffectName", effect, value);
}

void Node::SetNormalImage(std::string_view value) {
    set("SetNormalImage", normalImage, value);
}

void Node::SetPushedImage(std::string_view value) {
    set("SetPushedImage", pushedImage, value);
}

void Node::SetProgress(double value) {
    set("SetProgress", progress, value);
}

void Node::setSlotStyle(int value) {
    set("setSlotStyle", slotStyle, value);
}

void Node::SetVirtualListOffset(double value) {
    set("SetVirtualListOffset", virtualListOffset, value);
}

void Node::SetScrollOffset(double value) {
    set("SetScrollOffset", scrollOffset, value);
}

void Node::EnableVirtualList() {
    isVirtualList = true;
    tree.record("EnableVirtualList", name);
}

void Node::SetProperty(std::string_view property, std::string_view value) {
    // Kept as plain text under its name; a property does not change the other fields of the state.
    properties[std::string{property}] = value;
    tree.record("SetProperty", name, property, value);
}

void Node::SetImage(std::string_view value) {
    // A window shows either an image or an item's icon, so each of the two setters clears what the
    // other left.
    itemIcon.reset();
    set("SetImage", image, value);
}

void Node::showItemIcon(int itemId, int meta) {
    image.clear();
    itemIcon = {itemId, meta};
    tree.record("showItemIcon", name, itemId, meta);
}

void Node::SetActor1(std::string_view model, std::string_view animation) {
    // Only the model is kept; the animation is found in the trace alone.
    actor = model;
    tree.record("SetActor1", name, model, animation);
}

void Node::RemoveActor() {
    actor.clear();
    tree.record("RemoveActor", name);
}

void Node::SetRotateY(double angle) {
    tree.record("SetRotateY", name, angle);
}

void Node::UseBodyPart(std::string_view part, std::string_view id) {
    tree.record("UseBodyPart", name, part, id);
}

// Touches are recorded but run no handlers.
void Node::TouchDown(const Vector2& position) {
    tree.record("TouchDown", name, position);
}

void Node::TouchMove(const Vector2& position) {
    tree.record("TouchMove", name, position);
}

} // namespace gamelayer::standin::client
