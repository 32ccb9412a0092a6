#pragma once

#include <memory>
#include <string_view>
#include <utility>

#include "engine_client/activity/ActivityServices.h"
#include "engine_client/activity/RunningActivity.h"
#include "engine_client/ui/IGUIWindow.h"

namespace gamelayer::client {

class GUICommonActivityChestGroup;
class UICommonActivityLayout;

/// What every activity shows: its texts, the time left, the main reward and the milestone chests. Its windows are
/// named after its layout file, which may lack any of them.
class GUICommonActivityPanel : public IGUIWindow {
public:
    GUICommonActivityPanel(ClientGame& clientGame, ActivityServices& activityServices, UICommonActivityLayout& owner,
                           std::shared_ptr<RunningActivity> running)
        : IGUIWindow(clientGame), services(activityServices), window(owner), activity(std::move(running)) {}

    bool isShow() const { return root->IsVisible(); }
    /// Runs each time that its tab is selected, also while the window is closed.
    virtual void onShow() {}
    /// Runs every frame while it is in view.
    void onTick();
    virtual bool isNeedRedPoint() const { return false; }
    /// Draws anew all that depends on the player's record.
    void refresh();

protected:
    /// Finds the windows of a derived panel, before the main reward and the chests are shown.
    virtual void onChildLoad() {}
    virtual void onRecordChanged() {}

    template <class Kind = Window>
    Kind part(std::string_view partName) const {
        return getChildWindowByName<Kind>(childName(partName));
    }
    void setText(std::string_view partName, std::string_view key) const;
    /// To be called whenever `isNeedRedPoint` may have become true.
    void checkRedPoint() const;
    /// Null if the activity has no chests.
    const ActivityChestGroup* chestGroup() const;

    ActivityServices& services;
    UICommonActivityLayout& window;
    const std::shared_ptr<RunningActivity> activity;

private:
    void onLoad() final;
    void onSecondTick() const;
    void showRewardDetail() const;
    void showPrice(const RewardItem& reward) const;
    void showModel() const;
    void showPicture() const;
    void addChests(const ActivityChestGroup& group);

    ActorWindow awActor;
    std::shared_ptr<GUICommonActivityChestGroup> wChestGroup;
};

} // namespace gamelayer::client
