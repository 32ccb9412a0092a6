// Placeholder bodies of the match's player and combat, replaced by their own files.

#include "Game/g1033/server/GameMatch.h"
#include "engine_server/listener/BaseListener.h"

namespace gamelayer::g1033 {

// The player keeps a reference to the match, so the match must outlive its players.
GamePlayer::GamePlayer(GameMatch& gameMatch, const host::ClientPeerPtr& peer)
    : BasePlayer(gameMatch.room, peer), match(gameMatch) {}
void GamePlayer::init() {
    initStaticAttr(0);
}
void GamePlayer::initScorePoint() {}
void GamePlayer::initDataFromDB(const Value& data) {
    // The whole record is replaced by what the data holds, so anything written to `hall` before
    // this call is lost.
    hall = common::HallRecord::read(data);
}
void GamePlayer::setPlayerTeam() {}
void GamePlayer::initTeam() {}
bool GamePlayer::isTeamMax() const {
    return false;
}
void GamePlayer::teleInitPos() {}
void GamePlayer::initGunExtraAttr() {}
void GamePlayer::sendNameToOtherPlayers() {}
void GamePlayer::changeTeamActor(int) {}
// No actor at all, which a caller can tell apart from an empty name.
std::optional<std::string> GamePlayer::getPlayerActor(int) const {
    return std::nullopt;
}
void GamePlayer::syncTeamId() {}
void GamePlayer::teleTeamPos() {}
void GamePlayer::playerRespawn() {}
void GamePlayer::setPlayerHealth() {}
void GamePlayer::fillInvetory(const server::InventorySnapshot&) {}
void GamePlayer::onMoneyChange() {}
// With 0 for everybody, `onPlayerHurt` takes any two players for teammates and refuses the hit,
// and `isWinner` finds no winner.
int GamePlayer::getTeamId() const {
    return 0;
}
void GamePlayer::addMoney(double) {}
void GamePlayer::subMoney(double) {}
// Nothing is absorbed: 30 in gives 30 out. The caller takes the result as the damage that remains.
double GamePlayer::subDefense(double damage) {
    return damage;
}
void GamePlayer::updateDefense() const {}
bool GamePlayer::equipArmor(double) {
    return false;
}
void GamePlayer::onPrepare() {}
void GamePlayer::prepareInitPorps() {}
void GamePlayer::onTick(std::int64_t) {}
void GamePlayer::onKill(GamePlayer&) {}
void GamePlayer::filterInventory() {}
void GamePlayer::onMove(const Vector3&) {}
void GamePlayer::onDie(bool) {}
void GamePlayer::onGameEnd() {}
void GamePlayer::overGame() {}
// The bare name, without the colour mark that `GameTeam::getDisplayName` puts before a team's
// name.
std::string GamePlayer::buildShowName() const {
    return name;
}

void GameMatch::registerPlayerListener() {
    // The callback holds `this`, so the match must live as long as the listener can call it. The
    // answer does not depend on the state of the play.
    room.baseListener().registerCallBack<host::PlayerLoginEvent>([this](const host::ClientPeerPtr& peer) {
        return LoginAnswer{.player = makePlayer<GamePlayer>(*this, peer), .status = GameStatus::Running};
    });
}

} // namespace gamelayer::g1033
