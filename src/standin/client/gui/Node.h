/*
 * Provides a single class that plays all widget kinds at once, with its state in a plain base
 * struct that tests can read directly. The layer holds weak handles, which `of` turns back into
 * nodes, and nodes refer to each other by raw pointers. What the layer sets lands in the state,
 * from which the getters and the measuring methods answer. Handlers are merely stored here;
 * whoever triggers an event fetches them with `handlersOf` and calls them.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/client/gui/Widget.h"

namespace gamelayer::standin::client {

// The declaration is enough here, since a node only holds a reference; the full type is needed in
// the source file.
class WindowTree;

using host::client::Dim;
using host::client::HorizontalAlignment;
using host::client::Rect;
using host::client::VerticalAlignment;
using host::client::WidgetKind;
using host::client::Window;
using host::client::WindowEvent;

/// What a window was last told, for tests to read.
struct WindowState {
    std::string name;
    // Compared as text with the name of a `WidgetKind`; the class is the same for all kinds.
    std::string kind;
    bool visible = true;
    bool enabled = true;
    bool touchable = true;
    // Relative to the parent's pixel size, or to the screen's for a window without a parent. They
    // become pixels only when measured.
    Dim x, y, width, height;
    HorizontalAlignment horizontalAlignment = HorizontalAlignment::Left;
    VerticalAlignment verticalAlignment = VerticalAlignment::Top;
    std::string text;
    Rgba background;
    // Kept for the layer to read back; the measured rectangle ignores it.
    Vector2 renderOffset;
    // The spacing of lists and grids. It is stored but moves no items, so it does not show in
    // their rectangles.
    double interval = 0, horizontalInterval = 0, verticalInterval = 0;
    int rowSize = 1;

    // The layer cannot read these back, so each change is in the trace too, with the window's name first.
    bool alwaysOnTop = false;
    int level = 0;
    bool clipChild = true;
    Vector3 scale = VectorUtil::ONE;
    double alpha = 1;
    Rgba textColor = Color::WHITE;
    // `image` is empty while `itemIcon` is set, because each replaces the other.
    std::string image, backImage, normalImage, pushedImage, effect;
    /// Item id and meta value, while the window shows an item's icon.
    std::optional<std::pair<int, int>> itemIcon;
    std::map<std::string, std::string, std::less<>> properties;
    double progress = 0;
    // The model last set; empty when there is none or it was removed.
    std::string actor;
    int slotStyle = 0;
    bool isVirtualList = false;
    // Setting either offset runs no scroll handlers.
    double virtualListOffset = 0, scrollOffset = 0;
};

/// A window of the stand-in, of whatever kind. It measures, but neither draws nor places the items of a list.
class Node final : public WindowState,
                   public host::client::ImageWidget,
                   public host::client::ButtonWidget,
                   public host::client::ProgressWidget,
                   public host::client::ActorWidget,
                   public host::client::ItemSlotWidget,
                   public host::client::ListWidget,
                   public host::client::GridWidget,
                   public std::enable_shared_from_this<Node> {
public:
    /// Every character is as wide as this, in pixels.
    static constexpr double characterWidth = 10;

    /// What a handler may ask for.
    struct Details {
        // Meant for mouse handlers, while `offset` is for scroll handlers. Handlers from
        // `registerEvent` see neither.
        Vector2 position;
        double offset = 0;
    };
    using Handler = std::function<void(const Details&)>;

    // The tree must outlive the node. The node itself must be owned by a `std::shared_ptr`,
    // because `handle` relies on `shared_from_this`, which throws otherwise.
    explicit Node(WindowTree& owner) : tree(owner) {}

    /// Null for an empty or dead handle.
    static Node* of(const Window& window) { return dynamic_cast<Node*>(window.lock().get()); }
    Window handle() { return Window{shared_from_this()}; }
    // In the order in which they were placed. This is the live list, so copy it before doing
    // anything that adds, removes or destroys children.
    const std::vector<Node*>& children() const { return childNodes; }
    const Node* parent() const { return parentNode; }
    /// Takes it out of its parent.
    void detach();
    std::vector<Handler> handlersOf(WindowEvent event) const;

    // Decides by the stored kind, because a cast would succeed for every widget interface that
    // this class implements.
    bool isKind(WidgetKind wanted) const override { return kind == wanted.name; }
    std::string GetName() const override { return name; }
    void Rename(std::string_view newName) override;

    // The count is taken before the child leaves its old place. If it was already in this window,
    // the index is one too high, and `AddItemByIndex` clamps it to the end.
    void AddChildWindow(const Window& child) override { AddItemByIndex(child, GetChildCount()); }
    int GetChildCount() const override { return static_cast<int>(childNodes.size()); }
    Window GetChildByIndex(int index) const override;
    Window GetParent() const override { return parentNode ? parentNode->handle() : Window{}; }
    void CleanupChildren() override;

    void SetVisible(bool value) override { visible = value; }
    // Tells the window's own flag; a window inside a hidden parent still answers true.
    bool IsVisible() const override { return visible; }
    void SetAlwaysOnTop(bool value) override;
    void SetLevel(int value) override;
    void SetTouchable(bool value) override { touchable = value; }
    void SetEnabled(bool value) override { enabled = value; }
    void SetClipChild(bool value) override;

    // Replaces all four values at once and, like the single setters below, leaves no trace, as it
    // can be checked by reading or measuring.
    void SetArea(Dim newX, Dim newY, Dim newWidth, Dim newHeight) override;
    void SetWidth(Dim value) override { width = value; }
    void SetHeight(Dim value) override { height = value; }
    void SetXPosition(Dim value) override { x = value; }
    void SetYPosition(Dim value) override { y = value; }
    Dim GetXPosition() const override { return x; }
    Dim GetYPosition() const override { return y; }
    void SetHorizontalAlignment(HorizontalAlignment value) override { horizontalAlignment = value; }
    void SetVerticalAlignment(VerticalAlignment value) override { verticalAlignment = value; }
    Vector2 GetPixelSize() const override;
    Rect GetUnclippedOuterRect() const override;

    void SetScale(const Vector3& value) override;
    void SetAlpha(double value) override;
    Vector2 GetRenderOffset() const override { return renderOffset; }
    void SetRenderOffset(const Vector2& value) override { renderOffset = value; }
    Rgba GetBackgroundColor() const override { return background; }
    void SetBackgroundColor(const Rgba& value) override { background = value; }
    void SetBackImage(std::string_view value) override;
    void SetProperty(std::string_view property, std::string_view value) override;

    void SetText(std::string_view value) override { text = value; }
    std::string GetText() const override { return text; }
    void SetTextColor(const Rgba& value) override;
    // Depends on the number of characters alone, not on the window's own text or size.
    double GetTextExtent(std::string_view measured) const override;

    // Adds to the earlier handlers and does not replace them; registering the same one twice makes
    // it run twice when the event is triggered.
    void registerEvent(WindowEvent event, std::function<void()> handler) override;
    void registerMouseEvent(WindowEvent event, std::function<void(Vector2)> handler) override;
    void registerScrollEvent(WindowEvent event, std::function<void(double)> handler) override;

    void SetImage(std::string_view value) override;
    void SetEffectName(std::string_view value) override;
    void showItemIcon(int itemId, int meta) override;
    void SetNormalImage(std::string_view value) override;
    void SetPushedImage(std::string_view value) override;
    void SetProgress(double value) override;
    void setSlotStyle(int value) override;

    void SetActor1(std::string_view model, std::string_view animation) override;
    void RemoveActor() override;
    void SetRotateY(double angle) override;
    void UseBodyPart(std::string_view part, std::string_view id) override;
    void TouchDown(const Vector2& position) override;
    void TouchMove(const Vector2& position) override;

    // Items are ordinary children, so they count in `GetChildCount` and are measured against the
    // list like any other child.
    void AddItem(const Window& item) override { AddChildWindow(item); }
    void AddItemByIndex(const Window& item, int index) override;
    // Without `destroy` the item is only detached and can be added elsewhere while its handle is
    // alive.
    void RemoveItem(const Window& item, bool destroy) override;
    // Destroys the items, unlike `RemoveItem` without its flag, so handles to them should not be
    // used afterwards.
    void ClearAllItem() override { CleanupChildren(); }
    void RemoveAllItems() override { CleanupChildren(); }
    void EnableVirtualList() override;
    void SetVirtualListOffset(double value) override;
    void SetScrollOffset(double value) override;
    void SetInterval(double value) override { interval = value; }
    double GetInterval() const override { return interval; }
    void InitConfig(double horizontalSpace, double verticalSpace, int cellsPerRow) override;
    double GetHorizontalInterval() const override { return horizontalInterval; }
    double GetVerticalInterval() const override { return verticalInterval; }
    int GetRowSize() const override { return rowSize; }

private:
    // Defined in the source file, so it can be used only there. It stores the value and writes the
    // operation, the window's name and the stored value into the trace.
    template <class Member, class Given>
    void set(std::string_view operation, Member& member, const Given& value);

    WindowTree& tree;
    // Null for a window at the top or one that was detached.
    Node* parentNode = nullptr;
    // Does not own the children. A node is in this list exactly when its `parentNode` points here,
    // and code that changes one side must change the other.
    std::vector<Node*> childNodes;
    // A list and not a map, because one event may have several handlers and their order counts.
    std::vector<std::pair<WindowEvent, Handler>> handlers;
};

} // namespace gamelayer::standin::client
