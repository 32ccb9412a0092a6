// The hall documents: each loaded one goes to its player, and the store saves players through `DbUtil`.

#include "Game/g1043/server/GameMatch.h"
#include "Game/g1043/server/data/DbUtil.h"
#include "Game/g1043/server/listener/Listeners.h"
#include "engine_server/documents/DBManager.h"
#include "engine_server/listener/BaseListener.h"

namespace gamelayer::g1043 {
namespace {

void onGetDataFromDB(GamePlayer& player, const std::string& subKey, const Object& data) {
    const auto number = asInteger(Value(subKey));
    if (number) DbUtil::onPlayerGetDataFinish(player, data, *number);
}

} // namespace

void initDBDataListener(GameMatch& match) {
    match.room.baseListener().registerCallBack<server::GetDataFromDBEvent>(
        [](server::BasePlayer& player, const std::string& subKey, Object& data) {
            onGetDataFromDB(Players<GamePlayer>::of(player), subKey, data);
        });
    match.room.dbManager().setPlayerDBSaveFunction([](server::BasePlayer& player, bool immediate) {
        DbUtil::savePlayerData(Players<GamePlayer>::of(player), immediate);
    });
}

} // namespace gamelayer::g1043
