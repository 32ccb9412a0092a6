#include "host/client/gui/Widget.h"

namespace gamelayer::host::client {
namespace {

// `operator->` casts this object to the handle's interface with a `dynamic_cast` to a reference,
// which throws `std::bad_cast` if the class lacks it. A new widget interface must therefore be
// added to these bases. Since the interfaces inherit `Widget` and `ScrollWidget` virtually, there
// is one of each here and the cast is unambiguous.
class AbsentWidget final : public ImageWidget,
                           public ButtonWidget,
                           public ProgressWidget,
                           public ActorWidget,
                           public ItemSlotWidget,
                           public ListWidget,
                           public GridWidget {
public:
    // False for every kind, even when asked through a handle. `Handle::as` doesn't get this far,
    // as it returns early when there is no window.
    bool isKind(WidgetKind) const override { return {}; }
    std::string GetName() const override { return {}; }
    void Rename(std::string_view) override {}
    // The child stays with the parent that it had.
    void AddChildWindow(const Window&) override {}
    // Zero, so a loop over the children ends before its first step.
    int GetChildCount() const override { return {}; }
    // An empty handle, whose own calls land on this object again, so a chain such as child,
    // parent, name ends in an empty text.
    Window GetChildByIndex(int) const override { return {}; }
    Window GetParent() const override { return {}; }
    void CleanupChildren() override {}
    void SetVisible(bool) override {}
    bool IsVisible() const override { return {}; }
    void SetAlwaysOnTop(bool) override {}
    void SetLevel(int) override {}
    void SetTouchable(bool) override {}
    void SetEnabled(bool) override {}
    void SetClipChild(bool) override {}
    void SetArea(Dim, Dim, Dim, Dim) override {}
    void SetWidth(Dim) override {}
    void SetHeight(Dim) override {}
    void SetXPosition(Dim) override {}
    void SetYPosition(Dim) override {}
    Dim GetXPosition() const override { return {}; }
    Dim GetYPosition() const override { return {}; }
    void SetHorizontalAlignment(HorizontalAlignment) override {}
    void SetVerticalAlignment(VerticalAlignment) override {}
    Vector2 GetPixelSize() const override { return {}; }
    Rect GetUnclippedOuterRect() const override { return {}; }
    void SetScale(const Vector3&) override {}
    void SetAlpha(double) override {}
    Vector2 GetRenderOffset() const override { return {}; }
    void SetRenderOffset(const Vector2&) override {}
    Rgba GetBackgroundColor() const override { return {}; }
    void SetBackgroundColor(const Rgba&) override {}
    void SetBackImage(std::string_view) override {}
    void SetProperty(std::string_view, std::string_view) override {}
    void SetText(std::string_view) override {}
    std::string GetText() const override { return {}; }
    void SetTextColor(const Rgba&) override {}
    double GetTextExtent(std::string_view) const override { return {}; }
    // The handler is never called, and is destroyed together with what it captured once the call
    // is over.
    void registerEvent(WindowEvent, std::function<void()>) override {}
    void registerMouseEvent(WindowEvent, std::function<void(Vector2)>) override {}
    void SetImage(std::string_view) override {}
    void SetEffectName(std::string_view) override {}
    void showItemIcon(int, int) override {}
    void SetNormalImage(std::string_view) override {}
    void SetPushedImage(std::string_view) override {}
    void SetProgress(double) override {}
    void SetActor1(std::string_view, std::string_view) override {}
    void RemoveActor() override {}
    void SetRotateY(double) override {}
    void UseBodyPart(std::string_view, std::string_view) override {}
    void TouchDown(const Vector2&) override {}
    void TouchMove(const Vector2&) override {}
    void setSlotStyle(int) override {}
    void AddItem(const Window&) override {}
    // Leaves the item alone even when asked to destroy it.
    void RemoveItem(const Window&, bool) override {}
    void EnableVirtualList() override {}
    void SetVirtualListOffset(double) override {}
    void SetScrollOffset(double) override {}
    void registerScrollEvent(WindowEvent, std::function<void(double)>) override {}
    void ClearAllItem() override {}
    void SetInterval(double) override {}
    double GetInterval() const override { return {}; }
    void InitConfig(double, double, int) override {}
    void AddItemByIndex(const Window&, int) override {}
    void RemoveAllItems() override {}
    double GetHorizontalInterval() const override { return {}; }
    double GetVerticalInterval() const override { return {}; }
    // The one answer that isn't zero, matching a grid that was never configured. It stays 1 after
    // `InitConfig(4, 4, 5)` too, so dividing an index by the row size is defined.
    int GetRowSize() const override { return 1; }
};

} // namespace

Widget& absentWidget() {
    // It has no state, so all clients may share it.
    static AbsentWidget absent;
    // Callers get the same object each time and must not delete it; `operator->` wraps it in a
    // pointer without an owner for that reason.
    return absent;
}

} // namespace gamelayer::host::client
