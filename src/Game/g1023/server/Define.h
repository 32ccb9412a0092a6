#pragma once

#include <string>

#include "Game/common/Server.h"
#include "engine_base/TextFormat.h"
#include "engine_server/messages/Message.h"
#include "host/server/SoundApi.h"

namespace gamelayer::g1023 {

using namespace common::framework;

/// The contest's statuses, in the order of play; the numbers are those that the mode's tools show.
enum class Status {
    Init = 0,
    WaitingPlayer = 1,
    ReadyToStart = 2,
    Buiding = 3,
    BuidOverInterval = 4,
    Grade = 5,
    GradeInterval = 6,
    GradeOverInterval = 7,
    Guess = 8,
    GuessOverInterval = 9,
    GameOver = 10,
    /// No transition enters it.
    WaitingReset = 11,
};

/// The leaderboards: the grading scores, and the wins.
inline constexpr int RANK_SCORE = 1;
inline constexpr int RANK_WINNER = 2;

/// The document of a contestant's money and unlocked goods.
inline constexpr int PLAYER_DATA = 1;

/// How long a centre tip stays.
inline constexpr int centreTipSeconds = 3;

namespace Sounds {
inline constexpr SoundId firstGrade{135};
inline constexpr SoundId teleport{141};
inline constexpr SoundId phaseChange{142};
inline constexpr SoundId fire{143};
inline constexpr SoundId start{10030};
} // namespace Sounds

namespace Messages {

inline constexpr MessageForm<double> readyToStartTimeHint{1023502, "readyToStartTimeHint"};
inline constexpr MessageForm<double> msgBuildEndTimeHint{1023503, "msgBuildEndTimeHint"};
inline constexpr MessageForm<> msgReadytoGrade{1023504, "msgReadytoGrade"};
inline constexpr MessageForm<> msgStartGuess{1023505, "msgStartGuess"};
inline constexpr MessageForm<double> msgGuessLeft{1023506, "msgGuessLeft"};
inline constexpr int msgStartGuessOther = 1023507;
inline constexpr int msgStartGuessSelf = 1023508;
/// Grade g is told by the text of this id plus g - 1.
inline constexpr int msgShowYourGrade = 1023509;
inline constexpr int msgShowYourFinalGrade = 1023515;
inline constexpr MessageForm<Text> msgShowWinnner{1023521, "msgShowWinnner"};
inline constexpr MessageForm<> msgCannotGradeSelf{1023522, "msgCannotGradeSelf"};

/// The contest's name, inside the welcome message.
inline std::string gamename() {
    return TextFormat::getTipType(1023501);
}

/// The final grade g that a contestant gave a room.
inline Message msgFinalGrade(int grade) {
    return {host::MessageId{msgShowYourFinalGrade + grade - 1, "msgShowYourFinalGrade"}, ""};
}

/// A message of the client's language table without arguments, such as a building topic.
inline Message text(int id) {
    return {host::MessageId{id, "question"}, ""};
}

} // namespace Messages

} // namespace gamelayer::g1023
