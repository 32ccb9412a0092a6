/*
 * Turns a layout file or an existing window into one copy of a widget. Both `load` overloads lead
 * to `takeOver`, which ends the names of the whole window tree with a new id. `find` rebuilds such
 * a name, and the widget's timers are kept under the same id.
 */
#include "engine_client/ui/IGUIWindow.h"

#include <fmt/core.h>

#include "engine_base/timer/UITimerMgr.h"
#include "engine_client/ClientGame.h"
#include "engine_client/ui/GUIManager.h"

namespace gamelayer::client {

void IGUIWindow::load(std::string_view layoutFile) {
    name = layoutFile;
    const Window window = game.guiManager().LoadWindowFromFile(name, true);
    if (!window) return reportMissingWindow();
    takeOver(window);
}

void IGUIWindow::load(const Window& window) {
    name = window->GetName();
    if (!window) return reportMissingWindow();
    takeOver(window);
}

void IGUIWindow::takeOver(const Window& window) {
    root = window;
    // Must precede `rename` and `onLoad`: with id 7, a window `title` becomes `title-7`, and
    // `find` looks for that name.
    windowId = game.guiManager().applyWindowId();
    rename(root);
    onLoad();
}

void IGUIWindow::rename(const Window& window) const {
    window->Rename(fmt::format("{}-{}", window->GetName(), windowId));
    for (int index = 0; index < window->GetChildCount(); ++index) rename(window->GetChildByIndex(index));
}

Window IGUIWindow::find(std::string_view windowName) const {
    return game.guiManager().getWindowByName(fmt::format("{}-{}", windowName, windowId));
}

void IGUIWindow::addTimer(TimerKey key) {
    if (windowId != 0) game.uiTimerMgr().addUITimerKey(windowId, key);
}

void IGUIWindow::destroy() {
    // Keeps the widget alive until the call returns, even if its last owner lets go of it
    // meanwhile.
    const auto keepAlive = shared_from_this();
    if (!end()) return;
    game.uiTimerMgr().cancelUITimerKey(windowId);
    root = {};
    onDestroy();
}

void IGUIWindow::destroyWithWindow() {
    // Comes first because `destroy` empties `root`.
    game.guiManager().destroyGUIWindow(root);
    destroy();
}

} // namespace gamelayer::client
