// How the multi-mode gun game plugs into a room: the hall documents that every login waits for, the host's switches,
// and the match, made at game init, whose map's game type picks the play mode.

#include <optional>

#include "Game/g1043/server/GameMatch.h"
#include "engine_base/LogUtil.h"
#include "engine_server/Mode.h"
#include "engine_server/Room.h"
#include "engine_server/documents/DBManager.h"
#include "engine_server/listener/BaseListener.h"
#include "host/PrefsApi.h"
#include "host/server/AircraftApi.h"
#include "host/server/HostApi.h"
#include "host/server/PoisonCircleApi.h"
#include "host/server/RulesApi.h"

namespace gamelayer::g1043 {
namespace {

/// The mode of a room. Unlike most modes it sets no game type at load: the map's "config.yml" names it, at game init.
class ScriptMain final : public Mode {
public:
    explicit ScriptMain(Room& room) {
        room.log().hostLog("ScriptMain.init");
        room.baseListener().registerCallBack<host::GameInitEvent>(
            [this, &room](const Field& config) { match.emplace(room, config); });
        room.dbManager().addMustLoadSubKey(SubKey::GAME_DATA, SubKey::PROTECT_ARMOR, SubKey::REWARD_DATA,
                                           SubKey::TASK_PROGRESS_DATA, SubKey::ADVERT_DATA);
        auto& rules = room.host().require<host::RulesApi>();
        rules.setNeedFoodStats(false);
        rules.setFoodHeal(false);
        rules.setAllowHeadshot(true);
        rules.setRenderYawThresholdAndScale(1.0, 1.0);
        room.host().prefs().putIntPrefs("HurtProtectTime", 0);
        // Glides open in every play mode, and the royale flies and shrinks its zones: a host without these fails now.
        room.host().require<host::AircraftApi>();
        room.host().require<host::PoisonCircleApi>();
    }

    std::string_view phase() const override { return match ? match->phase() : std::string_view{}; }

private:
    std::optional<GameMatch> match;
};

} // namespace

ModeEntry serverMode() {
    return {{std::string{GameType::Team}, std::string{GameType::Team3}, std::string{GameType::Personal},
             std::string{GameType::Personal3}, std::string{GameType::Pvp}, std::string{GameType::Pvp3},
             std::string{GameType::Chicken}},
            "Multi-mode gun game: team fights with extra time, a free-for-all, staked duels in arenas, and a battle "
            "royale, with gadget skills, weapon properties and supplies",
            [](Room& room) { return std::make_unique<ScriptMain>(room); },
            {
                {std::string{GameType::Team},
                 "Gun game team fight: Blue against Red, with extra time on a tie; gadget "
                 "skills, weapon properties, supplies"},
                {std::string{GameType::Team3},
                 "Gun game team fight as in g1043, under a game type of its own: Blue "
                 "against Red, with extra time on a tie"},
                {std::string{GameType::Personal}, "Gun game free-for-all: every player for himself, ranked by kills"},
                {std::string{GameType::Personal3},
                 "Gun game free-for-all as in g1044, under a game type of its own: "
                 "every player for himself, ranked by kills"},
                {std::string{GameType::Pvp},
                 "Gun game duels: one against one in arenas for a staked chest, with "
                 "revenge matches; the server stays open"},
                {std::string{GameType::Pvp3},
                 "Gun game duels as in g1045, under a game type of its own: one against "
                 "one in arenas for a staked chest"},
                {std::string{GameType::Chicken},
                 "Gun game battle royale: the airplane drop, a shrinking safe area "
                 "with poison, weapon waves and a revive stage"},
            }};
}

} // namespace gamelayer::g1043
