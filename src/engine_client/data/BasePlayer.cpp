#include "engine_client/data/BasePlayer.h"

#include "engine_client/manager/PlayerManager.h"

namespace gamelayer::client {

void BasePlayer::onSpawn(std::shared_ptr<host::client::PlayerEntity> entity) {
    Player = std::move(entity);
    entityId = Player ? Player->hashCode() : EntityId{};
    if (!Player) return;
    userId = Player->getPlatformUserId();
    onPlayerSpawn();
}

bool BasePlayer::isLocalPlayer() const {
    const auto clientPlayer = game.playerManager().getClientPlayer();
    return clientPlayer && clientPlayer->userId == userId;
}

void BasePlayer::setScale(double scale) {
    if (Player) Player->setScale(scale);
}

void BasePlayer::setRenderDistanceWeight(double weight) {
    if (Player) Player->setRenderDistanceWeight(weight);
}

void BasePlayer::setIgnoreFrustumCheck(bool ignore) {
    if (Player) Player->setIgnoreFrustumCheck(ignore);
}

void BasePlayer::addCustomEffect(std::string_view name, std::string_view effectName, int duration, double scale) {
    if (!Player) return game.log().log("addCustomEffect not self.Player");
    Player->addCustomEffect(name, effectName, duration, scale);
    game.log().log(
        fmt::format("addCustomEffect {}, {}, {}, {}, {:f}", entityId.value(), name, effectName, duration, scale));
}

void BasePlayer::clearCustomEffect(std::string_view name) {
    if (Player) Player->clearEntityFeature(name);
}

void BasePlayer::setUpperActionListenable(bool listenable) {
    if (Player) Player->setUpperActionListenable(listenable);
}

void BasePlayer::setUpperAction1(int actionState) {
    if (!Player) return;
    Player->setUpperAction1(actionState);
    Player->setNeedUpdateUpperAction();
}

void BasePlayer::setInsertUpperAction1(int actionState, int duration, int holdItemId) {
    if (!Player) return;
    Player->setInsertUpperAction1(actionState, duration, holdItemId);
    Player->setNeedUpdateUpperAction();
}

void BasePlayer::setPlayerActionName(std::string_view name) {
    if (Player) Player->setPlayActionName(name);
}

void BasePlayer::doClientAction(int holdItemId, int animateType, int actionState) {
    if (!Player) return;
    Player->setClientAction(holdItemId, animateType, actionState);
    Player->setNeedUpdateUpperAction();
    game.log().log("BasePlayer:doClientAction " + userId.text());
}

} // namespace gamelayer::client
