#pragma once

#include <map>
#include <string>
#include <string_view>

#include "Game/g1025/server/Define.h"

namespace gamelayer {
class DataBuilder;
}

namespace gamelayer::server {
class Room;
}

namespace gamelayer::g1025 {

class GameMatch;
class GamePlayer;
class GameBuilder;

/// The two kinds of advert offer go to different parts of the client, under names that it knows.
struct GamePacketSender {
    /// The money and building offers.
    static void sendBrakkelVideoData(Room& room, Rakssid rakssid, const DataBuilder& payload);
    /// The TNT and ladder offers of the app's shop.
    static void sendAppShopVideoData(Room& room, Rakssid rakssid, const DataBuilder& payload);
};

/// When the video adverts are offered, and what a watched one pays.
class VideoAdHelper {
public:
    explicit VideoAdHelper(GameMatch& gameMatch) : match(gameMatch) {}

    /// A new day starts his counters afresh; a day that begins during the match waits for the next load.
    void initPlayerData(GamePlayer& player) const;
    void checkShowMoneyAd(GamePlayer& player);
    void checkShowBuildingAd(GamePlayer& player, const GameBuilder& npc);
    void checkShowShopAd(GamePlayer& player) const;
    /// The host's report of a watched advert.
    void onWatchAdvertFinished(Rakssid rakssid, int type, std::string_view params, int code);

    void doGetMoneyAdReward(GamePlayer& player) const;
    void doGetBuildingAdReward(GamePlayer& player) const;
    /// The TNT or the ladders, once a match and within the day's cap.
    void doGetShopAdReward(GamePlayer& player, int item) const;

private:
    bool isShopOfferOpen(const GamePlayer& player, int item) const;
    void sendShopOffer(const GamePlayer& player, int item) const;

    GameMatch& match;
    /// User id → the builder of his last building offer.
    std::map<std::string, EntityId> BuildingRecord;
};

} // namespace gamelayer::g1025
