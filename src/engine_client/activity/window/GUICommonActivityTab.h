#pragma once

#include <functional>
#include <utility>

#include "engine_base/config/CommonActivityConfig.h"
#include "engine_client/activity/window/UICommonActivityMain.h"
#include "engine_client/ui/IGUIWindow.h"
#include "engine_client/util/Lang.h"

namespace gamelayer::client {

/// The tab of one activity. Its windows have the same names in every tab layout.
class GUICommonActivityTab final : public IGUIWindow {
public:
    GUICommonActivityTab(ClientGame& clientGame, const Activity& row, UICommonActivityMain& entry,
                         std::function<void()> onClick)
        : IGUIWindow(clientGame), activity(row), entryButton(entry), clickHandler(std::move(onClick)) {}

    int getActivityId() const { return activity.id; }
    bool isSelected() const { return siSelected->IsVisible(); }
    bool isHaveRedPoint() const { return siRedPoint->IsVisible(); }

    /// Nothing but being selected clears a red point.
    void setSelected(bool selected) const {
        siSelected->SetVisible(selected);
        if (selected) setRedPoint(false);
        btnClick->SetTouchable(!selected);
    }

    void setRedPoint(bool isShowRed) const {
        siRedPoint->SetVisible(isShowRed);
        entryButton.checkTabsRedPoint();
    }

private:
    void onLoad() override {
        siSelected = getChildWindowByName<StaticImage>("CommonActivityTab-Selected");
        siRedPoint = getChildWindowByName<StaticImage>("CommonActivityTab-Red-Point");
        btnClick = getChildWindowByName<Button>("CommonActivityTab-Click");
        siSelected->SetVisible(false);
        siRedPoint->SetVisible(false);
        getChildWindowByName("CommonActivityTab-Text")->SetText(game.lang().getString(activity.tabLang));
        onTap(btnClick, clickHandler);
    }

    const Activity& activity;
    UICommonActivityMain& entryButton;
    const std::function<void()> clickHandler;
    StaticImage siSelected, siRedPoint;
    Button btnClick;
};

} // namespace gamelayer::client
