#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine_base/timer/LuaTimer.h"
#include "engine_client/ui/Windows.h"

namespace gamelayer::host::client {
class GUIWindowManager;
class WindowApi;
} // namespace gamelayer::host::client

namespace gamelayer::client {

class IGUILayout;

/// Keeps the screens of one game, ticks them, and shows queued pop-ups one at a time. Before `init` and after
/// `destroy` it finds, makes and loads no window.
class GUIManager {
public:
    /// While this bool pref is true, only screens that ignore the lock are shown or hidden.
    static constexpr std::string_view lockPref = "LockUIShowAndHide";

    /// `windowCount` is the last window id handed out; it belongs to the client, and goes on from game to game.
    GUIManager(host::client::WindowApi& windowApi, std::int64_t& windowCount);
    GUIManager(const GUIManager&) = delete;
    GUIManager& operator=(const GUIManager&) = delete;

    void init();
    void onTick(Millis frameTime);
    void destroy();

    std::int64_t applyWindowId() { return ++GUIWindowCount; }
    host::client::GUIWindowManager* getWindowManager() const { return manager; }

    /// Empty if there is no such window, or if it is not of that kind: `getWindowByName<Button>("Main-Fly")`.
    template <class Kind = Window>
    Kind getWindowByName(std::string_view name) const {
        return find(name).as<Kind>();
    }
    /// A new window without a parent.
    template <class Kind>
    Kind createGUIWindow(std::string_view name) const {
        return create(Kind::kind, name).template as<Kind>();
    }
    void destroyGUIWindow(const Window& window) const;
    Window loadWindowFromJSON(std::string_view name, bool visible = false) const;
    Window LoadWindowFromFile(std::string_view name, bool visible = false) const;

    Window getMainControl() const { return mainControl; }
    Window getToolBar() const { return toolBar; }
    Window getPlayerInfo() const { return playerInfo; }
    void showWindowByName(std::string_view name) const;
    void hideWindowByName(std::string_view name) const;

    /// Places the screen in the parent, or else on the root, and keeps it in place of any earlier one of its name.
    void addLayout(const std::shared_ptr<IGUILayout>& screen, const Window& parent);
    void removeLayout(const IGUILayout& screen);
    /// Finds only screens on the root; null if there is none.
    std::shared_ptr<IGUILayout> getLayout(std::string_view name) const;
    void hideAllLayout(bool force = false);
    void hideAllSubLayout();

    /// Queues a screen that is neither shown nor queued, at a place counted from 1 or else at the end.
    void addShowQueue(const std::shared_ptr<IGUILayout>& screen, std::optional<int> index = {});
    void removeShowQueue(const IGUILayout& screen);
    void clearShowQueue() { showQueue.clear(); }

private:
    using Registry = std::map<std::string, std::shared_ptr<IGUILayout>, std::less<>>;

    struct QueuedScreen {
        std::shared_ptr<IGUILayout> screen;
        bool wasShown = false;
    };

    Window find(std::string_view name) const;
    Window create(host::client::WidgetKind kind, std::string_view name) const;
    void advanceShowQueue();

    host::client::WindowApi& toolkit;
    std::int64_t& GUIWindowCount;
    host::client::GUIWindowManager* manager = nullptr;
    Window rootWindow, mainControl, toolBar, playerInfo, guide;
    Registry rootLayouts, subLayouts;
    std::vector<QueuedScreen> showQueue;
};

} // namespace gamelayer::client
