/*
 * Tells the whole room how much time is left, by chat lines at round times and by a tip with a
 * sound in the last seconds. The countdown functions keep no state: each decides from the seconds
 * left alone what is due. They therefore expect one call for each second, since a skipped second
 * loses its line and a repeated one sends it twice.
 */
#include "Game/common/phase/Countdown.h"

#include "engine_server/messages/IMessages.h"
#include "engine_server/messages/MsgSender.h"
#include "host/server/HostApi.h"

namespace gamelayer::common {

void tickAloud(Room& room, int secondsLeft) {
    constexpr SoundId tick{11};
    constexpr SoundId finalTick{12};
    room.host().sounds().sendPlaySound(everyone, secondsLeft <= 3 ? finalTick : tick);
}

void countAloud(Room& room, int secondsLeft, const Message& tip, int tipDuration) {
    room.msgSender().sendBottomTips(tipDuration, tip);
    tickAloud(room, secondsLeft);
}

void announceCountdown(Room& room, int secondsLeft, const CountdownForm& message,
                       const std::optional<MessageForm<double>>& lastSecondsMessage, int tipDuration) {
    if (secondsLeft >= 60 && secondsLeft % 30 == 0) {
        // The last argument is true when a half minute is left over: 90 gives 1.5 and true, 120
        // gives 2 and false.
        room.msgSender().sendMsg(message(secondsLeft / 60.0, UNIT_MINUTE, secondsLeft % 60 != 0));
    } else if (secondsLeft >= 1 && secondsLeft <= lastSeconds) {
        countAloud(room, secondsLeft, lastSecondsMessage ? (*lastSecondsMessage)(secondsLeft) : message(secondsLeft),
                   tipDuration);
    }
}

void announceWaiting(Room& room, int playerCount, int startPlayers) {
    room.msgSender().sendMsg(IMessages::msgWaitPlayer());
    room.msgSender().sendMsg(IMessages::msgGamePlayerNum(playerCount, startPlayers));
    room.msgSender().sendMsg(IMessages::longWaitingHint());
}

void announceStart(Room& room, int secondsLeft) {
    if (secondsLeft == 45 || secondsLeft == 30) room.msgSender().sendMsg(IMessages::msgGameStartTimeHint(secondsLeft));
    // This check stands apart from the one above, but 45 and 30 lie beyond the last seconds, so no
    // call sends both.
    if (secondsLeft >= 1 && secondsLeft <= lastSeconds)
        countAloud(room, secondsLeft, IMessages::msgGameStartTimeHint(secondsLeft));
}

void announceEnd(Room& room, int secondsLeft) {
    // 0 is also a multiple of 60, so without the first test the end itself would be announced as 0
    // minutes.
    if (secondsLeft > 0 && secondsLeft % 60 == 0)
        room.msgSender().sendMsg(IMessages::msgGameEndTimeHint(secondsLeft / 60.0, UNIT_MINUTE));
    if (secondsLeft >= 1 && secondsLeft <= lastSeconds)
        countAloud(room, secondsLeft, IMessages::msgGameEndTimeHint(secondsLeft));
}

} // namespace gamelayer::common
