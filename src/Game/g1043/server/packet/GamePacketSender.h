#pragma once

#include <string_view>

#include "Game/g1043/server/Define.h"
#include "engine_base/util/VectorUtil.h"
#include "engine_base/value/Value.h"

namespace gamelayer::g1043 {

/// The game's one sender of common data to the client: tool bars, the revive screen, result screens, level-up, the
/// weapon change, the royale's panels and warnings, the poison mask and the weapon info. Fire and forget. A screen's
/// show packet always comes first, and its data only when it opens.
class GamePacketSender {
public:
    /// Screens and panels.
    static constexpr std::string_view gameData = "VortiqGameData";
    /// The tool bar of the running play mode.
    static constexpr std::string_view toolBar = "ToolBarData";

    explicit GamePacketSender(Room& senderRoom) : room(senderRoom) {}

    void sendVortiqShow1v1(Rakssid rakssid, bool isOpen) const;
    void sendVortiq1v1Data(Rakssid rakssid, bool isOpen, const Value& data) const;
    void sendVortiqShowRevive(Rakssid rakssid, bool isOpen) const;
    void sendVortiqReviveData(Rakssid rakssid, bool isOpen, const Value& data) const;
    void sendVortiqPersonGameData(Rakssid rakssid, int time, int rank, int kills) const;
    void sendVortiq1v1GameData(Rakssid rakssid, int time, int redKills, int blueKills, int selfTeam) const;
    void sendVortiqTeamGameData(Rakssid rakssid, int time, int redKills, int redCurPlayers, const Value& redMaxPlayers,
                                int blueKills, int blueCurPlayers, const Value& blueMaxPlayers, int selfTeam) const;
    void sendVortiqShowGameResult(Rakssid rakssid, bool isOpen) const;
    void sendVortiqGameResultExtra(Rakssid rakssid, bool canRevenge) const;
    void sendVortiq1v1ResultData(Rakssid rakssid, bool isOpen, const Value& data) const;
    void sendVortiqPersonResultData(Rakssid rakssid, bool isOpen, const Value& data) const;
    void sendVortiqTeamResultData(Rakssid rakssid, bool isOpen, const Value& data) const;
    void sendVortiqLevelUpData(Rakssid rakssid, const Value& data) const;
    /// "", "" and 0 close the prompt.
    void sendVortiqChangeWeapon(Rakssid rakssid, std::string_view image, std::string_view bgImage, double time) const;
    void sendVortiqChickenGameData(Rakssid rakssid, const Value& data) const;
    void sendVortiqChickenResultData(Rakssid rakssid, const Value& data) const;
    /// To every client, whatever the connection.
    void sendShowVortiqChickenResult(Rakssid rakssid, std::string_view data) const;
    void sendVortiqChickenWarningSetting(Rakssid rakssid, bool canShow, double shootRange, double footRange,
                                         double weaponRange) const;
    /// 3: the nearby-weapon warning; 4: the held-weapon info.
    void sendVortiqHideChickenWarning(Rakssid rakssid, int type) const;
    void sendVortiqShowChickenWarning(Rakssid rakssid, const Vector3& position, int type) const;
    void sendVortiqShowPoisonMask(Rakssid rakssid, bool isShow) const;
    /// The record goes as JSON.
    void sendVortiqWeaponInfo(Rakssid rakssid, const Value& data) const;

private:
    void send(Rakssid rakssid, std::string_view name, std::string_view key, std::string_view payload) const;
    void sendJson(Rakssid rakssid, std::string_view key, const Value& data) const;

    Room& room;
};

} // namespace gamelayer::g1043
