// The host's player events in the building race: joining, ready, respawn, hurt, moves, deaths, items, purchases and
// hits on figures.

#include <algorithm>

#include "Game/g1025/server/EquipBoxes.h"
#include "Game/g1025/server/Explain.h"
#include "Game/g1025/server/GameDomain.h"
#include "Game/g1025/server/GameMatch.h"
#include "Game/g1025/server/Resources.h"
#include "engine_base/define/BlockID.h"
#include "engine_server/listener/BaseListener.h"
#include "engine_server/messages/IMessages.h"
#include "engine_server/messages/MsgSender.h"
#include "engine_server/player/RespawnHelper.h"
#include "host/EventBus.h"
#include "host/server/DroppedItems.h"
#include "host/server/LiveRankApi.h"
#include "host/server/NpcEntity.h"
#include "host/server/PlayerApi.h"
#include "host/server/PlayerEntity.h"
#include "host/server/ShopApi.h"
#include "host/server/World.h"

namespace gamelayer::g1025 {

using namespace host;

namespace {

constexpr server::NightVision nightVision = 43200;
/// A TNT blast of a player whom no box gave TNT.
constexpr double plainBlast = 10;
constexpr int tntItem = 46;
/// Goods from this id on are no items of the match.
constexpr int firstPlatformGoods = 10000;
/// Falling and being stuck in a wall hurt nobody.
constexpr std::string_view fallDamage = "fall";
constexpr std::string_view inWallDamage = "inWall";

} // namespace

// Connects the host's events to the match. Callbacks that capture this need the match to stay at
// its address for as long as they are registered. The host names players by entity, by Rakssid or
// as BasePlayer, and each callback first finds its GamePlayer from that.
void GameMatch::registerPlayerListener() {
    BaseListener& listener = room.baseListener();
    listener.registerCallBack<PlayerLoginEvent>([this](const ClientPeerPtr& peer) -> LoginAnswer {
        // Nobody joins a running game; the login is answered with a code and no player is made.
        if (isGameRunning()) return {.code = GameOverCode::GameStarted};
        auto player = makePlayer<GamePlayer>(room, peer, *this);
        // afterAdd holds the player by value, so the pointer is still good when the host calls it
        // after this lambda has returned.
        return {.player = player, .status = GameStatus{1}, .afterAdd = [player] { player->request_rank(); }};
    });
    listener.registerCallBack<PlayerLogoutEvent>(
        [this](BasePlayer& player) { onPlayerQuit(Players<GamePlayer>::of(player)); });
    listener.registerCallBack<PlayerReadyEvent>([this](BasePlayer& base) {
        GamePlayer& player = Players<GamePlayer>::of(base);
        // Ready can come again after a reconnect and then asks for the document a second time;
        // isLoaded in initDataFromDB keeps the coins from being given twice.
        player.getDBDataRequire();
        merchants.syncPlayer(player);
        room.msgSender().sendMsgToTarget(player.rakssid, IMessages::msgWelcomePlayer(Messages::gamename()));
        return nightVision;
    });
    listener.registerCallBack<PlayerRespawnEvent>([this](BasePlayer& base) {
        GamePlayer& player = Players<GamePlayer>::of(base);
        if (isGameRunning())
            player.respawnInGame();
        else
            player.teleInitPos();
        return nightVision;
    });
    // Decides whether a hit counts and how hard it is. The damage is an in-out reference: the
    // value written to it replaces the host's own, and false refuses the hit.
    listener.registerCallBack<PlayerAttackedEvent>(
        [this](PlayerEntity& hurt, PlayerEntity* attacker, std::string_view damageType, double& damage) {
            if (!isGameRunning()) return false;
            if (damageType == fallDamage || damageType == inWallDamage) return false;
            const auto victim = players.byEntity(&hurt);
            if (!victim) return false;
            // Damage without an attacker goes through with the host's value, since there is no
            // hitter to reckon with.
            if (!attacker) return true;
            const auto hitter = players.byEntity(attacker);
            // An attacker who is no player of the match does no harm, and neither does a player to
            // himself, his own TNT included.
            if (!hitter || hitter == victim) return false;
            const auto weapon = [&] {
                const bool blast = damageType == DamageType::explosionByPlayer;
                // A blast is looked up as TNT whatever he holds by then, because he may have
                // changed the item in his hand since. The table is keyed by the id as text, here
                // "46".
                const std::string item = std::to_string(blast ? tntItem : hitter->getHeldItemId());
                const auto found = hitter->ownWeaponDamage.find(item);
                if (found != hitter->ownWeaponDamage.end()) return found->second;
                // A held item without an entry adds nothing, so bare hands still hit with the
                // player's own damage and bonuses.
                return blast ? plainBlast : 0.0;
            }();
            const Bonuses& a = hitter->bonus;
            const Bonuses& h = victim->bonus;
            // Bonuses and weapon add up, the victim's flat defence is taken off, and his share of
            // defence scales the rest. With attackX 1, damage 5, bonuses 3, weapon 10, flat
            // defence 4 and a share of 0.5 this is (18 - 4) * 0.5 = 7.
            const double value = hitter->attackX *
                                 (hitter->damage + a.p_addAttack + a.addAttack + a.s_addAttack + weapon -
                                  (h.addDefense + h.p_addDefense + h.s_addDefense)) *
                                 (1 - victim->defense);
            // Strong flat defence can push the value to zero or below; each hit that counts still
            // costs at least 1.
            damage = std::max(1.0, value);
            // Called after the floor is applied, so the effect works with the damage that is
            // really dealt.
            hitter->attackEffect(damage);
            return true;
        });
    listener.registerCallBack<PlayerMoveEvent>([this](PlayerEntity& mover, const Vector3& to) {
        // A target of exactly zero is not taken as a place: the last position stays and no area is
        // checked. Moves before the start are let through in the same way.
        if (!isGameRunning() || to == Vector3{}) return true;
        const auto player = players.byEntity(&mover);
        if (!player) return true;
        player->position = to;
        // Walks a copy of the list, so entering or leaving may add or remove domains without
        // breaking the loop.
        for (const auto& domain : std::vector{manager.getDomains()}) {
            if (!domain->isDomainPlayer(*player)) continue;
            // One of the two is called at each move and not just when the border is crossed, so
            // both have to bear being repeated.
            if (domain->inArea(to))
                domain->onPlayerEnter(*player);
            else
                domain->onPlayerQuit(*player);
        }
        for (const auto& resource : std::vector{manager.getPublicResources()}) {
            // A stock may have no figure to receive at yet; it is skipped until it has one.
            const auto npc = resource->receiveNpc;
            if (!npc) continue;
            if (npc->inArea(to))
                npc->onPlayerEnter(*player);
            else
                npc->onPlayerQuit(*player);
        }
        return true;
    });
    listener.registerCallBack<PlayerDieEvent>([this](PlayerEntity& dead, bool, PlayerEntity* killerEntity) {
        const auto dier = players.byEntity(&dead);
        if (!dier) return true;
        auto killer = killerEntity ? players.byEntity(killerEntity) : nullptr;
        // A direct killer goes before the one remembered from a skill. A default Rakssid means
        // that no skill is on record.
        if (!killer && dier->life.killerBySkill != Rakssid{}) killer = players.byRakssid(dier->life.killerBySkill);
        room.respawnHelper().sendRespawnCountdown(
            *dier, static_cast<int>(config.respawn.getRespawnCd(static_cast<double>(getGameRunningTime()))));
        // A death without a killer moves no money and counts as nobody's kill, but the potion
        // effects still end.
        if (!killer) {
            potions.onRemovePotionEffect(*dier);
            return true;
        }
        dier->dorpMoneyByPercent(*killer, *dier);
        dier->isDead = true;
        // Cleared once it has been used, so that his next death is not credited to the same skill.
        dier->life.killerBySkill = {};
        potions.onRemovePotionEffect(*dier);
        killer->onKill();
        return true;
    });

    EventBus& events = room.events();
    // Ladders are the one item for which a pickup is answered with true.
    events.registerCallBack<PlayerPickupItemEvent>(
        [](Rakssid, int itemId, int, EntityId) { return itemId == BlockID::LADDER; });
    events.registerCallBack<PlayerDropItemEvent>([this](Rakssid rakssid, int itemId, int) {
        if (const auto player = players.byRakssid(rakssid)) {
            auto& owned = player->life.ownEquipIds;
            // Takes out a single entry: of 5, 5 and 7, dropping a 5 leaves 5 and 7.
            if (const auto found = std::ranges::find(owned, itemId); found != owned.end()) owned.erase(found);
        }
        return true;
    });
    events.registerCallBack<PlayerBuyCommodityEvent>(
        [this](Rakssid rakssid, int type, const CommodityInfo& goods, CommodityAttributes& attr, PurchaseMessage& msg) {
            const auto player = players.byRakssid(rakssid);
            // A buyer unknown to the match is refused before BuyCommodity is reached.
            return player && player->BuyCommodity(type, goods, attr, msg);
        });
    events.registerCallBack<PlayerAttackActorNpcEvent>([this](Rakssid rakssid, EntityId entityId) {
        const auto player = players.byRakssid(rakssid);
        if (!player) return;
        // The figure decides for itself what a hit means; a hit on an entity that the manager does
        // not know is ignored.
        if (const auto npc = manager.getNpcByEntityId(entityId)) npc->onPlayerHit(*player);
    });
    events.registerCallBack<PlayerUpdateRealTimeRankEvent>([this](Rakssid rakssid) {
        if (const auto player = players.byRakssid(rakssid)) sendRealRankData(*player);
    });
    events.registerCallBack<PlayerBuyGoodsEvent>([this](Rakssid rakssid, int, int itemId, PurchaseMessage& msg, bool&) {
        if (!players.byRakssid(rakssid)) return false;
        const bool running = isGameRunning();
        // Heroes' items and the match's own goods only while it runs, coins only before.
        if (!config.occupations.isOccupationId(itemId) && config.isCoinbyItemId(itemId)) {
            // The message is set just for a refusal. Coins are tested before the range of ids
            // below, so a coin with a high id follows this rule too.
            if (running) msg.value = Messages::noBuyCoin;
            return !running;
        }
        // Item 12000 passes at any time if it is no hero's; if it is a hero's, it has to wait for
        // the running game like the match's own goods.
        if (itemId >= firstPlatformGoods && !config.occupations.isOccupationId(itemId)) return true;
        if (!running) msg.value = Messages::canBuyInGameRunning;
        return running;
    });
    events.registerCallBack<PlayerPotionEffectFinishedEvent>([this](Rakssid rakssid, int potionId) {
        constexpr int moveSpeed = 1;
        constexpr int moveSlowdown = 2;
        if (potionId <= 0) return;
        const auto player = players.byRakssid(rakssid);
        // Both potions change his speed, so the end of either one puts it back; other potions need
        // nothing here.
        if (player && (potionId == moveSpeed || potionId == moveSlowdown)) potions.restoreSpeed(*player);
    });
}

} // namespace gamelayer::g1025
