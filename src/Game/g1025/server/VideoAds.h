#pragma once

#include <map>
#include <string>
#include <string_view>

#include "Game/g1025/server/Define.h"

namespace gamelayer::g1025 {

class GameMatch;
class GamePlayer;
class GameBuilder;

/// When the video adverts are offered, and what a watched one pays.
class VideoAdHelper {
public:
    explicit VideoAdHelper(GameMatch& gameMatch) : match(gameMatch) {}

    void initPlayerData(GamePlayer& player) const;
    void checkShowMoneyAd(GamePlayer& player);
    void checkShowBuildingAd(GamePlayer& player, const GameBuilder& npc);
    void checkShowShopAd(GamePlayer& player) const;
    /// The host's report of a watched advert.
    void onWatchAdvertFinished(Rakssid rakssid, int type, std::string_view params, int code);

private:
    GameMatch& match;
    /// User id → the builder of his last building offer.
    std::map<std::string, EntityId> BuildingRecord;
};

} // namespace gamelayer::g1025
