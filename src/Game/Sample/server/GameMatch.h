#pragma once

#include "Game/common/Server.h"
#include "Game/common/phase/Phase.h"
#include "engine_base/value/Field.h"
#include "engine_server/task/GameTimeTask.h"

namespace gamelayer::g1000 {

using namespace common::framework;

namespace Status {
inline constexpr common::Phase Init{0, ""};
inline constexpr common::Phase Waiting{1, "Waiting"};
inline constexpr common::Phase Prepare{2, "Prepare"};
inline constexpr common::Phase Running{3, "Running"};
inline constexpr common::Phase GameOver{4, "GameOver"};
} // namespace Status

struct GameConfig {
    Vector3 initPos;
    int prepareTime;
    int gameTime;
    int gameOverTime;
    int startPlayers;

    static GameConfig read(const Field& config);
};

/// The smallest whole mode: players come and go in any phase, build, take no damage, and at last the server closes.
class GameMatch {
public:
    GameMatch(Room& matchRoom, const Field& configFile);

    std::string_view phase() const { return curStatus.name; }

private:
    void registerPlayerListeners();
    void registerBlockListeners();

    void onTick(Ticks ticks);
    void tickWaiting();
    void tickPrepare();
    void tickRunning();
    void tickGameOver();
    void enter(common::Phase next);
    int secondsLeftOf(int seconds) const { return static_cast<int>(seconds - (curTick - phaseTick)); }

    Room& room;
    const GameConfig config;
    common::Phase curStatus = Status::Init;
    Ticks curTick = 0;
    /// The tick at which the present phase began.
    Ticks phaseTick = 0;
    GameTimeTask gameTimeTask{room, [this] { curStatus = Status::Waiting; }, [this](Ticks ticks) { onTick(ticks); }};
};

} // namespace gamelayer::g1000
