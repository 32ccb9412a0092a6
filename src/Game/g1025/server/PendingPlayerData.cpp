// Placeholders until the stored data, purchases, adverts and boards land.
#include "Game/g1025/server/GameMatch.h"
#include "Game/g1025/server/Listeners.h"

namespace gamelayer::g1025 {

void GamePlayer::onUseCustomProp(const std::string&, std::optional<int>) {}
void GamePlayer::request_rank() {}
void GamePlayer::receive_rank(const std::string&, int, double) {}
void GamePlayer::sync_rank(std::optional<std::string>) {}
void GamePlayer::getDBDataRequire() {}
void GamePlayer::initDataFromDB(const Value&, bool) {}
void GamePlayer::saveWalletData() {}
void GamePlayer::savePlayerData() {}
// Refuses each purchase without writing to the attributes or the message. The handler of
// PlayerBuyCommodityEvent passes this answer on to the host as it is.
bool GamePlayer::BuyCommodity(int, const host::CommodityInfo&, host::CommodityAttributes&, host::PurchaseMessage&) {
    return false;
}
void GamePlayer::addsupOccIds(const std::string&) {}
void GamePlayer::addUpgradeEquips(const std::string&, int) {}
// With false for each hero and kind, a caller that asks before it adds an upgrade takes the
// upgrade for missing.
bool GamePlayer::hasUpgradeEquip(const std::string&, int) const {
    return false;
}
void GamePlayer::unlockOccupation(std::string_view) {}
void GamePlayer::syncPrivilegeData() {}
void GamePlayer::hidePrivilege() {}
void VideoAdHelper::initPlayerData(GamePlayer&) const {}
void VideoAdHelper::checkShowMoneyAd(GamePlayer&) {}
void VideoAdHelper::checkShowBuildingAd(GamePlayer&, const GameBuilder&) {}
void VideoAdHelper::checkShowShopAd(GamePlayer&) const {}
void VideoAdHelper::onWatchAdvertFinished(Rakssid, int, std::string_view, int) {}
void GameRank::initConfig(const Field&) {}
void GameRank::init() {}
void GameRank::request_rank() {}
void GameRank::receive_rank(const std::string&, std::string_view) {}
// Null stands for a board without a fetched list, so a caller has to test the pointer before it
// reads entries.
const std::vector<BoardEntry>* GameRank::fetch_rank(const std::string&) const {
    return nullptr;
}
// Gives a default-made id, which belongs to no figure that was put up here.
EntityId GameRank::fetch_rank_npc(int) const {
    return {};
}
// The key is an empty text and does not depend on the clock, and dayKey answers in the same way.
std::string GameRank::weekKey() const {
    return {};
}
std::string GameRank::dayKey() const {
    return {};
}
void registerCustomListener(GameMatch&) {}
void registerDBDataListener(GameMatch&) {}
void registerRankListener(GameMatch&) {}

} // namespace gamelayer::g1025
