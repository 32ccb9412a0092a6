/*
 * Holds the numbers and texts that the mode's server code shares: roles, skills, scores, sounds
 * and message forms. A role number also serves as the number of a winning side, since GameMatch
 * names ROLE_SOLDIER as the winner on time-out and compares a player's role with the winner. The
 * skill numbers are matched against the number that arrives with a player's skill request. Both
 * sets therefore have to stay in step with whoever sends or receives them.
 */
#pragma once

#include <string>

#include "Game/common/Server.h"
#include "Game/common/match/KillScoring.h"
#include "engine_base/TextFormat.h"
#include "engine_server/messages/Message.h"

namespace gamelayer::g1013 {

using namespace common::framework;

/// The roles, told to clients as team numbers.
enum Role : int {
    // Has no side yet. The draw at the start of a round takes its zombies and soldiers from these
    // players alone.
    ROLE_PENDING = 0,
    ROLE_SOLDIER = 1,
    ROLE_ZOMBIE = 2,
    /// Out of the round in play.
    ROLE_DEAD = 3,
};

/// The skill that a zombie kind gives.
enum SkillType : int {
    // A request is carried out only when its number equals the skillType of the zombie's kind.
    SKILL_TYPE_NONE = 0,
    SKILL_TYPE_DEFENSE = 1,
    SKILL_TYPE_SPRINT = 2,
    SKILL_TYPE_RELEASE_TOXIC = 3,
};

namespace ScoreConfig {
inline constexpr int DIE_SCORE = 0;
inline constexpr int LIFE_SCORE = 1;
/// Kills, streaks and the win.
inline constexpr common::ScoreConfig kills{.KILL_SCORE = 10,
                                           .KILL_2_SCORE = 12,
                                           .KILL_3_SCORE = 14,
                                           .KILL_4_SCORE = 16,
                                           .KILL_5_SCORE = 18,
                                           .WIN_SCORE = 5,
                                           .killIntegral = 1,
                                           .winIntegral = 10};
} // namespace ScoreConfig

namespace Sounds {
inline constexpr SoundId roundStart{10008};
inline constexpr SoundId welcome{10009};
inline constexpr SoundId becameZombie{10025};
inline constexpr SoundId zombieNearby{128};
} // namespace Sounds

namespace Messages {

// Takes a text to fill in; the other forms here take no argument.
inline constexpr MessageForm<Text> becomeRole{45, "becomeRole"};
inline constexpr MessageForm<> soldierSelected{78, "soldierSelected"};
inline constexpr MessageForm<> zombieSelected{79, "zombieSelected"};
inline constexpr MessageForm<> convertToZombie{85, "convertToZombie"};
inline constexpr MessageForm<> dontBuyGoodsByZombie{89, "dontBuyGoodsByZombie"};
inline constexpr MessageForm<> convertHunterMsgToSoliderStart{130, "convertHunterMsgToSoliderStart"};
inline constexpr MessageForm<> convertHunterMsgToZombieStart{131, "convertHunterMsgToZombieStart"};
inline constexpr MessageForm<> convertHunterMsgToSoliderEnd{132, "convertHunterMsgToSoliderEnd"};
inline constexpr MessageForm<> convertHunterMsgToZombieEnd{133, "convertHunterMsgToZombieEnd"};

/// The name of a side in its colour; empty for a player of neither side.
inline std::string getRoleName(int role) {
    // ROLE_PENDING and ROLE_DEAD both fall to the default. The round also uses this function to
    // name the winner.
    switch (role) {
        case ROLE_ZOMBIE: return std::string{TextFormat::colorRed} + "[" + TextFormat::getTipType(81) + "]";
        case ROLE_SOLDIER: return std::string{TextFormat::colorGreen} + "[" + TextFormat::getTipType(80) + "]";
        default: return {};
    }
}

inline std::string gamename() {
    return TextFormat::getTipType(77);
}

} // namespace Messages

} // namespace gamelayer::g1013
