#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "engine_client/activity/RunningActivity.h"
#include "engine_client/ui/IGUIListView.h"

namespace gamelayer::client {

struct ActivityServices;

/// The column of an activity's milestone chests. It notices by itself when the number of draws has changed.
class GUICommonActivityChestGroup final : public IGUIWindow {
public:
    /// `onUpdate` runs whenever the chests have been drawn anew.
    GUICommonActivityChestGroup(ClientGame& clientGame, ActivityServices& activityServices,
                                std::shared_ptr<RunningActivity> running, const ActivityChestGroup& chestGroup,
                                std::function<void()> onUpdate)
        : IGUIWindow(clientGame),
          services(activityServices),
          activity(std::move(running)),
          group(chestGroup),
          updateHandler(std::move(onUpdate)) {}

    /// Takes its place at the panel's right edge.
    void placeIn(const Window& panel) const;
    void onTick();
    void updateChests();

private:
    void onLoad() override;
    void onOpenChestResult(const Value& result);
    void onRefreshChest(const Value& refresh);

    ActivityServices& services;
    const std::shared_ptr<RunningActivity> activity;
    const ActivityChestGroup& group;
    const std::function<void()> updateHandler;
    std::unique_ptr<IGUIListView> lvChests;
    StaticText stTimes;
    /// The number of draws that the chests show.
    std::optional<int> updateLotteryTimes;
};

} // namespace gamelayer::client
