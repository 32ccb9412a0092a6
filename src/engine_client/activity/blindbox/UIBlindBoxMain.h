/*
 * Draws the entry button and opens the blind-box window on a tap.
 */
#pragma once

#include <memory>

#include "engine_client/activity/CommonActivityReportUtil.h"
#include "engine_client/ui/IGUILayout.h"

namespace gamelayer::client {

/// The button that opens the blind-box window. It is shown while a sale runs.
class UIBlindBoxMain final : public IGUILayout {
public:
    UIBlindBoxMain(ClientGame& clientGame, const CommonActivityReportUtil& reportUtil)
        : IGUILayout(clientGame), reports(reportUtil) {}

    // The window holds its entry button through a shared pointer, so a shared pointer back would
    // keep both alive for good.
    void setWindow(const std::shared_ptr<IGUILayout>& screen) { window = screen; }

private:
    void onLoad() override {
        getChildWindow("BlindBoxMain-Red-Point")->SetVisible(false);
        onTap(getChildWindow("BlindBoxMain-Enter-Button"), [this] {
            reports.reportClickChristmas();
            // Before setWindow, or once the window is gone, a tap is only reported.
            if (const auto screen = window.lock()) screen->show();
        });
    }

    const CommonActivityReportUtil& reports;
    std::weak_ptr<IGUILayout> window;
};

} // namespace gamelayer::client
