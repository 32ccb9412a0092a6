#pragma once

#include <memory>

#include "engine_client/ui/IGUILayout.h"

namespace gamelayer::client {

class CommonActivityReportUtil;
class UICommonActivityLayout;

/// The button that opens the activity window.
class UICommonActivityMain final : public IGUILayout {
public:
    UICommonActivityMain(ClientGame& clientGame, const CommonActivityReportUtil& reportUtil)
        : IGUILayout(clientGame), reports(reportUtil) {}

    void setWindow(const std::shared_ptr<UICommonActivityLayout>& screen) { window = screen; }
    /// With the next frame, it has a red point exactly if a tab has one.
    void checkTabsRedPoint();

private:
    void onLoad() override;

    const CommonActivityReportUtil& reports;
    std::weak_ptr<UICommonActivityLayout> window;
    StaticImage siRedPoint;
};

} // namespace gamelayer::client
