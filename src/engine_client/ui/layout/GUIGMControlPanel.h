#pragma once

#include <memory>
#include <string_view>

#include "engine_client/ui/IGUIGridView.h"
#include "engine_client/ui/IGUILayout.h"
#include "engine_client/ui/IGUIListView.h"
#include "engine_client/ui/adapter/GMItemAdapter.h"

namespace gamelayer::client {

/// The GM panel: a column of tabs, and the commands of the selected one.
class GUIGMControlPanel final : public IGUILayout {
public:
    GUIGMControlPanel(ClientGame& clientGame, const GMSetting& gmSetting)
        : IGUILayout(clientGame), setting(gmSetting) {}

private:
    bool isShowAnim() const override { return false; }
    bool isIgnoreLock() const override { return true; }
    void onLoad() override;
    void onShow(const ShowParams& params) override;
    void initTabs();
    /// Reads the tab's commands anew.
    void selectTab(std::string_view tabName) const;

    const GMSetting& setting;
    std::unique_ptr<IGUIListView> lvTabs;
    std::unique_ptr<IGUIGridView> gvItems;
    const std::shared_ptr<GMItemAdapter> adapter = std::make_shared<GMItemAdapter>();
};

} // namespace gamelayer::client
