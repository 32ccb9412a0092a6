#pragma once

#include <string>

#include "Game/common/Server.h"
#include "engine_base/TextFormat.h"
#include "engine_server/messages/Message.h"

namespace gamelayer::g1014 {

using namespace common::framework;

/// A player's side, told to clients as his team number. Police and criminal are also the sub-keys of the documents that
/// hold each role's record.
enum Role : int {
    ROLE_PENDING = 0,
    ROLE_POLICE = 1,
    /// A criminal of level 2 or higher.
    ROLE_CRIMINAL = 2,
    /// A criminal of level 1.
    ROLE_PRISONER = 3,
};

inline bool isCriminalSide(int role) {
    return role == ROLE_CRIMINAL || role == ROLE_PRISONER;
}

/// The document of a player's advert counters.
inline constexpr int VIDEO_AD_DATA = 10;

namespace Sound {
inline constexpr SoundId RoleApplied{10015};
inline constexpr SoundId Ready{10016};
} // namespace Sound

namespace Messages {

inline constexpr MessageForm<Text> enterLocation{94, "enterLocation"};
inline constexpr MessageForm<double> showPoliceInfo{96, "showPoliceInfo"};
inline constexpr MessageForm<double> showCriminalInfo{97, "showCriminalInfo"};
inline constexpr MessageForm<Text> getChestLocationName{99, "getChestLocationName"};
inline constexpr MessageForm<Text, Text> captureCriminal{100, "captureCriminal"};
inline constexpr MessageForm<Text, Text> killCriminal{101, "killCriminal"};
inline constexpr MessageForm<Text, Text> killPolice{102, "killPolice"};
inline constexpr MessageForm<Text> openDoor{103, "openDoor"};
inline constexpr MessageForm<> policeKillPrisoner{128, "policeKillPrisoner"};
inline constexpr MessageForm<> policeOpenChestMsg{129, "policeOpenChestMsg"};
inline constexpr MessageForm<Text> policeLevelUp{152, "policeLevelUp"};
inline constexpr MessageForm<Text> criminalLevelUp{153, "criminalLevelUp"};
inline constexpr MessageForm<double, double> addWage{154, "addWage"};

/// The game's name, inside the welcome message.
inline std::string gamename() {
    return TextFormat::getTipType(98);
}

} // namespace Messages

} // namespace gamelayer::g1014
