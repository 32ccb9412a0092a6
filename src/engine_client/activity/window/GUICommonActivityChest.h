#pragma once

#include <memory>
#include <string_view>
#include <utility>

#include "engine_client/activity/RunningActivity.h"
#include "engine_client/ui/IGUIWindow.h"

namespace gamelayer::client {

struct ActivityServices;

/// A milestone chest. A tap asks the server to open it if it can be opened, and otherwise shows what it holds.
class GUICommonActivityChest final : public IGUIWindow {
public:
    GUICommonActivityChest(ClientGame& clientGame, ActivityServices& activityServices,
                           std::shared_ptr<const RunningActivity> running, const ActivityChest& row)
        : IGUIWindow(clientGame), services(activityServices), activity(std::move(running)), data(row) {}

    void updateChest() const;

private:
    void onLoad() override;
    void onClickChest() const;
    void showRewardPreview(std::string_view tip, std::string_view titleKey) const;

    ActivityServices& services;
    const std::shared_ptr<const RunningActivity> activity;
    const ActivityChest& data;
    Window light;
    StaticImage siImage;
};

} // namespace gamelayer::client
