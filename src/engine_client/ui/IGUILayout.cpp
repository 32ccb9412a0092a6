/*
 * Takes a screen through its life: `load` finds or loads its root window and registers it if it
 * came from a file, `show` and `hide` switch its visibility and call the hooks, and `destroy` ends
 * it for good. Whether the name contains ".json" decides if the screen owns its windows or only
 * borrows the host's. Methods that call hooks or leave the registry first take a shared pointer to
 * the screen, since those steps may drop the last other one.
 */
#include "engine_client/ui/IGUILayout.h"

#include <fmt/core.h>

#include "engine_base/Errors.h"
#include "engine_base/LogUtil.h"
#include "engine_client/ClientGame.h"
#include "engine_client/event/GameEvents.h"
#include "engine_client/ui/GUIManager.h"
#include "host/PrefsApi.h"
#include "host/client/ClientHostApi.h"
#include "host/client/gui/WindowApi.h"

namespace gamelayer::client {
namespace {

// A pop-up grows past its size and settles back.
constexpr double popInStart = 0.5;
constexpr double popInGrowth = 0.1;
constexpr double popInSettling = 0.025;
constexpr Millis popInStepPeriod = 20ms;
// These values belong together: from 0.5, six steps of 0.1 reach 1.1, then four of 0.025 come back
// to 1.0. That is ten steps, or 200 ms. Changing one alone leaves the windows at the wrong size.
constexpr int popInSteps = 10;

} // namespace

void IGUILayout::load(std::string_view layoutName, const Window& parentWindow) {
    name = layoutName;
    parent = parentWindow;
    // A screen that declines to load keeps an empty root and never gets `onLoad`.
    if (!isNeedLoad()) return;
    root = isFromFile() ? game.guiManager().LoadWindowFromFile(name) : find(name);
    if (!root) return reportMissingWindow();
    // Registered before `onLoad`, so the hook can already find the screen and its windows have
    // their parent. A failure must therefore undo this as well.
    if (isFromFile()) game.guiManager().addLayout(self(), parent);
    try {
        onLoad();
    } catch (...) {
        // Half loaded, it must not be shown or ticked.
        unload();
        throw;
    }
}

void IGUILayout::reload(std::string_view layoutFile) {
    const auto keepAlive = self();
    unload();
    load(layoutFile, parent);
}

void IGUILayout::unload() {
    if (root && isFromFile()) {
        // The registry entry goes by the current name, so this must happen before `load` sets a
        // new one.
        game.guiManager().removeLayout(*this);
        game.guiManager().destroyGUIWindow(root);
    }
    root = {};
}

void IGUILayout::show(const ShowParams& params) {
    // The root is tested first because `isShow` uses it without a check.
    if (!root || isShow() || isLocked()) return;
    const auto keepAlive = self();
    // Shrinks the children before the root becomes visible, so they do not flash up at full size.
    if (isShowAnim() && root->GetBackgroundColor().alpha != 0) popIn();
    root->SetVisible(true);
    onShow(params);
    game.host().windows().rootLayout().onWindowShown(name);
    game.log().log(fmt::format("IGUILayout:onShow[{}]", name));
}

void IGUILayout::popIn() const {
    for (int index = 0; index < root->GetChildCount(); ++index) {
        const Window child = root->GetChildByIndex(index);
        child->SetScale({popInStart, popInStart, popInStart});
        // The step holds the child and its scale but not the screen, and goes straight to the
        // game's timer, so it runs to its end even if the screen is hidden meanwhile.
        const auto step = [child, scale = std::make_shared<double>(popInStart)] {
            *scale += *scale <= 1 ? popInGrowth : -popInSettling;
            child->SetScale({*scale, *scale, *scale});
        };
        game.timer().scheduleTimer(step, popInStepPeriod, popInSteps);
    }
}

void IGUILayout::hide(bool /*force*/) {
    if (isLocked() || isAlwaysShow()) return;
    const auto keepAlive = self();
    if (isShow()) {
        root->SetVisible(false);
        onHide();
    }
    // The event goes out even if the screen was not visible; only `onHide` depends on that.
    game.gameEvents().GUILayoutHideEvent.invoke(name);
    game.log().log(fmt::format("IGUILayout:onHide[{}]", name));
}

void IGUILayout::addToShowQueue(std::optional<int> index) {
    game.guiManager().addShowQueue(self(), index);
}

void IGUILayout::destroy() {
    const auto keepAlive = self();
    if (!end()) return;
    // Callbacks have ended by now, but the windows are still set for the hook to use.
    onDestroy();
    root = parent = {};
}

Window IGUILayout::find(std::string_view windowName) const {
    return game.guiManager().getWindowByName(windowName);
}

void IGUILayout::failForChild(std::string_view owner, std::string_view part) const {
    throw DataError(fmt::format("{} must have{} child window.", owner, childName(part)));
}

std::shared_ptr<IGUILayout> IGUILayout::self() {
    // Shares ownership with the element's pointer while pointing at the screen type. The screen
    // must already be held by a shared pointer, as `makeLayout` ensures.
    return {shared_from_this(), this};
}

bool IGUILayout::isFromFile() const {
    return name.find(".json") != std::string::npos;
}

bool IGUILayout::isLocked() const {
    return !isIgnoreLock() && game.prefs().getBoolPrefs(GUIManager::lockPref);
}

} // namespace gamelayer::client
