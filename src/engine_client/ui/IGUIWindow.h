#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>

#include "engine_client/ui/GUIElement.h"

namespace gamelayer::client {

/// A reusable widget: one of any number of copies of a layout file, told apart by a window id that ends the names of
/// all its windows. Make one with `makeWidget` and give it to a view, or with `makeChild`; it works only while held.
class IGUIWindow : public GUIElement {
public:
    using GUIElement::GUIElement;

    /// For `makeWidget`.
    void load(std::string_view layoutFile);
    void load(const Window& window);

    /// 0 if the layout file is missing.
    std::int64_t getWindowId() const { return windowId; }

    /// A direct child of the root or of `parent`, counted from 0.
    template <class Kind = Window>
    Kind getChildWindow(int index, const Window& parent = {}) const {
        return root ? (parent ? parent : root)->GetChildByIndex(index).template as<Kind>() : Kind{};
    }
    /// This copy's window of the name that the layout file gives it. Empty if there is none of that kind.
    template <class Kind = Window>
    Kind getChildWindowByName(std::string_view windowName) const {
        return find(windowName).template as<Kind>();
    }

    void setArea(Dim x, Dim y, Dim width, Dim height) const { root->SetArea(x, y, width, height); }
    void setWidth(Dim width) const { root->SetWidth(width); }
    void setHeight(Dim height) const { root->SetHeight(height); }
    void setVisible(bool visible) const { root->SetVisible(visible); }
    /// For a widget that has animations of its own.
    virtual void playGUIAnim(std::string_view /*animName*/) {}

    /// For a timer that `after` and `every` cannot make; `destroy` cancels it. Make its actions with `whileAlive`: a
    /// widget may be let go without being destroyed, and cancelling runs an end action.
    void addTimer(TimerKey key);
    void destroy() final;
    /// Destroys its windows, then the widget.
    void destroyWithWindow();

private:
    Window find(std::string_view windowName) const;
    void takeOver(const Window& window);
    void rename(const Window& window) const;

    std::int64_t windowId = 0;
};

/// Makes a widget from a layout file or on an existing window. `args` follow the game in its constructor.
template <class Widget, class Source, class... Args>
[[nodiscard]] std::shared_ptr<Widget> makeWidget(ClientGame& game, const Source& layoutFileOrWindow, Args&&... args) {
    auto widget = std::make_shared<Widget>(game, std::forward<Args>(args)...);
    widget->IGUIWindow::load(layoutFileOrWindow);
    return widget;
}

template <class Widget, class... Args>
std::shared_ptr<Widget> GUIElement::makeChild(std::string_view layoutFile, Args&&... args) {
    auto widget = makeWidget<Widget>(game, layoutFile, std::forward<Args>(args)...);
    adopt(widget);
    return widget;
}

} // namespace gamelayer::client
