/*
 * Puts up the priced figure, answers hits on it and removes it again. A hit flows from the owner
 * check to the price check, and then into the derived class's onBuild or to the advert and the
 * tip. The entity id is the shared state: create fills it, onRemove empties it, and an empty id
 * means that no figure stands.
 */
#include "Game/g1025/server/Builders.h"

#include "Game/g1025/server/GameDomain.h"
#include "Game/g1025/server/GameMatch.h"
#include "engine_base/util/NumberUtil.h"
#include "engine_server/messages/MsgSender.h"
#include "engine_server/world/EngineWorld.h"
#include "host/server/NpcEntity.h"

namespace gamelayer::g1025 {
namespace {

constexpr int refusalSeconds = 2;

} // namespace

void GameBuilder::create(const Vector3& position, double yaw, std::string_view actor, std::string_view name,
                         double price) {
    // "Tower" gives a head text that starts with "Tower=($"; the name "#" leaves nothing before
    // the equals sign.
    const std::string shown = (name == "#" ? std::string{} : std::string{name}) + "=($" + toText(price) + ")";
    entityId =
        match.room.engineWorld().addActorNpc(position, yaw, actor, EngineWorld::figure([&](host::NpcEntity& npc) {
                                                 npc.setHeadName(shown);
                                                 npc.setSkillName("idle");
                                             }));
    // shared_from_this needs a shared pointer that already owns the builder, so create cannot run
    // from a constructor.
    match.manager.npcs.add(shared_from_this());
}

bool GameBuilder::isSamePlayer(const GamePlayer& player) const {
    return domain && domain->isDomainPlayer(player);
}

void GameBuilder::onPlayerHit(GamePlayer& player) {
    MsgSender& sender = match.room.msgSender();
    if (!isSamePlayer(player)) {
        if (tellsStrangers()) sender.sendCenterTipsToTarget(player.rakssid, refusalSeconds, Messages::noSelfItem());
        return;
    }
    const double price = getPrice();
    if (price <= player.getCurrency()) return onBuild(player, price);
    match.ads.checkShowBuildingAd(player, *this);
    sender.sendCenterTipsToTarget(player.rakssid, noMoneySeconds(), Messages::noMoney());
}

void GameBuilder::takePrice(GamePlayer& player, double price) const {
    // Charges the amount handed in, not getPrice(), and does not check the balance itself.
    player.subCurrency(price);
}

void GameBuilder::onRemove() {
    if (entityId == EntityId{}) return;
    match.room.engineWorld().removeEntity(entityId);
    // The exchange empties the id while passing the old one on, so a second call stops at the
    // first line.
    match.manager.npcs.remove(std::exchange(entityId, EntityId{}));
}

} // namespace gamelayer::g1025
