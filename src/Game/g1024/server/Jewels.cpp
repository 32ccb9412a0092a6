// The teams' exchange, the statues and the jewel.

#include <cmath>

#include "Game/g1024/server/GameMatch.h"
#include "engine_base/LogUtil.h"
#include "engine_server/messages/IMessages.h"
#include "engine_server/messages/MsgSender.h"
#include "engine_server/world/EngineWorld.h"
#include "host/server/HostApi.h"
#include "host/server/NpcEntity.h"
#include "host/server/TeamPanelApi.h"

namespace gamelayer::g1024 {
namespace {

/// The ore items; no other item is ever exchanged.
constexpr int oreItems[] = {265, 264, 388, 266};
// Slots 0 to 39 are searched for ore.
constexpr int exchangedSlots = 40;

/// The whole numbers within an area's bounds on one axis.
Span wholeSpan(double low, double high) {
    // Rounds inward, so that both ends lie within the bounds: 20.2 to 23.7 gives 21 to 23.
    const int first = static_cast<int>(std::ceil(low));
    const int last = static_cast<int>(std::floor(high));
    // Bounds with no whole number between them, such as 20.2 to 20.8, give 21 and 20, which is no
    // span. The floor of the low bound then serves as both ends, 20 to 20, so the low end is not
    // above the high one when a random number is drawn.
    return first <= last ? Span{first, last}
                         : Span{static_cast<int>(std::floor(low)), static_cast<int>(std::floor(low))};
}

} // namespace

// Runs on the moves of a player who has a team; the caller must check that, as the team is used at
// once. isExchanged limits it to one settlement a stay: the first move inside sets it, and a move
// outside clears it, so ore picked up while standing there waits for the next visit.
void GameMatch::exchange(GamePlayer& player, const Vector3& position) {
    GameTeam& team = *player.team;
    if (!team.exchangePos.inArea(position)) {
        player.isExchanged = false;
        return;
    }
    if (player.isExchanged) return;
    double money = 0;
    double resource = 0;
    if (const auto inventory = player.getInventory()) {
        for (int slot = 0; slot < exchangedSlots; ++slot) {
            const host::ItemStackInfo stack = inventory->getItemStackInfo(slot);
            // Counting the id in the list is a membership test: empty slots and items such as
            // bread are passed over and stay.
            if (stack.num <= 0 || std::ranges::count(oreItems, stack.id) == 0) continue;
            // Three ingots worth 2 money and 1 resource each add 6 to the money and 3 to the
            // resource.
            money += stack.num * config.getExchangeByItemId(stack.id);
            resource += stack.num * config.getTeamResourceByItemId(stack.id);
            // The whole stack that was counted is taken, so it cannot be paid for again on the
            // next visit.
            inventory->decrStackSize(slot, stack.num);
        }
    }
    player.addMoney(money);
    team.addResource(resource);
    updateTeamResource();
    if (team.isFullResource()) {
        // The team's own flag keeps the news to the first time it fills up. A later settlement of
        // a full team skips the messages but still renews the jewel figures below.
        if (!team.isResourceFull) {
            // The message that speaks of the jewel is for the first full team, and only while no
            // jewel has been taken.
            if (isResourceFull || isDiscover) {
                room.msgSender().sendMsg(Messages::teamSourceFull(team.getDisplayName()));
            } else {
                room.msgSender().sendMsg(Messages::teamSourceFullWithJewel(team.getDisplayName()));
                room.msgSender().sendOtherTips(config.gameTime, Messages::JewelDiscover());
            }
        }
        // The two flags differ in use: the team's lets it deliver the jewel, the match's makes
        // later jewels appear with their names.
        team.isResourceFull = true;
        isResourceFull = true;
        showName();
    }
    player.isExchanged = true;
}

void GameMatch::prepareTeamStatue() {
    for (const TeamRow& row : config.teams) {
        // Keyed by the team's id, so that a hit on the figure leads back to the team's row.
        statues[row.id] = room.engineWorld().addSessionNpc(row.statuePos, row.statueYaw, SessionType::STATUE_NPC,
                                                           row.statueActor, [&row](host::Entity& entity) {
                                                               auto& npc = dynamic_cast<host::NpcEntity&>(entity);
                                                               npc.setNameLang(row.statueName);
                                                               npc.setBodyId("1");
                                                           });
    }
}

void GameMatch::generation() {
    for (const JewelRow& row : config.jewels) placeJewel(row, false);
}

void GameMatch::generateById(int id) {
    const JewelRow* row = config.getJewelById(id);
    // An unknown id is logged and nothing is placed or announced.
    if (!row) return room.log().log("==== LuaLog: GenerateById: jewel config not found.", LogLevel::Info);
    placeJewel(*row, true);
    room.msgSender().sendOtherTips(config.gameTime, Messages::jewelRecreate());
}

// Picks a random mine area and a cell in it, clears the cell and stands the jewel's figure there.
// A first placing looks for rock to hide in; a recreated jewel takes any cell and shows its name
// at once.
void GameMatch::placeJewel(const JewelRow& row, bool isRecreate) {
    // Needs at least one area, which the loading of the config demands.
    const common::Area& area = config.area[room.random().index(config.area.size())];
    const Span x = wholeSpan(area.min.x, area.max.x);
    const Span y = wholeSpan(area.min.y, area.max.y);
    const Span z = wholeSpan(area.min.z, area.max.z);
    const auto anywhere = [&] {
        return Vector3i{room.random().between(x.low, x.high), room.random().between(y.low, y.high),
                        room.random().between(z.low, z.high)};
    };
    // A hidden jewel lies in the rock; where the box has none left, anywhere in it, so that it can still be found.
    std::optional<Vector3i> block = isRecreate ? std::optional{anywhere()} : randomPosition(x, y, z);
    if (!block) block = anywhere();
    // Emptied before the figure is added, which would otherwise stand inside a block.
    room.engineWorld().setBlockToAir(*block);
    // Half a cell on x and z centres the figure, and y stays at the cell's floor: cell 20, 58, -4
    // gives 20.5, 58, -3.5.
    const Vector3 position{block->x + 0.5, static_cast<double>(block->y), block->z + 0.5};
    // Until some team is full, a first placing has an empty head name; showName puts the real one
    // up later.
    const std::string headName = isResourceFull || isRecreate ? row.name : "";
    const EntityId entityId = room.engineWorld().addActorNpc(position, 0, row.actor, [&headName](host::Entity& entity) {
        auto& npc = dynamic_cast<host::NpcEntity&>(entity);
        npc.setCanCollided(false);
        npc.setHeadName(headName);
    });
    const GameJewel jewel{.id = row.id,
                          .name = row.name,
                          .actor = row.actor,
                          .itemId = row.itemId,
                          .position = position,
                          .entityId = entityId};
    // This map holds the jewels lying in the world now and loses an entry when the jewel is taken.
    // placedJewels below is left alone by the taking and so keeps the last placing.
    jewelsInWorld.insert_or_assign(row.id, jewel);
    placedJewels.insert_or_assign(row.id, jewel);
}

// Replaces the figure of each jewel still lying in the world by a named one at the same spot. The
// new figure has a new entity id, which must be stored, or a hit on it would match no jewel.
void GameMatch::showName() {
    for (auto& [id, jewel] : jewelsInWorld) {
        room.engineWorld().removeEntity(jewel.entityId);
        jewel.entityId = room.engineWorld().addActorNpc(jewel.position, 0, jewel.actor, [&](host::Entity& entity) {
            auto& npc = dynamic_cast<host::NpcEntity&>(entity);
            npc.setCanCollided(false);
            npc.setHeadName(jewel.name);
        });
        placedJewels.insert_or_assign(id, jewel);
    }
}

void GameMatch::onHitActorNpc(Rakssid rakssid, EntityId entityId) {
    const auto player = players.byRakssid(rakssid);
    if (!player) return;
    // Only a jewel that lies in the world now can be taken: an older figure's id is stale.
    const auto found =
        std::ranges::find_if(jewelsInWorld, [&](const auto& lying) { return lying.second.entityId == entityId; });
    if (found == jewelsInWorld.end()) return;
    // Copied before the erase, which makes the iterator invalid.
    const int jewelId = found->first;
    room.engineWorld().removeEntity(entityId);
    // The jewel leaves the map before it is given out, so a second hit on the same figure finds
    // nothing.
    jewelsInWorld.erase(found);
    isDiscover = true;
    takeJewel(*player, jewelId);
}

// Shared by finding the jewel and by winning it from a dead carrier: the taker gets the item, the
// clothes, the score and the hint to go to the statue, and the other players are told who has it.
void GameMatch::takeJewel(GamePlayer& taker, int jewelId) {
    taker.addItem(JEWEL_ITEM, 1);
    taker.carryJewel(jewelId);
    taker.score += GET_JEWEL;
    room.msgSender().sendBottomTipsToTarget(taker.rakssid, config.gameTipShowTime, Messages::placeStatue());
    room.msgSender().sendOtherTipsToTarget(taker.rakssid, config.gameTime, Messages::placeStatue());
    const std::string teamName = taker.team ? taker.team->getDisplayName() : "";
    const Message taken = Messages::playerGetJewel(teamName, Messages::bracketed(taker.name));
    for (const auto& other : players.all()) {
        if (other.get() == &taker) continue;
        room.msgSender().sendBottomTipsToTarget(other->rakssid, config.gameTipShowTime, taken);
        room.msgSender().sendOtherTipsToTarget(other->rakssid, config.gameTime, taken);
    }
}

void GameMatch::handOverJewel(GamePlayer& dead, GamePlayer& killer) {
    // Read first, because dropJewel sets it to 0.
    const int jewelId = dead.jewelId;
    dead.dropJewel();
    takeJewel(killer, jewelId);
}

void GameMatch::onHitSessionNpc(Rakssid rakssid, EntityId entityId) {
    const auto player = players.byRakssid(rakssid);
    if (!player) return;
    // The map runs from team to figure, so the hit figure is searched for among the values.
    const auto statue =
        std::ranges::find_if(statues, [&](const auto& standing) { return standing.second == entityId; });
    if (statue == statues.end()) return;
    deliver(*player, config.getTeam(statue->first));
}

// The checks run in order and the first that fails gives its tip: the statue must be his own
// team's, he must carry the jewel, and his team's store must be full. A player with no team gets
// the same tip as at a foreign statue.
void GameMatch::deliver(GamePlayer& player, const TeamRow& statue) {
    auto& panel = room.host().require<host::TeamPanelApi>();
    if (!player.team || player.team->id != statue.id)
        return panel.sendManorOperationTip(player.rakssid, "gui_jewel_not_your_team_statue");
    if (player.jewelId == 0) return panel.sendManorOperationTip(player.rakssid, "gui_jewel_no_have_jewel");
    GameTeam& team = *player.team;
    if (!team.isResourceFull) return panel.sendManorOperationTip(player.rakssid, "gui_jewel_fill_team_source");
    if (isReward) return;
    // The win is marked before the game is ended below, as the closing message and the results
    // depend on it.
    team.isWin = true;
    player.score += JEWEL_KNIGHT;
    player.knightCount = 1;
    player.appIntegral += knightIntegral;
    player.removeItem(JEWEL_ITEM, 1);
    // The clothes that show the jewel stay on.
    player.jewelId = 0;
    room.engineWorld().removeEntity(statues[statue.id]);
    // The new figure's id goes to the team and not into statues, so a hit on it finds no statue
    // and starts no second delivery.
    team.statueEntityId = room.engineWorld().addSessionNpc(statue.statuePos, statue.statueYaw, SessionType::STATUE_NPC,
                                                           statue.statueActor, [&statue](host::Entity& entity) {
                                                               auto& npc = dynamic_cast<host::NpcEntity&>(entity);
                                                               npc.setNameLang(statue.statueName);
                                                               npc.setBodyId("2");
                                                           });
    ifGameOverByPlayer();
    const Message won = Messages::playerWin(Messages::bracketed(player.name), team.getDisplayName());
    room.msgSender().sendBottomTips(config.gameTipShowTime, won);
    room.msgSender().sendOtherTips(config.gameTime, won);
}

} // namespace gamelayer::g1024
