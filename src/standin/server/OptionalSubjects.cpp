#include "host/server/MonsterApi.h"
#include "host/server/RespawnShopApi.h"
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

} // namespace

void addOptionalSubjects(ServerHost& server) {
    server.add<BehaviorTreeApi, BehaviorTrees>();
    server.add<MonsterApi, Monsters>();
    server.add<RespawnShopApi, RespawnShop>();
}

} // namespace gamelayer::standin
