// Placeholder bodies of the hall's player and his events, replaced by their own files.

#include "Game/g1032/server/GameMatch.h"
#include "engine_server/listener/BaseListener.h"

namespace gamelayer::g1032 {

// Binds the match and leaves hall, gameType and standBy at the defaults of their declarations.
GamePlayer::GamePlayer(GameMatch& gameMatch, const host::ClientPeerPtr& peer)
    : BasePlayer(gameMatch.room, peer), match(gameMatch) {}
void GamePlayer::init() {
    initStaticAttr(0);
}
// Replaces the whole record, so whatever was set in hall before the stored data arrives is lost.
void GamePlayer::initDataFromDB(const Value& data) {
    hall = common::HallRecord::read(data);
}
void GamePlayer::teleInitPos() {}
void GamePlayer::onTick(std::int64_t) {}
void GamePlayer::onMove(const Vector3&) {}
void GamePlayer::initGunsForgeData() {}
// None is also the answer that the declaration gives for a player without an entity, so callers
// must handle it anyway.
std::optional<Array> GamePlayer::setGunsForgeData() {
    return std::nullopt;
}
Array GamePlayer::setGunsSprayPaint() {
    return {};
}
Array GamePlayer::setPlayerActor() const {
    return {};
}
Object GamePlayer::getGunsData(const GunRow&) const {
    return {};
}
std::string GamePlayer::getPlayerGunStringValue(int, int) const {
    return "0";
}
// True is the declared answer for a gun without an entry, in line with the "0" shown as its forged
// value.
bool GamePlayer::isCanUpgradeGun(const GunRow&) const {
    return true;
}
bool GamePlayer::updateGunRandomForgeValue(const GunRow&) {
    return false;
}
void GamePlayer::updateForgeValue(const std::string&, int, double) {}
bool GamePlayer::updateGunSprayPaint(const SprayPaintRow&) {
    return false;
}
bool GamePlayer::updatePlayerActor(const SpecialClothingRow&) {
    return false;
}
// The pointer is never null, but each gun id gets the same scratch entry, so a value written for
// one gun is seen for the next. The cap is 0.
std::pair<common::HallRecord::Forged*, double> GamePlayer::getPlayerGun(const std::string&) {
    return {&scratch, 0};
}
void GamePlayer::subMoney(double) {}
void GamePlayer::onMoneyChange() {}
void GamePlayer::doPlayerQuit() {}
void GamePlayer::sendChanges(const Array&) {}

// PlayerListener.cpp defines this member too, and a program can link only one of them. Here login
// is the only event handled.
void GameMatch::registerPlayerListener() {
    room.baseListener().registerCallBack<host::PlayerLoginEvent>([this](const host::ClientPeerPtr& peer) {
        return LoginAnswer{.player = makePlayer<GamePlayer>(*this, peer), .status = GameStatus::Running};
    });
}

} // namespace gamelayer::g1032
