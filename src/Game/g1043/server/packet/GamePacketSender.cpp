/*
 * Packs values for the client and passes them to the room's packet sender under one of two names,
 * the screens' or the tool bar's, with a key that says which part is meant. Fixed sets of fields
 * go as key=value text, while whole records go as JSON or as text encoded beforehand. One method
 * broadcasts; the others address the connection they are given. No state is kept between calls, so
 * the caller decides when and how often something is sent.
 */
#include "Game/g1043/server/packet/GamePacketSender.h"

#include "engine_base/payload/DataBuilder.h"
#include "engine_base/util/NumberUtil.h"
#include "engine_server/network/PacketSender.h"

namespace gamelayer::g1043 {
namespace {

/// One pair of the key=value form.
std::string pair(std::string_view key, const Value& value) {
    return DataBuilder{}.addParam(key, value).getData();
}

// The fields are added in the order in which the call lists them.
std::string pairs(std::initializer_list<std::pair<std::string_view, Value>> values) {
    DataBuilder payload;
    for (const auto& [key, value] : values) payload.addParam(key, value);
    return payload.getData();
}

} // namespace

// Every packet to a single connection leaves through here; only the broadcast of the royale's
// result goes around it.
void GamePacketSender::send(Rakssid rakssid, std::string_view name, std::string_view key,
                            std::string_view payload) const {
    room.packetSender().sendServerCommonData(rakssid, name, key, payload);
}

void GamePacketSender::sendJson(Rakssid rakssid, std::string_view key, const Value& data) const {
    // Text is taken as already encoded and goes out as it is; toJson would turn it into a quoted
    // JSON string.
    send(rakssid, gameData, key, data.is_string() ? std::string{data.as_string()} : toJson(data));
}

void GamePacketSender::sendVortiqShow1v1(Rakssid rakssid, bool isOpen) const {
    send(rakssid, gameData, "Show1v1", pair("isOpen", isOpen));
}

void GamePacketSender::sendVortiq1v1Data(Rakssid rakssid, bool isOpen, const Value& data) const {
    sendVortiqShow1v1(rakssid, isOpen);
    // On closing, the data is ignored, so the caller need not prepare any.
    if (isOpen) sendJson(rakssid, "1v1Data", data);
}

void GamePacketSender::sendVortiqShowRevive(Rakssid rakssid, bool isOpen) const {
    send(rakssid, gameData, "ShowRevive", pair("isOpen", isOpen));
}

void GamePacketSender::sendVortiqReviveData(Rakssid rakssid, bool isOpen, const Value& data) const {
    sendVortiqShowRevive(rakssid, isOpen);
    // Opening takes two packets, ShowRevive and then ReviveData; closing takes only the first.
    if (isOpen) sendJson(rakssid, "ReviveData", data);
}

void GamePacketSender::sendVortiqPersonGameData(Rakssid rakssid, int time, int rank, int kills) const {
    send(rakssid, toolBar, "VortiqPersonData", pairs({{"time", time}, {"rank", rank}, {"kills", kills}}));
}

void GamePacketSender::sendVortiq1v1GameData(Rakssid rakssid, int time, int redKills, int blueKills,
                                             int selfTeam) const {
    send(rakssid, toolBar, "Vortiq1v1Data",
         pairs({{"time", time}, {"redKills", redKills}, {"blueKills", blueKills}, {"selfTeam", selfTeam}}));
}

// The two player limits are passed as Value, so their type is up to the caller; the other fields
// are fixed as int.
void GamePacketSender::sendVortiqTeamGameData(Rakssid rakssid, int time, int redKills, int redCurPlayers,
                                              const Value& redMaxPlayers, int blueKills, int blueCurPlayers,
                                              const Value& blueMaxPlayers, int selfTeam) const {
    send(rakssid, toolBar, "VortiqTeamData",
         pairs({{"time", time},
                {"redKills", redKills},
                {"redCurPlayers", redCurPlayers},
                {"redMaxPlayers", redMaxPlayers},
                {"blueKills", blueKills},
                {"blueCurPlayers", blueCurPlayers},
                {"blueMaxPlayers", blueMaxPlayers},
                {"selfTeam", selfTeam}}));
}

void GamePacketSender::sendVortiqShowGameResult(Rakssid rakssid, bool isOpen) const {
    send(rakssid, gameData, "ShowGameResult", pair("isOpen", isOpen));
}

// Goes out on its own and neither opens nor closes the result screen.
void GamePacketSender::sendVortiqGameResultExtra(Rakssid rakssid, bool canRevenge) const {
    send(rakssid, gameData, "GameResultExtra", pair("canRevenge", canRevenge));
}

// The 1v1, person and team results share the ShowGameResult packet and differ only in the key of
// the data that follows. A close sent through one of them is therefore the same packet as a close
// through another.
void GamePacketSender::sendVortiq1v1ResultData(Rakssid rakssid, bool isOpen, const Value& data) const {
    sendVortiqShowGameResult(rakssid, isOpen);
    if (isOpen) sendJson(rakssid, "1v1ResultData", data);
}

void GamePacketSender::sendVortiqPersonResultData(Rakssid rakssid, bool isOpen, const Value& data) const {
    sendVortiqShowGameResult(rakssid, isOpen);
    if (isOpen) sendJson(rakssid, "PersonResultData", data);
}

void GamePacketSender::sendVortiqTeamResultData(Rakssid rakssid, bool isOpen, const Value& data) const {
    sendVortiqShowGameResult(rakssid, isOpen);
    if (isOpen) sendJson(rakssid, "TeamResultData", data);
}

// Relies on sendJson, so level-up data prepared as text is sent unchanged.
void GamePacketSender::sendVortiqLevelUpData(Rakssid rakssid, const Value& data) const {
    sendJson(rakssid, "LevelUpData", data);
}

// Opening and closing use the same key and there is no isOpen field, so the values alone tell the
// two apart.
void GamePacketSender::sendVortiqChangeWeapon(Rakssid rakssid, std::string_view image, std::string_view bgImage,
                                              double time) const {
    send(rakssid, gameData, "ChangeWeapon",
         pairs({{"image", Value(image)}, {"bgImage", Value(bgImage)}, {"time", time}}));
}

// No show packet goes before it, unlike the 1v1, revive and result data: the one key carries the
// whole update.
void GamePacketSender::sendVortiqChickenGameData(Rakssid rakssid, const Value& data) const {
    sendJson(rakssid, "ChickenGameData", data);
}

void GamePacketSender::sendVortiqChickenResultData(Rakssid rakssid, const Value& data) const {
    sendJson(rakssid, "ChickenResultData", data);
}

// The connection is ignored and the text goes out unchanged. One call is enough for the whole
// room: calling it once for each of 4 players would send the broadcast 4 times.
void GamePacketSender::sendShowVortiqChickenResult(Rakssid /*rakssid*/, std::string_view data) const {
    room.packetSender().broadCastServerCommonData(gameData, "ShowChickenResult", data);
}

// The switch and the three ranges travel together, so a call has to give all four even to change
// one.
void GamePacketSender::sendVortiqChickenWarningSetting(Rakssid rakssid, bool canShow, double shootRange,
                                                       double footRange, double weaponRange) const {
    send(rakssid, gameData, "ChickenWarningSetting",
         pairs({{"canShow", canShow},
                {"shootRange", shootRange},
                {"footRange", footRange},
                {"weaponRange", weaponRange}}));
}

// Carries no position: the type alone names what is to be hidden.
void GamePacketSender::sendVortiqHideChickenWarning(Rakssid rakssid, int type) const {
    send(rakssid, gameData, "HideChickenWarning", pair("type", type));
}

void GamePacketSender::sendVortiqShowChickenWarning(Rakssid rakssid, const Vector3& position, int type) const {
    // Joined as x:y:z, so that the position fits into one field of the key=value form.
    const std::string where = toText(position.x) + ":" + toText(position.y) + ":" + toText(position.z);
    send(rakssid, gameData, "ShowChickenWarning", pairs({{"position", Value(where)}, {"type", type}}));
}

void GamePacketSender::sendVortiqShowPoisonMask(Rakssid rakssid, bool isShow) const {
    send(rakssid, gameData, "ShowPoisonMask", pair("isShow", isShow));
}

// Encodes even a text Value, where sendJson would pass it through, so the record has to come as a
// structure and not as finished JSON text.
void GamePacketSender::sendVortiqWeaponInfo(Rakssid rakssid, const Value& data) const {
    send(rakssid, gameData, "WeaponInfo", toJson(data));
}

} // namespace gamelayer::g1043
