#pragma once

#include <vector>

#include "engine_base/timer/LuaTimer.h"
#include "engine_server/activity/ActivityContext.h"

namespace gamelayer::server {

/// The sale of blind boxes: its period and the one that may follow, the days on which openings are counted, and the
/// openings themselves.
class BlindBoxSale : private ActivityContext {
public:
    explicit BlindBoxSale(const ActivityContext& context) : ActivityContext(context) {}
    BlindBoxSale(const BlindBoxSale&) = delete;
    BlindBoxSale& operator=(const BlindBoxSale&) = delete;

    void initBlindBox();
    /// Whether boxes can be opened now.
    bool isEnabled() const { return enable; }
    void onDocumentLoaded(const Participant& participant);
    void onBlindBoxOpen(const Participant& sender, const Object& request);

private:
    using RewardList = std::vector<BlindBoxReward>;

    void enterPeriod(const BlindBoxPeriod& entered);
    void setEnabled(bool isOpen);
    void startDayTimer();
    void beginDay(UnixTime newDayEnd);
    /// No openings yet, on the present day.
    BlindBoxData freshData() const;
    /// The sale and these counts, as clients are told them.
    Object stateOf(const BlindBoxData& data) const;

    bool canGive(const ActivityDocument& document, const RewardList& contents) const;
    bool open(const Participant& buyer, int boxId, const RewardList& contents, Object answer);

    BlindBoxPeriod period;
    bool enable = false;
    TimerKey dayTimer;
};

} // namespace gamelayer::server
