#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine_base/define/Color.h"
#include "engine_base/util/VectorUtil.h"
#include "host/client/gui/GUIDefine.h"
#include "host/client/gui/Handle.h"

namespace gamelayer::host::client {

/// A window of any kind.
using Window = Handle<Widget>;

/// What every window can do. Each kind inherits it virtually, so that a host implements it once. An empty handle as
/// an argument makes an operation do nothing.
class Widget {
public:
    virtual ~Widget() = default;

    /// Whether the window may be used as that kind. It must then implement the class that the kind's handle names at
    /// the end of this file, as `Button` names `ButtonWidget`.
    virtual bool isKind(WidgetKind kind) const = 0;
    /// The full name, by which the window manager finds it.
    virtual std::string GetName() const = 0;
    /// From now on it is found by the new name only.
    virtual void Rename(std::string_view name) = 0;

    /// Appends the child, taking it from the parent that it had.
    virtual void AddChildWindow(const Window& child) = 0;
    /// The number of direct children.
    virtual int GetChildCount() const = 0;
    /// Counts from 0; empty beyond the children.
    virtual Window GetChildByIndex(int index) const = 0;
    /// Empty for the root and for a window that is placed nowhere.
    virtual Window GetParent() const = 0;
    /// Destroys all windows below it.
    virtual void CleanupChildren() = 0;

    /// Sets the window's own flag; it is drawn only while all above it are visible too.
    virtual void SetVisible(bool visible) = 0;
    /// The window's own flag, whatever those above it have.
    virtual bool IsVisible() const = 0;
    /// Of the windows that have this flag, the one that got it last is drawn on top.
    virtual void SetAlwaysOnTop(bool onTop) = 0;
    /// Its place in the drawing order among its siblings.
    virtual void SetLevel(int level) = 0;
    /// A window that is not touchable raises no touch or click events.
    virtual void SetTouchable(bool touchable) = 0;
    /// A disabled window looks so, and raises no touch or click events.
    virtual void SetEnabled(bool enabled) = 0;
    /// Whether its children are cut off at its edges.
    virtual void SetClipChild(bool clip) = 0;

    /// Position and size at once.
    virtual void SetArea(Dim x, Dim y, Dim width, Dim height) = 0;
    /// Leaves the height as it is.
    virtual void SetWidth(Dim width) = 0;
    /// Leaves the width as it is.
    virtual void SetHeight(Dim height) = 0;
    /// Measured from where the horizontal alignment puts the window.
    virtual void SetXPosition(Dim x) = 0;
    /// Measured from where the vertical alignment puts the window.
    virtual void SetYPosition(Dim y) = 0;
    /// As last set, or as the layout file has it.
    virtual Dim GetXPosition() const = 0;
    /// As last set, or as the layout file has it.
    virtual Dim GetYPosition() const = 0;
    /// Where in its parent the window stands at x position 0.
    virtual void SetHorizontalAlignment(HorizontalAlignment alignment) = 0;
    /// Where in its parent the window stands at y position 0.
    virtual void SetVerticalAlignment(VerticalAlignment alignment) = 0;
    /// Up to date at once, also while hidden. A window without a parent measures against the screen.
    virtual Vector2 GetPixelSize() const = 0;
    /// Its place on the screen, whatever clips it.
    virtual Rect GetUnclippedOuterRect() const = 0;

    /// Draws it larger or smaller; its measured size stays.
    virtual void SetScale(const Vector3& scale) = 0;
    /// From 0, transparent, to 1.
    virtual void SetAlpha(double alpha) = 0;
    /// How many pixels its text is drawn off its place.
    virtual Vector2 GetRenderOffset() const = 0;
    /// Shifts its text by so many pixels.
    virtual void SetRenderOffset(const Vector2& offset) = 0;
    /// A screen whose root has a background that is not transparent counts as a pop-up.
    virtual Rgba GetBackgroundColor() const = 0;
    /// Fills its area, behind all else.
    virtual void SetBackgroundColor(const Rgba& color) = 0;
    /// Takes an image reference, "set:<file> image:<name>", or an empty text for none.
    virtual void SetBackImage(std::string_view image) = 0;
    /// Name and value come from skin and settings files unchanged; an unknown name is ignored.
    virtual void SetProperty(std::string_view name, std::string_view value) = 0;

    /// Shown as it is given. Kinds that draw no text only keep it.
    virtual void SetText(std::string_view text) = 0;
    /// As last set, or as the layout file has it.
    virtual std::string GetText() const = 0;
    /// The colour of the text up to its first colour mark.
    virtual void SetTextColor(const Rgba& color) = 0;
    /// The width of a text in pixels, in this window's font at scale 1.
    virtual double GetTextExtent(std::string_view text) const = 0;

    // A window keeps any number of handlers per event, and calls them in order. A handler may destroy the window.
    // Screens and widgets register through their own `on...` operations, which keep failures from the host.

