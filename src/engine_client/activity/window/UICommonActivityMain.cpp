#include "engine_client/activity/window/UICommonActivityMain.h"

#include "engine_client/activity/CommonActivityReportUtil.h"
#include "engine_client/activity/window/UICommonActivityLayout.h"

namespace gamelayer::client {

void UICommonActivityMain::onLoad() {
    siRedPoint = getChildWindow<StaticImage>(childName("Red-Point"));
    siRedPoint->SetVisible(false);
    onTap(getChildWindow<Button>(childName("Enter-Button")), [this] {
        reports.reportClickCommonActivity();
        if (const auto screen = window.lock()) screen->show();
    });
}

void UICommonActivityMain::checkTabsRedPoint() {
    nextFrame([this] {
        if (const auto screen = window.lock()) siRedPoint->SetVisible(screen->isHaveRedPoint());
    });
}

} // namespace gamelayer::client
