// The defenders' lives: login, ready, hurt and death, class purchases, mining, and the pay for a rebuild.

#include <algorithm>

#include "Game/g1029/server/GameMatch.h"
#include "engine_base/util/NumberUtil.h"
#include "engine_base/util/StringUtil.h"
#include "engine_server/EngineUtil.h"
#include "engine_server/inventory/MerchantUtil.h"
#include "engine_server/messages/IMessages.h"
#include "engine_server/messages/MsgSender.h"
#include "host/server/HostApi.h"
#include "host/server/PlayerApi.h"
#include "host/server/PlayerEntity.h"
#include "host/server/ShopApi.h"

namespace gamelayer::g1029 {
namespace {

/// A blow with one of these, or with an empty hand, does the same whatever the classes.
constexpr int flatBlowItems[] = {0, 757, 274, 257, 285, 278};
constexpr double flatBlow = 20;
constexpr double outOfWorldBlow = 10000;
constexpr int killTipSeconds = 3;

/// The ruins that a dialog's or a payment's text names.
std::optional<EntityId> ruinsIn(std::string_view extra) {
    // Expects the rebuild tag, an equals sign and a number: the tag followed by "=12" gives entity
    // 12. Another tag, a missing part or a part that is no number gives nothing, while further
    // parts are ignored.
    const std::vector<std::string> parts = StringUtil::split(extra, "=");
    if (parts.size() < 2 || parts[0] != rebuildTag) return std::nullopt;
    const auto id = toInt64(parts[1]);
    if (!id) return std::nullopt;
    return EntityId{*id};
}

} // namespace

LoginAnswer GameMatch::onPlayerLogin(const host::ClientPeerPtr& peer) {
    if (hasStartGame) return {.code = GameOverCode::GameStarted};
    return {.player = makePlayer<GamePlayer>(room, peer, *this), .status = GameStatus{1}};
}

void GameMatch::onPlayerReady(GamePlayer& player) {
    rankNpcs.getPlayerRankData(player);
    // Commodity lists are set per player, so each newcomer needs one call for every merchant.
    for (const MerchantRecord& merchant : config.merchants)
        MerchantUtil{room.host().shop()}.changeCommodityList(merchant.entityId, player.rakssid, 1);
    room.msgSender().sendMsgToTarget(player.rakssid, IMessages::msgWelcomePlayer(Messages::gamename()));
}

bool GameMatch::onPlayerHurt(host::PlayerEntity& hurt, host::PlayerEntity* attacker, std::string_view damageType,
                             double& damage) {
    if (!hasStartGame) return false;
    // Tested before victim and attacker are looked up, because a fall out of the world has no
    // attacker and would be refused below.
    if (damageType == DamageType::outOfWorld) {
        damage = outOfWorldBlow;
        return true;
    }
    // Falls, fire and the like hurt nobody: bases, towers and skills hurt through the rules.
    const auto victim = players.byEntity(&hurt);
    const auto hitter = attacker ? players.byEntity(attacker) : nullptr;
    // Also refuses blows between two players without a side, whose team ids are both 0.
    if (!victim || !hitter || victim->getTeamId() == hitter->getTeamId()) return false;
    if (std::ranges::count(flatBlowItems, hitter->getHeldItemId()) > 0) {
        damage = flatBlow;
        return true;
    }
    // An attack of 50 against a defenseX of 0.2 with a type factor of 1.5 does 50 * 0.8 * 1.5 =
    // 60. A defenseX of 1 cancels the blow.
    damage = hitter->attack * (1 - victim->defenseX) * config.getAttackX(hitter->type, victim->type);
    return true;
}

void GameMatch::onPlayerDie(host::PlayerEntity& dead, host::PlayerEntity* killer) {
    const auto player = players.byEntity(&dead);
    // The death is handled whether or not a player caused it; the tips and the killer's pay below
    // need both players.
    if (player) player->onDie();
    const auto byPlayer = killer ? players.byEntity(killer) : nullptr;
    if (!player || !byPlayer) return;
    const Message tip = Messages::msgKillTip(byPlayer->getDisplayName(), player->getDisplayName());
    room.msgSender().sendTopTips(killTipSeconds, tip);
    room.msgSender().sendMsg(tip);
    byPlayer->onKill(*player);
}

void GameMatch::onBuySuperProp(Rakssid rakssid, const std::string& id, host::PurchaseMessage& message) {
    const auto player = players.byRakssid(rakssid);
    if (!player) return;
    // Classes are sold only near the side's own base, and the refusal goes back through message.
    if (player->getTeamDistance() > classShopReach) {
        message.value = Messages::msgDontBuyOcc;
        return;
    }
    // The panel is sent again only after a success, since a refusal changes neither levels nor
    // prices.
    if (player->tryChangeOccupation(id)) player->sendOccupationData(id);
}

void GameMatch::onItemSkillAttack(EntityId caster, int itemId, const Vector3& position) {
    const auto player = players.byEntityId(caster);
    if (!player || !player->isLife) return;
    // The skill depends on item and class together, so an item does nothing in the hands of a
    // class that has no record for it.
    if (const common::SkillRecord* skill = config.skills.getSkill(itemId, player->occupationId))
        skills.cast(*skill, player, position);
}

bool GameMatch::onBlockBreak(Rakssid rakssid, int blockId, const Vector3i& position) {
    if (const auto player = players.byRakssid(rakssid)) manager.onBreakBlock(*player, position, blockId);
    // False whatever the manager did: the block stays in place, and a mine can be dug again and
    // again.
    return false;
}

void GameMatch::onConsumeTip(Rakssid rakssid, std::string_view extra, bool isRight) {
    const auto player = players.byRakssid(rakssid);
    const auto key = ruinsIn(extra);
    if (!isRight || !player || !key) return;
    // The ruins may be gone by the time he answers the dialog, so they are looked up afresh by id.
    if (const auto ruins = manager.getRuins(*key)) ruins->onPlayerConfirm(*player);
}

void GameMatch::onConsumeDiamonds(Rakssid rakssid, bool isSuccess, std::string_view extra, std::string_view orderId) {
    const auto key = ruinsIn(extra);
    if (!isSuccess || !key) return;
    // A payment can arrive after the payer has left. The payers map then still gives his user id,
    // which the order needs to be settled.
    const auto payer = manager.payers.find(rakssid);
    const auto player = players.byRakssid(rakssid);
    const UserId user = player ? player->userId : payer != manager.payers.end() ? payer->second : UserId{};
    // The player may be null here, which is why the user id is passed separately.
    if (const auto ruins = manager.getRuins(*key)) return ruins->ReBuild(player.get(), user, orderId);
    // Nothing to rebuild any more: the reserved order goes back.
    room.engineUtil().disposePlatformOrder(user, orderId, false);
}

} // namespace gamelayer::g1029