    /// For events whose details do not matter.
    virtual void registerEvent(WindowEvent event, std::function<void()> handler) = 0;
    /// The handler gets the touch's position on the screen.
    virtual void registerMouseEvent(WindowEvent event, std::function<void(Vector2 position)> handler) = 0;
};

class ImageWidget : public virtual Widget {
public:
    /// Takes an image reference, or an empty text for none.
    virtual void SetImage(std::string_view image) = 0;
    /// Plays an effect file in the window.
    virtual void SetEffectName(std::string_view effect) = 0;
    /// Shows the icon that the item has in an inventory.
    virtual void showItemIcon(int itemId, int meta) = 0;
};

class ButtonWidget : public virtual Widget {
public:
    /// Its image at rest.
    virtual void SetNormalImage(std::string_view image) = 0;
    /// Its image while it is pressed.
    virtual void SetPushedImage(std::string_view image) = 0;
};

class ProgressWidget : public virtual Widget {
public:
    /// From 0, empty, to 1, full; it may be given more.
    virtual void SetProgress(double progress) = 0;
};

/// Shows a 3-D model.
class ActorWidget : public virtual Widget {
public:
    /// Replaces the model, and plays that animation of it.
    virtual void SetActor1(std::string_view actor, std::string_view animation) = 0;
    /// Leaves the window empty.
    virtual void RemoveActor() = 0;
    /// Turns the model about its vertical axis.
    virtual void SetRotateY(double angle) = 0;
    /// Dresses one part of the model.
    virtual void UseBodyPart(std::string_view part, std::string_view id) = 0;
    /// A drag that turns the model begins at this position of the screen.
    virtual void TouchDown(const Vector2& position) = 0;
    /// The drag has reached this position.
    virtual void TouchMove(const Vector2& position) = 0;
};

class ItemSlotWidget : public virtual Widget {
public:
    /// The slot takes the look that the "SlotItem-..." prefs give this style.
    virtual void setSlotStyle(int style) = 0;
};

/// What lists and grids share. Their items are their children, which they place themselves.
class ScrollWidget : public virtual Widget {
public:
    /// Appends the item, taking it from the parent that it had.
    virtual void AddItem(const Window& item) = 0;
    /// An item that is not destroyed lives on without a parent.
    virtual void RemoveItem(const Window& item, bool destroy) = 0;
    /// From now on the items stand for a part of a longer list, and begin at the virtual list offset.
    virtual void EnableVirtualList() = 0;
    /// Where in the whole list the first item stands, in pixels.
    virtual void SetVirtualListOffset(double offset) = 0;
    /// Scrolls to a place: 0 is the start, and what lies further on is negative. It need not raise a scroll event.
    virtual void SetScrollOffset(double offset) = 0;
    /// The handler gets the new scroll offset.
    virtual void registerScrollEvent(WindowEvent event, std::function<void(double offset)> handler) = 0;
};

/// A vertical or horizontal list.
class ListWidget : public virtual ScrollWidget {
public:
    /// Destroys every item.
    virtual void ClearAllItem() = 0;
    /// The pixels between two items.
    virtual void SetInterval(double interval) = 0;
    /// 0 until it is set.
    virtual double GetInterval() const = 0;
};

class GridWidget : public virtual ScrollWidget {
public:
    /// The pixels between columns and between rows, and the number of columns.
    virtual void InitConfig(double horizontalSpace, double verticalSpace, int cellsPerRow) = 0;
    /// Puts the item at a place, counted from 0.
    virtual void AddItemByIndex(const Window& item, int index) = 0;
    /// Destroys every item.
    virtual void RemoveAllItems() = 0;
    /// The pixels between columns.
    virtual double GetHorizontalInterval() const = 0;
    /// The pixels between rows.
    virtual double GetVerticalInterval() const = 0;
    /// The number of columns; 1 until it is set.
    virtual int GetRowSize() const = 0;
};

using Layout = Handle<Widget, GUIType::Layout>;
using StaticText = Handle<Widget, GUIType::StaticText>;
using StaticImage = Handle<ImageWidget, GUIType::StaticImage>;
using Button = Handle<ButtonWidget, GUIType::Button>;
using ProgressBar = Handle<ProgressWidget, GUIType::ProgressBar>;
using ActorWindow = Handle<ActorWidget, GUIType::ActorWindow>;
using ItemSlot = Handle<ItemSlotWidget, GUIType::ItemSlot>;
using SlotTable = Handle<Widget, GUIType::SlotTable>;
using ScrollableInventory = Handle<Widget, GUIType::ScrollableInventory>;
using GridView = Handle<GridWidget, GUIType::GridView>;
using List = Handle<ListWidget, GUIType::List>;
using ListHorizontal = Handle<ListWidget, GUIType::ListHorizontal>;
/// A list of either orientation.
using AnyList = Handle<ListWidget>;
/// A list or a grid.
using ScrollWindow = Handle<ScrollWidget>;

} // namespace gamelayer::host::client
