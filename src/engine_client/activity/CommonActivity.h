#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine_client/activity/ActivityServices.h"
#include "engine_client/activity/BlindBoxSale.h"
#include "engine_client/activity/RunningActivity.h"

namespace gamelayer::client {

class UICommonActivityLayout;
class UICommonActivityMain;

/// The registry of one game's activities and blind boxes: it holds the map's tables, makes the screens, and follows
/// the server's announcements. On a map with neither settings file it does nothing.
class CommonActivity final : public EventObservable {
public:
    /// Reads the tables; a broken one throws a `DataError`.
    explicit CommonActivity(ClientGame& clientGame);

    /// Makes the screens of what the map has switched on. They refer to this object even if it then fails.
    void start();

    /// In the order of announcement.
    const std::vector<std::shared_ptr<RunningActivity>>& getCurrentActivityList() const { return currentList; }
    /// Null unless it runs.
    std::shared_ptr<RunningActivity> getCurrentActivityById(int id) const;
    /// Null on a map with neither activities nor blind boxes.
    ActivityServices* getServices() { return services ? &*services : nullptr; }
    /// Null on a map without blind boxes.
    BlindBoxSale* getBlindBoxSale() { return blindBoxSale ? &*blindBoxSale : nullptr; }

private:
    void init(const Field& settingFile);
    void initBlindBox(const Field& settingFile);
    void loadImageSets(std::initializer_list<std::string_view> files);
    void onAnnounced(std::span<const Value> items);
    void mergeOrAdd(const Activity& row, const Value& item);
    void addActivity(const std::shared_ptr<RunningActivity>& activity);
    void removeActivity(int id);

    const ActivityTables tables;
    std::optional<ActivityServices> services;

    std::optional<ScreenSetting> setting;
    std::vector<std::shared_ptr<RunningActivity>> currentList;
    std::shared_ptr<UICommonActivityMain> entryButton;
    std::shared_ptr<UICommonActivityLayout> window;

    std::optional<BlindBoxSale> blindBoxSale;
};

} // namespace gamelayer::client
