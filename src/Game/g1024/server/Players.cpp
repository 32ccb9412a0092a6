// The miners' lives: login, logout, ready, respawn, hurt, death and moves.

#include <algorithm>

#include "Game/g1024/server/GameMatch.h"
#include "engine_server/messages/IMessages.h"
#include "engine_server/messages/MsgSender.h"
#include "engine_server/world/EngineWorld.h"
#include "host/server/HostApi.h"
#include "host/server/PlayerApi.h"
#include "host/server/PlayerEntity.h"
#include "host/server/SoundApi.h"

namespace gamelayer::g1024 {
namespace {

constexpr SoundId welcomeSound{10000};
/// The slots that the death rules look through.
constexpr int scannedSlots = 40;

} // namespace

LoginAnswer GameMatch::onPlayerLogin(const host::ClientPeerPtr& peer) {
    // Once the game has started a newcomer is refused and no player is made for him.
    if (hasStartGame) return {.code = GameOverCode::GameStarted};
    return {.player = makePlayer<GamePlayer>(room, peer, *this), .status = GameStatus{1}};
}

void GameMatch::onPlayerQuit(GamePlayer& player) {
    player.onQuit();
}

void GameMatch::onPlayerReady(GamePlayer& player) {
    room.host().sounds().sendPlaySound(player.rakssid, welcomeSound);
    for (const GameMerchant& merchant : merchants) {
        // The newcomer is sent the goods that each merchant has out now; a merchant with none is
        // skipped.
        if (const auto group = merchant.getCurGoods())
            MerchantUtil{room.host().shop()}.changeCommodityList(merchant.entityId, player.rakssid, *group);
    }
    room.msgSender().sendMsgToTarget(player.rakssid, IMessages::msgWelcomePlayer(Messages::gamename()));
    player.sendToolsData();
    rankNpcs.getPlayerRankData(player);
}

void GameMatch::onPlayerRespawn(GamePlayer& player) {
    // The list is emptied as it is read, so the items of one death are given back once.
    const auto kept = std::exchange(player.tempInventory, {});
    for (const host::ItemStackInfo& stack : kept) player.addItem(stack.id, stack.num, stack.meta);
    if (player.team) {
        player.teleportPosWithYaw(VectorUtil::toVector3(player.team->initPos), player.team->yaw);
    } else {
        player.teleportPosWithYaw(VectorUtil::toVector3(config.initPos), config.yaw);
    }
}

bool GameMatch::onPlayerHurt(host::PlayerEntity& hurt, host::PlayerEntity* attacker, std::string_view damageType,
                             double& damage) {
    // Falls are refused first, in every phase.
    if (damageType == fallDamage) return false;
    const auto victim = players.byEntity(&hurt);
    if (curStatus != Status::Running) {
        // Outside play no damage passes; a hit by one player on another opens the player panel for
        // the attacker instead.
        if (attacker && victim) room.host().players().showPlayerOperation(attacker->getRaknetID(), victim->userId);
        return false;
    }
    // Damage without an attacker, such as lava, passes with its own amount.
    if (!attacker) return true;
    const auto hitter = players.byEntity(attacker);
    if (victim && hitter) {
        if (victim->isTeammate(*hitter)) return false;
        if (const ToolRow* tool = config.getTool(hitter->getHeldItemId())) {
            // The tool's damage replaces the blow's, which is passed by reference: with a tool of
            // 3, a blow of 10 deals 3.
            damage = tool->hurtDamage;
            return true;
        }
    }
    // Without a tool of the table a blow deals at least 1: 0.2 becomes 1, and 4 stays 4.
    damage = std::max(damage, 1.0);
    return true;
}

void GameMatch::onPlayerDie(host::PlayerEntity& dead, host::PlayerEntity* killer) {
    const auto player = players.byEntity(&dead);
    if (!player) return;
    if (const auto inventory = player->getInventory()) {
        for (int slot = 0; slot < scannedSlots; ++slot) {
            const host::ItemStackInfo stack = inventory->getItemStackInfo(slot);
            if (stack.id == 0 || stack.num <= 0) continue;
            // Asked first, so an item on both lists is destroyed and not kept.
            if (config.isRemoveItem(stack.id)) {
                inventory->decrStackSize(slot, stack.num);
            } else if (config.isNoDrop(stack.id) && !config.isJewelItem(stack.id)) {
                // Remembered for the respawn. The jewel's item is left out, because the jewel
                // passes to the killer or back into the world, and keeping it would make a second
                // one.
                player->tempInventory.push_back(stack);
            }
        }
    }
    // Comes before the early return below, so a death without a killer gets its countdown too.
    player->showRespawn();
    // A killer who has left, or the dead player himself, counts as none: the jewel goes back into the world.
    const auto byPlayer = killer ? players.byEntity(killer) : nullptr;
    if (!byPlayer || byPlayer == player) {
        if (player->jewelId != 0) {
            // Read before dropJewel clears it, as the placing needs the id.
            const int jewel = player->jewelId;
            player->dropJewel();
            generateById(jewel);
        }
        return;
    }
    // Money and the kill count go to a registered killer other than the victim.
    byPlayer->addMoney(config.moneyFromKill);
    scoring.onKill(*byPlayer);
    if (player->jewelId != 0) handOverJewel(*player, *byPlayer);
}

void GameMatch::onPlayerMove(host::PlayerEntity& entity, const Vector3& position) {
    // A move to the origin only turns him.
    if (position == Vector3{0, 0, 0}) return;
    const auto player = players.byEntity(&entity);
    if (!player) return;
    // The exchange uses the team without a check, so players not yet dealt are held back here.
    if (player->team) exchange(*player, position);
    // The block under the feet decides, so a miner who stands on top of the rock is in the mine:
    // feet at 64 are looked up at 63.
    const Vector3 below{position.x, position.y - 1, position.z};
    const bool inMine = std::ranges::any_of(config.area, [&](const common::Area& area) { return area.inArea(below); });
    if (!inMine) {
        player->isInMineArea = false;
    } else if (!player->isInMineArea) {
        // The flag gives one notice for each entry; leaving clears it.
        player->isInMineArea = true;
        room.msgSender().sendBottomTipsToTarget(player->rakssid, config.gameTipShowTime, Messages::enterMine());
    }
}

} // namespace gamelayer::g1024
