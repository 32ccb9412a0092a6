#pragma once

#include <functional>
#include <utility>

#include "engine_client/ui/IGUIWindow.h"

namespace gamelayer {
struct BlindBox;
}

namespace gamelayer::client {

class CommonActivityReportUtil;
struct BlindBoxInfo;

/// The card of one box. Its button has no lock: each tap within the limits sends a request, and the server decides.
class GUIBlindBoxItem final : public IGUIWindow {
public:
    GUIBlindBoxItem(ClientGame& clientGame, const BlindBox& row, const BlindBoxInfo& saleInfo,
                    const CommonActivityReportUtil& reportUtil, std::function<void(int boxId)> onShowRewards)
        : IGUIWindow(clientGame),
          box(row),
          sale(saleInfo),
          reports(reportUtil),
          showRewards(std::move(onShowRewards)) {}

    const BlindBox& box;
    /// The player's openings, in all and today. They bind the button at once, and are drawn by `updateTimeOrTimes`.
    int openTimes = 0, dayOpenTimes = 0;

    void updateTimeOrTimes() const;

private:
    void onLoad() override;
    void showBox() const;
    Window part(std::string_view partName) const { return getChildWindowByName(childName(partName)); }
    bool isUsedUp() const;
    bool canOpen() const;
    std::string limitText() const;
    void open() const;

    const BlindBoxInfo& sale;
    const CommonActivityReportUtil& reports;
    const std::function<void(int)> showRewards;
    Button btnOpen;
    StaticImage siPriceIcon;
    StaticText stTimeOrTimes;
};

} // namespace gamelayer::client
