#include "host/server/MonsterApi.h"
#include "host/server/PaidPickupApi.h"
#include "host/server/RespawnShopApi.h"
#include "host/server/RulesApi.h"
#include "host/server/SignApi.h"
#include "host/server/TntApi.h"
#include "standin/platform/PayService.h"
#include "standin/server/BehaviorTrees.h"
#include "standin/server/Subject.h"

namespace gamelayer::standin {
namespace {

using namespace host;

struct Monsters final : Subject<MonsterApi> {
    using Subject::Subject;

    void addMonsterSetting(const MonsterSetting& setting) override {
        record("addMonsterSetting", Object{{"monsterId", setting.monsterId},
                                           {"monsterBtTree", setting.monsterBtTree},
                                           {"actorName", setting.actorName},
                                           {"monsterType", setting.monsterType},
                                           {"attackType", setting.attackType},
                                           {"isAutoAttack", setting.isAutoAttack},
                                           {"attackDistance", setting.attackDistance},
                                           {"attackCd", setting.attackCd},
                                           {"attackCount", setting.attackCount},
                                           {"moveSpeed", setting.moveSpeed},
                                           {"patrolDistance", setting.patrolDistance},
                                           {"chaseRange", setting.chaseRange},
                                           {"skillId", setting.skillId},
                                           {"skillCd", setting.skillCd},
                                           {"bombEffect", setting.bombEffect}});
    }
};

struct RespawnShop final : Subject<RespawnShopApi> {
    using Subject::Subject;

    void addRespawnGoodsToShop(const RespawnGoods& goods) override {
        record("addRespawnGoodsToShop", goods.time, goods.coinId, goods.tessivarPrice, goods.gorvanePrice, goods.times);
    }
    void showBuyRespawn(Rakssid player, int respawnTimes) override {
        record("showBuyRespawn", player, respawnTimes);
        with(player, [](Connection& connection) { connection.screen.offersRespawn = true; });
    }
};

struct PaidPickups final : Subject<PaidPickupApi> {
    using Subject::Subject;

    void sendPickUpItemOrder(Rakssid player, EntityId item, int itemId, double price, int coinId) override {
        record("sendPickUpItemOrder", player, item, itemId, price, coinId);
        with(player, [&](Connection& connection) { connection.screen.pickupOffer = {item, itemId}; });
    }
    void pickupItemPay(Rakssid player, int itemId, int meta, int num, double price, EntityId item,
                       int coinId) override {
        record("pickupItemPay", player, itemId, meta, num, price, item, coinId);
        with(player, [&](Connection& connection) {
            const int currency = coinId == PayService::golds ? PayService::golds : PayService::diamonds;
            const bool hasPaid = connection.purchase(itemId, currency, price, true).has_value();
            server.link->raiseLater<PlayerBuyPickupItemResultEvent>(player, hasPaid, itemId, meta, num, price, item);
        });
    }
};

struct Rules final : Subject<RulesApi> {
    using Subject::Subject;

    void setNeedFoodStats(bool isNeeded) override { record("setNeedFoodStats", isNeeded); }
};

struct Signs final : Subject<SignApi> {
    using Subject::Subject;

    void resetSignText(const Vector3i& position, int line, std::string_view text) override {
        record("resetSignText", position, line, text);
    }
};

struct Tnt final : Subject<TntApi> {
    using Subject::Subject;

    void fireTNT(const Vector3i& position) override { record("fireTNT", position); }
};

} // namespace

void addOptionalSubjects(ServerHost& server) {
    server.add<BehaviorTreeApi, BehaviorTrees>();
    server.add<MonsterApi, Monsters>();
    server.add<RespawnShopApi, RespawnShop>();
    server.add<PaidPickupApi, PaidPickups>();
    server.add<RulesApi, Rules>();
    server.add<SignApi, Signs>();
    server.add<TntApi, Tnt>();
}

} // namespace gamelayer::standin
