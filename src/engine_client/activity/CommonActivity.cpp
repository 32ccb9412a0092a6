/*
 * Joins the map's activity tables, the server's messages and the screens. `start` makes the shared
 * services and then the screens of activities and of blind boxes, each only if their settings
 * exist. From then on, announcements run through `onAnnounced` to `mergeOrAdd`, which updates a
 * known activity or adds a new one to the list and the window. Both are given the same
 * `RunningActivity` object, so there is one record of progress to keep up to date.
 */
#include "engine_client/activity/CommonActivity.h"

#include "engine_client/activity/blindbox/UIBlindBoxLayout.h"
#include "engine_client/activity/blindbox/UIBlindBoxMain.h"
#include "engine_client/activity/window/UICommonActivityLayout.h"
#include "engine_client/activity/window/UICommonActivityMain.h"
#include "engine_client/util/FileUtil.h"
#include "host/client/ClientHostApi.h"
#include "host/client/gui/WindowApi.h"

namespace gamelayer::client {

CommonActivity::CommonActivity(ClientGame& clientGame)
    : EventObservable(clientGame), tables(clientGame.fileUtil().getMapPath(), clientGame.log()) {}

void CommonActivity::start() {
    const auto& activitySetting = tables.activities.getSetting();
    const auto& blindBoxSetting = tables.blindBoxes.getSetting();
    if (!activitySetting && !blindBoxSetting) return;

    // Blind boxes show their rewards in the activities' cells and pop-ups, so either switch brings these.
    loadImageSets({"common_activity.json", "common_activity_bg.json", "common_activity_reward.json"});
    // Both kinds of screen are handed these services when they are made, so this must come before
    // either init method.
    services.emplace(game, tables);
    if (activitySetting) init(*activitySetting);
    if (blindBoxSetting) initBlindBox(*blindBoxSetting);
}

void CommonActivity::init(const Field& settingFile) {
    setting.emplace(game, settingFile, "-CommonActivityShowDay-");
    // The window takes the button as an argument, so the button is made first and is told of its
    // window afterwards.
    entryButton = setting->makeEntryButton<UICommonActivityMain>("CommonActivityMain.json", services->reports);
    window = setting->makeWindow<UICommonActivityLayout>("CommonActivityLayout.json", *services, entryButton);
    entryButton->setWindow(window);

    // The handlers use `window`, `setting` and `services` without a test, so they are registered
    // only once all of these are set.
    registerJsonCallBack("SyncCommonActivity", [this](const Value& items) { onAnnounced(elements(items)); });
    // The single item is viewed as a span of one, so that both messages take the same path.
    registerJsonCallBack("AddCommonActivity", [this](const Value& item) { onAnnounced({&item, 1}); });
    registerJsonCallBack("RemoveCommonActivity", [this](const Value& message) {
        if (const auto id = asInteger(member(message, "activityId"))) removeActivity(*id);
    });
}

void CommonActivity::initBlindBox(const Field& settingFile) {
    loadImageSets({"common_christmas_bg.json", "common_christmas_icon.json"});
    BlindBoxSale& sale = blindBoxSale.emplace(game, settingFile);
    const auto boxButton = sale.getSetting().makeEntryButton<UIBlindBoxMain>("BlindBoxMain.json", services->reports);
    const auto boxWindow = sale.getSetting().makeWindow<UIBlindBoxLayout>("BlindBoxLayout.json", *services,
                                                                          sale.getBlindBoxInfo(), boxButton);
    boxButton->setWindow(boxWindow);
    sale.setWindow(boxWindow);
}

void CommonActivity::loadImageSets(std::initializer_list<std::string_view> files) {
    for (const std::string_view file : files) game.host().windows().imageSets().CreateFromFile(file);
}

std::shared_ptr<RunningActivity> CommonActivity::getCurrentActivityById(int id) const {
    const auto found = std::ranges::find(currentList, id, [](const auto& activity) { return activity->config.id; });
    return found != currentList.end() ? *found : nullptr;
}

void CommonActivity::onAnnounced(std::span<const Value> items) {
    std::deque<int> luckyLotteries;
    for (const Value& item : items) {
        const auto id = asInteger(member(item, "id"));
        // An item without an integer id, or with an id that the map's table lacks, is skipped, and
        // the rest of the message still counts.
        const Activity* row = id ? tables.activities.getActivityById(*id) : nullptr;
        if (!row) continue;
        mergeOrAdd(*row, item);
        // A lucky lottery whose price group has no prices is still added to the screen, but its id
        // is not passed on below.
        const bool hasPrices = tables.luckyLotteryPrices.getPriceConfigByGroupId(row->priceGroupId);
        if (row->type == CommonActivityType::LuckyLottery && hasPrices) luckyLotteries.push_back(row->id);
    }
    // The ids go over in one call after the loop, when each activity they name is already in the
    // list. The call is made even if there are none.
    services->luckyAnswers.onAnnounced(std::move(luckyLotteries));
}

void CommonActivity::mergeOrAdd(const Activity& row, const Value& item) {
    // A player who is in the game when an activity starts may hear of it again once his document has loaded.
    if (const auto known = getCurrentActivityById(row.id)) {
        known->merge(item);
        return window->refreshActivity(row.id);
    }
    const auto activity = std::make_shared<RunningActivity>(row);
    // The announced progress is merged first, so that the window receives an activity that is
    // already filled in.
    activity->merge(item);
    addActivity(activity);
}

void CommonActivity::addActivity(const std::shared_ptr<RunningActivity>& activity) {
    currentList.push_back(activity);
    window->addActivity(activity);
    // The first activity to be added settles the show rule. For later ones this call changes
    // nothing.
    setting->applyShowRule(*window);
}

void CommonActivity::removeActivity(int id) {
    // For an unknown id the lookup gives null, which equals no entry of the list, so nothing is
    // erased.
    std::erase(currentList, getCurrentActivityById(id));
    window->removeActivity(id);
    entryButton->checkTabsRedPoint();
}

} // namespace gamelayer::client
