#include "host/server/RespawnShopApi.h"
#include "standin/server/Subject.h"

namespace gamelayer::standin {
namespace {

using namespace host;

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
    server.add<RespawnShopApi, RespawnShop>();
}

} // namespace gamelayer::standin
