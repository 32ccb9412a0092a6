#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine_client/ui/IGUILayout.h"
#include "engine_client/ui/IGUIListView.h"

namespace gamelayer::client {

class GUICommonActivityPanel;
class GUICommonActivityTab;
class UICommonActivityMain;
struct ActivityServices;
struct RunningActivity;

/// The activity window: a tab for each running activity, and the panel of the selected one. While there are tabs, one
/// is selected and the entry button is shown.
class UICommonActivityLayout final : public IGUILayout {
public:
    UICommonActivityLayout(ClientGame& clientGame, ActivityServices& activityServices,
                           std::shared_ptr<UICommonActivityMain> entry)
        : IGUILayout(clientGame), services(activityServices), entryButton(std::move(entry)) {}

    void addActivity(const std::shared_ptr<RunningActivity>& activity);
    /// Redraws the panel of an activity whose record the server has sent again.
    void refreshActivity(int activityId);
    void removeActivity(int activityId);
    void showActivity(int activityId);

    /// With the next frame, lights the tab of that activity, or of any, if its panel asks for it.
    void checkRedPoint(std::optional<int> activityId = {});
    bool isHaveRedPoint() const;
    /// Replaces a tip that still shows.
    void showTip(std::string_view key, Millis duration = 1500ms);

    /// Only force closes it.
    void hide(bool force = false) override;
    void onTick(Millis frameTime) override;

private:
    using Tab = std::shared_ptr<GUICommonActivityTab>;
    using Panel = std::shared_ptr<GUICommonActivityPanel>;

    void onLoad() override;
    bool isShowAnim() const override { return false; }
    void fitContent() const;
    Panel makePanel(const std::shared_ptr<RunningActivity>& activity);
    void trySelectFirst();
    void lightTabs(std::optional<int> activityId) const;
    void closeAll();
    std::vector<Tab> tabs() const;

    ActivityServices& services;
    const std::shared_ptr<UICommonActivityMain> entryButton;
    std::unique_ptr<IGUIListView> lvTabs;
    /// By activity id. An activity whose panel layout is missing has only a tab.
    std::map<int, Panel> panels;
    StaticText stLumet, stTip;
    Layout llPanels, llTip;
    TimerKey tipTimer;
};

} // namespace gamelayer::client
