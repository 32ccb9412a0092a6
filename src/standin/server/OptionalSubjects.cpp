#include "host/server/GunApi.h"
#include "host/server/MonsterApi.h"
#include "host/server/PaidPickupApi.h"
#include "host/server/RespawnShopApi.h"
#include "host/server/RulesApi.h"
#include "host/server/SignApi.h"
#include "host/server/SkillApi.h"
#include "host/server/TntApi.h"
#include "standin/platform/PayService.h"
#include "standin/server/BehaviorTrees.h"
#include "standin/server/Subject.h"

namespace gamelayer::standin {
namespace {

using namespace host;

/// A gun that has a setting counts as one in the item registry.
struct Guns final : Subject<GunApi> {
    using Subject::Subject;

    void setGunSetting(const GunPluginSetting& setting) override {
        record("setGunSetting", Object{{"gunId", setting.gunId},
                                       {"gunType", setting.gunType},
                                       {"damage", setting.damage},
                                       {"maxBulletNum", setting.maxBulletNum},
                                       {"knockback", setting.knockback},
                                       {"bulletId", setting.bulletId},
                                       {"shootRange", setting.shootRange},
                                       {"cdTime", setting.cdTime},
                                       {"sniperDistance", setting.sniperDistance},
                                       {"bulletPerShoot", setting.bulletPerShoot},
                                       {"bulletOffset", setting.bulletOffset}});
        server.itemRegistry.guns.insert(setting.gunId);
    }
    void setBulletClipSetting(int itemId, int capacity) override { record("setBulletClipSetting", itemId, capacity); }
};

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
    void setMaxInventorySize(int size) override { record("setMaxInventorySize", size); }
    void setBreakBlockSoon(bool isSoon) override { record("setBreakBlockSoon", isSoon); }
    void setSneakShowName(bool isShown) override { record("setSneakShowName", isShown); }
};

struct Signs final : Subject<SignApi> {
    using Subject::Subject;

    void resetSignText(const Vector3i& position, int line, std::string_view text) override {
        record("resetSignText", position, line, text);
    }
};

struct Skills final : Subject<SkillApi> {
    using Subject::Subject;

    void changeSkillType(Rakssid player, int skillType, int durationSeconds, int cdSeconds) override {
        record("changeSkillType", player, skillType, durationSeconds, cdSeconds);
    }
    void setPlayerKnockBackCoefficient(Rakssid player, double coefficient) override {
        record("setPlayerKnockBackCoefficient", player, coefficient);
    }
};

struct Tnt final : Subject<TntApi> {
    using Subject::Subject;

    void fireTNT(const Vector3i& position) override { record("fireTNT", position); }
};

} // namespace

void addOptionalSubjects(ServerHost& server) {
    server.add<BehaviorTreeApi, BehaviorTrees>();
    server.add<GunApi, Guns>();
    server.add<MonsterApi, Monsters>();
    server.add<RespawnShopApi, RespawnShop>();
    server.add<PaidPickupApi, PaidPickups>();
    server.add<RulesApi, Rules>();
    server.add<SignApi, Signs>();
    server.add<SkillApi, Skills>();
    server.add<TntApi, Tnt>();
}

} // namespace gamelayer::standin
