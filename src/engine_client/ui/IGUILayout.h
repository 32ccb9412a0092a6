#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine_client/manager/QueuedTask.h"
#include "engine_client/ui/GUIElement.h"

namespace gamelayer::client {

/// What `show` hands on to `onShow`.
using ShowParams = std::optional<std::string>;

/// A screen: a layout file, loaded hidden and kept by the GUI manager until the game ends, or an existing window of
/// the host, which the manager does not know and its maker must hold. Make one with `makeLayout`.
class IGUILayout : public GUIElement, public QueuedTask {
public:
    using GUIElement::GUIElement;

    /// For `makeLayout`. If `onLoad` fails, nothing of the screen is left.
    void load(std::string_view layoutName, const Window& parentWindow);
    /// Replaces its windows by those of another layout file and runs `onLoad` again. The screen is hidden then; its
    /// subscriptions and timers stay.
    void reload(std::string_view layoutFile);

    bool isShow() const { return root->IsVisible(); }
    /// Does nothing if it is shown already, or under the UI lock.
    void show(const ShowParams& params = {});
    /// Does nothing under the UI lock. `force` is for screens that otherwise refuse to close.
    virtual void hide(bool force = false);
    void setAlwaysOnTop(bool onTop) const { root->SetAlwaysOnTop(onTop); }
    /// Takes a place, counted from 1 or else the last, in the GUI manager's show queue.
    void addToShowQueue(std::optional<int> index = {});
    void destroy() final;

    /// The window of that full name. Empty if there is none of that kind.
    template <class Kind = Window>
    Kind getChildWindow(std::string_view windowName) const {
        return find(windowName).template as<Kind>();
    }

    /// Runs when the screen's turn in the task queue has come; it then sets `taskFinished` when it is done.
    void executeTask() override {}
    /// Runs every frame while it is shown.
    virtual void onTick(Millis /*frameTime*/) {}
    /// Runs when it has become visible.
    virtual void onShow(const ShowParams& /*params*/) {}

protected:
    virtual bool isNeedLoad() const { return true; }
    /// True makes `hide` do nothing.
    virtual bool isAlwaysShow() const { return false; }
    /// Whether its windows pop in, if its root has a background.
    virtual bool isShowAnim() const { return true; }
    virtual bool isIgnoreLock() const { return false; }
    virtual void onHide() {}

    /// The window `childName(part)`. Without it, throws a `DataError` that begins with `owner`.
    template <class Kind>
    Kind requireChild(std::string_view owner, std::string_view part) const {
        Kind child = getChildWindow<Kind>(childName(part));
        if (!child) failForChild(owner, part);
        return child;
    }

private:
    Window find(std::string_view windowName) const;
    [[noreturn]] void failForChild(std::string_view owner, std::string_view part) const;
    std::shared_ptr<IGUILayout> self();
    bool isFromFile() const;
    void unload();
    bool isLocked() const;
    void popIn() const;

    Window parent;
};

/// Makes a screen in the parent, or else on the root. `name` is a layout file (with ".json") or a window of the host;
/// `args` follow the game in the screen's constructor.
template <class Screen, class... Args>
std::shared_ptr<Screen> makeLayout(ClientGame& game, std::string_view name, const Window& parent = {}, Args&&... args) {
    auto screen = std::make_shared<Screen>(game, std::forward<Args>(args)...);
    screen->IGUILayout::load(name, parent);
    return screen;
}

} // namespace gamelayer::client
