#pragma once

#include "engine_server/activity/ActivityContext.h"
#include "engine_server/activity/ActivityRequest.h"

namespace gamelayer::server {

struct GameTypes;

/// The milestone chests. Each opens once in a chest cycle, free of charge, after enough draws in its activity.
class ActivityChests : private ActivityContext {
public:
    ActivityChests(const ActivityContext& context, const GameTypes& gameTypes)
        : ActivityContext(context), types(gameTypes) {}

    void onOpenChest(const ActivityRequest& request);

private:
    /// Null unless the activity has such a chest.
    const ActivityChest* findChest(const Activity& activity, int chestId) const;
    int slotsNeededBy(const RewardGroup& contents) const;

    const GameTypes& types;
};

} // namespace gamelayer::server
