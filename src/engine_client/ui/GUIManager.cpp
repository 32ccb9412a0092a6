/*
 * Keeps screens in two registries by name, one for those on the root window and one for those
 * inside other windows, and passes ticks, hiding and destruction on to them. Window calls go to
 * the host's window manager, whose pointer is set only between `init` and `destroy` and so also
 * tells whether the game's GUI is up. Each tick serves the shown screens first and then moves the
 * show queue on by at most one step. Loops that call into screens walk a copy of the registry.
 */
#include "engine_client/ui/GUIManager.h"

#include <algorithm>

#include "engine_client/ui/IGUILayout.h"
#include "engine_client/ui/Windows.h"
#include "host/client/gui/WindowApi.h"

namespace gamelayer::client {
namespace {

/// A screen may make or remove screens when it is called.
template <class Registry>
std::vector<std::shared_ptr<IGUILayout>> snapshot(const Registry& registry) {
    // The copied pointers also keep each screen alive until the loop ends, even if an earlier
    // screen in it has removed it from the registry.
    std::vector<std::shared_ptr<IGUILayout>> screens;
    screens.reserve(registry.size());
    for (const auto& [name, screen] : registry) screens.push_back(screen);
    return screens;
}

} // namespace

GUIManager::GUIManager(host::client::WindowApi& windowApi, std::int64_t& windowCount)
    : toolkit(windowApi), GUIWindowCount(windowCount) {}

void GUIManager::init() {
    using host::client::BuiltInLayout;
    manager = &toolkit.windowManager();
    rootWindow = manager->GetRootWindow();
    mainControl = toolkit.rootLayout().getLayout(BuiltInLayout::MainControl);
    toolBar = toolkit.rootLayout().getLayout(BuiltInLayout::ToolBar);
    playerInfo = toolkit.rootLayout().getLayout(BuiltInLayout::PlayerInfo);
    guide = toolkit.rootLayout().getLayout(BuiltInLayout::Guide);
}

void GUIManager::onTick(Millis frameTime) {
    for (const Registry* registry : {&rootLayouts, &subLayouts}) {
        for (const auto& screen : snapshot(*registry)) {
            // Visibility is tested when the screen's turn comes, so one that was hidden by an
            // earlier screen in this pass gets no tick.
            if (screen->isShow()) screen->onTick(frameTime);
        }
    }
    advanceShowQueue();
}

void GUIManager::advanceShowQueue() {
    // This return also keeps `guide` from being used while it is empty, before `init` or after
    // `destroy`, as long as nothing is queued.
    if (showQueue.empty()) return;
    // A copy of the pointer, since `show` may remove the entry from the queue and with it the last
    // hold on the screen.
    const auto screen = showQueue.front().screen;
    if (showQueue.front().wasShown) {
        // The entry stays at the front while its screen is visible. Its removal takes a tick of
        // its own, so the next screen opens on a later tick at the earliest. A visible guide holds
        // back the next screen but does not close the current one.
        if (!screen->isShow()) showQueue.erase(showQueue.begin());
    } else if (!guide->IsVisible()) {
        // Marked first, since showing may change the queue.
        showQueue.front().wasShown = true;
        screen->show();
    }
}

void GUIManager::destroy() {
    for (const Registry* registry : {&rootLayouts, &subLayouts}) {
        // Screens are destroyed while the window manager is still set, so their `onDestroy` can
        // still find windows.
        for (const auto& screen : snapshot(*registry)) screen->destroy();
    }
    rootLayouts.clear();
    subLayouts.clear();
    showQueue.clear();
    manager = nullptr;
    rootWindow = mainControl = toolBar = playerInfo = guide = {};
}

Window GUIManager::find(std::string_view name) const {
    return manager ? manager->GetGUIWindow(name) : Window{};
}

Window GUIManager::create(host::client::WidgetKind kind, std::string_view name) const {
    return manager ? manager->CreateGUIWindow(kind, name) : Window{};
}

void GUIManager::destroyGUIWindow(const Window& window) const {
    if (manager && window) manager->DestroyGUIWindow(window);
}

Window GUIManager::loadWindowFromJSON(std::string_view name, bool visible) const {
    return manager ? manager->LoadWindowFromJSON(name, visible) : Window{};
}

Window GUIManager::LoadWindowFromFile(std::string_view name, bool visible) const {
    return manager ? manager->LoadWindowFromFile(name, visible) : Window{};
}

void GUIManager::showWindowByName(std::string_view name) const {
    toolkit.rootLayout().showWindowByName(name);
}

void GUIManager::hideWindowByName(std::string_view name) const {
    toolkit.rootLayout().hideWindowByName(name);
}

void GUIManager::addLayout(const std::shared_ptr<IGUILayout>& screen, const Window& parent) {
    // Passing the root window itself counts the same as passing none. The choice decides both the
    // registry and the host parent, and so whether `getLayout` can find the screen later.
    const bool isOnRoot = !parent || parent == rootWindow;
    (isOnRoot ? rootLayouts : subLayouts)[screen->getName()] = screen;
    (isOnRoot ? rootWindow : parent)->AddChildWindow(screen->getRoot());
}

void GUIManager::removeLayout(const IGUILayout& screen) {
    // A copy, since the registry may hold the last pointer to the screen.
    const std::string name = screen.getName();
    // The screen does not record which registry holds it, so its name is erased from both.
    rootLayouts.erase(name);
    subLayouts.erase(name);
}

std::shared_ptr<IGUILayout> GUIManager::getLayout(std::string_view name) const {
    const auto found = rootLayouts.find(name);
    return found == rootLayouts.end() ? nullptr : found->second;
}

void GUIManager::hideAllLayout(bool force) {
    for (const auto& screen : snapshot(rootLayouts)) screen->hide(force);
}

void GUIManager::hideAllSubLayout() {
    for (const auto& screen : snapshot(subLayouts)) screen->hide();
}

void GUIManager::addShowQueue(const std::shared_ptr<IGUILayout>& screen, std::optional<int> index) {
    if (!screen || screen->isShow()) return;
    if (std::ranges::find(showQueue, screen, &QueuedScreen::screen) != showQueue.end()) return;
    // Places run from 1 to one past the last. With two screens queued, `end` is 3: no index gives
    // place 3, the end of the queue, 0 is raised to 1, and 9 is lowered to 3. Subtracting 1 then
    // turns the place into an iterator offset.
    const int end = static_cast<int>(showQueue.size()) + 1;
    showQueue.insert(showQueue.begin() + (std::clamp(index.value_or(end), 1, end) - 1), {screen});
}

void GUIManager::removeShowQueue(const IGUILayout& screen) {
    // Compared by address, since the caller has only a reference and another screen may bear the
    // same name.
    std::erase_if(showQueue, [&](const QueuedScreen& queued) { return queued.screen.get() == &screen; });
}

} // namespace gamelayer::client
