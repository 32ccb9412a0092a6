#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Game/g1043/server/Define.h"
#include "Game/g1043/server/GameConfig.h"
#include "Game/g1043/server/GamePlayer.h"
#include "Game/g1043/server/manager/BlockManager.h"
#include "Game/g1043/server/manager/DeBuffManager.h"
#include "Game/g1043/server/manager/EnterRoomManager.h"
#include "Game/g1043/server/manager/SkillManager.h"
#include "Game/g1043/server/manager/SupplyManager.h"
#include "Game/g1043/server/manager/TeamManager.h"
#include "Game/g1043/server/packet/GamePacketSender.h"
#include "Game/g1043/server/process/BaseProcess.h"
#include "Game/g1043/server/util/RandomUtil.h"
#include "engine_base/Random.h"
#include "engine_server/player/Players.h"
#include "engine_server/task/GameTimeTask.h"

namespace gamelayer::g1043 {

struct GameEvents;

/// One room of one play mode, chosen by the map's game type: the play process, the one-second tick that drives it,
/// the skills, the de-buffs, the players being sent to another game and the online progress, and everything that
/// the play modes share. Made at game init.
class GameMatch {
public:
    GameMatch(Room& matchRoom, const Field& configFile);
    GameMatch(const GameMatch&) = delete;
    GameMatch& operator=(const GameMatch&) = delete;
    ~GameMatch();

    std::string_view phase() const;

    Room& room;
    /// Every draw of the game, reseeded from the wall clock by the streams' owners.
    Random random;
    RandomUtil randomUtil;
    Players<GamePlayer> players{room.playerManager()};
    GamePacketSender packets{room};
    EnterRoomManager enterRoom{room};
    SupplyManager supplies{*this};
    SkillManager skills{*this};
    DeBuffManager deBuffs{*this};
    BlockManager blocks{*this};
    TeamManager teamManager{*this};
    /// The room's game type, from the map.
    std::string gameType;
    GameConfig config;
    /// The client's requests, each a script event.
    std::shared_ptr<GameEvents> events;
    std::unique_ptr<BaseProcess> Process;
    /// The tick count of the last tick.
    Ticks curTick = 0;

    void initMatch();
    void setProcess();
    void onTick(Ticks ticks);
    /// Every player present on a tick that is a multiple of 60 makes an online progress.
    void checkPlayerOnline();
    void onPlayerQuit(GamePlayer& player);
    /// The wall clock in whole seconds.
    UnixTime now() const;
    /// Stops the one-second task for good, without hand-over.
    void stopTimeTask();

private:
    GameTimeTask gameTimeTask;
};

} // namespace gamelayer::g1043
