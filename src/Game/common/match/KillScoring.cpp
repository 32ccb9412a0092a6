/*
 * Pays players for kills, kill streaks and wins, and announces kills to the room. A kill of
 * another player is announced first, then scored by `onKill`, which updates the streak and passes
 * on to `rewardStreak` if it continues. The counts live on the player; this class itself only
 * remembers whether the first kill has happened.
 */
#include "Game/common/match/KillScoring.h"

#include "engine_server/ReportManager.h"
#include "engine_server/Room.h"
#include "engine_server/ScoreID.h"
#include "engine_server/messages/IMessages.h"
#include "engine_server/messages/MsgSender.h"

namespace gamelayer::common {

void KillScoring::enrol(ArenaPlayer& player) {
    player.scorePoints[ScoreID::KILL] = 0;
    player.scorePoints[ScoreID::SERIAL_KILL] = 0;
}

void KillScoring::onPlayerKilled(const ArenaPlayer& dead, ArenaPlayer& killer) {
    // Killing oneself earns nothing, is not announced and does not use up the first kill.
    if (&dead == &killer) return;
    room.msgSender().sendMsg(IMessages::msgPlayerKillPlayer(dead.getDisplayName(), killer.getDisplayName()));
    // `exchange` sets the flag and gives its old value, so the message goes out once.
    if (!std::exchange(firstKill, true)) room.msgSender().sendMsg(IMessages::msgFirstKill(killer.getDisplayName()));
    onKill(killer);
}

void KillScoring::onKill(ArenaPlayer& killer) const {
    ++killer.kills;
    killer.score += scores.KILL_SCORE;
    killer.scorePoints[ScoreID::KILL] += 1;
    killer.appIntegral += scores.killIntegral;

    constexpr UnixTime streakSeconds = 30;
    const UnixTime now = room.clock().now();
    // The 30 seconds run from the latest kill, not from the start of the streak. Kills at 100, 130
    // and 161 give streaks of 1, 2 and again 1, as the last gap is 31.
    const bool goesOn = killer.multiKill > 0 && now - killer.lastKillTime <= streakSeconds;
    killer.multiKill = goesOn ? killer.multiKill + 1 : 1;
    killer.lastKillTime = now;
    if (goesOn) rewardStreak(killer);
}

// Comes on top of the plain kill score, and expects `multiKill` to be raised already, to 2 or
// more. A streak of four kills passes here three times and so adds 3 to the serial kills.
void KillScoring::rewardStreak(ArenaPlayer& killer) const {
    const auto reward = [&](int bonus, const MessageForm<Text>& message) {
        killer.score += bonus;
        room.msgSender().sendMsg(message(killer.getDisplayName()));
    };
    killer.scorePoints[ScoreID::SERIAL_KILL] += 1;
    switch (killer.multiKill) {
        case 2: return reward(scores.KILL_2_SCORE, IMessages::msgDoubleKill);
        case 3: return reward(scores.KILL_3_SCORE, IMessages::msgThirdKill);
        // The language table has no text for four.
        case 4: return reward(scores.KILL_4_SCORE, IMessages::msgThirdKill);
        // Five and every further kill of the streak earn this bonus again.
        default: return reward(scores.KILL_5_SCORE, IMessages::msgFiveKill);
    }
}

void KillScoring::onWin(ArenaPlayer& winner) const {
    room.reportManager().reportUserWin(winner.userId);
    winner.score += scores.WIN_SCORE;
    winner.appIntegral += scores.winIntegral;
}

} // namespace gamelayer::common
