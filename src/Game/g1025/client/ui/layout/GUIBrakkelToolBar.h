#pragma once

#include <memory>
#include <optional>

#include "engine_client/ui/IGUILayout.h"
#include "engine_client/ui/IGUIListView.h"

namespace gamelayer::g1025::plugin {

/// Stands in the host's tool bar and lists the heroes whose privilege the player holds, each with the time that it
/// has left, counting down every second.
class UIToolBar final : public client::IGUILayout {
public:
    using IGUILayout::IGUILayout;

    /// Replaces the list by the heroes of `data` (hero id to seconds left), the longest privilege first, and starts
    /// their countdown anew.
    void createPrivilegeData(const Value& data);
    /// Hides the list for the rest of the game and stops its countdown.
    void hidePrivilege();

private:
    void onLoad() override;
    void subscribe();
    void stopCountdown();

    client::Layout llPrivilege;
    std::unique_ptr<client::IGUIListView> lvList;
    std::optional<TimerKey> timeKey;
};

} // namespace gamelayer::g1025::plugin
