/*
 * Applies one settings file to an entry button and its window: where the button hangs, which
 * properties the child windows get, and whether the window opens by itself. The header's
 * `makeEntryButton` and `makeWindow` call the set-up methods right after making a layout.
 * `applyShowRule` is for later, when the window has something to show.
 */
#include "engine_client/activity/ScreenSetting.h"

#include "engine_base/util/DateUtil.h"
#include "engine_base/util/NumberUtil.h"
#include "engine_client/Game.h"
#include "engine_client/activity/UIHelper.h"
#include "engine_client/ui/GUIManager.h"
#include "engine_client/util/ClientHelper.h"

namespace gamelayer::client {
namespace {

/// Under any other rule the window opens only by its button.
namespace ShowRule {
constexpr int EveryDayFirst = 1;
constexpr int EveryLogin = 2;
} // namespace ShowRule

} // namespace

bool ScreenSetting::isIndie() const {
    return game.facade().isEnableIndie() && setting["IndieParentUI"].exists();
}

Window ScreenSetting::entryParent() const {
    const GUIManager& gui = game.guiManager();
    return isIndie() ? gui.getWindowByName(setting["IndieParentUI"].text()) : gui.getMainControl();
}

void ScreenSetting::setUpEntryButton(const IGUILayout& button) const {
    // An independent game without `IndieMainUI` falls back to `MainUI`, which must then be there.
    const bool hasIndieLook = isIndie() && setting["IndieMainUI"].exists();
    UIHelper::setLayoutUIBySetting(game, button, setting[hasIndieLook ? "IndieMainUI" : "MainUI"].required());
}

void ScreenSetting::setUpWindow(IGUILayout& window) const {
    window.hide(true);
    UIHelper::setLayoutUIBySetting(game, window, setting["LayoutUI"].required());
    window.setAlwaysOnTop(true);
}

void ScreenSetting::applyShowRule(IGUILayout& window) {
    if (std::exchange(isInit, true)) return;
    const auto rule = asInteger(setting["ShowRule"].value());
    // `claimToday` also stores the day, so it stands last and runs only under the rule that needs
    // it.
    if (rule == ShowRule::EveryLogin || (rule == ShowRule::EveryDayFirst && claimToday())) window.addToShowQueue();
}

/// True once a day for a game type and user on this device.
bool ScreenSetting::claimToday() const {
    // For the game type "g1001", the blind boxes and user 42 the key is
    // "g1001-BlindBoxShowDay-42", so activities, blind boxes and different users each have a day
    // of their own.
    const std::string key = game.facade().getGameType() + dayKey + toText(game.facade().getPlatformUserId().value());
    const std::string today = DateUtil::getYearDay(game.client().clock());
    if (game.clientHelper().getStringForKey(key) == today) return false;
    game.clientHelper().putStringForKey(key, today);
    return true;
}

} // namespace gamelayer::client
