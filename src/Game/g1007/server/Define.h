/*
 * Holds what mode g1007 says to its players; its msgGameData reads, for example, "3/3", 111 and 0:
 * present out of started, seconds left, own score.
 */
#pragma once

#include "Game/common/Server.h"
#include "engine_base/TextFormat.h"
#include "engine_server/messages/Message.h"

namespace gamelayer::g1007 {

using namespace common::framework;

namespace Sound {
inline constexpr SoundId Welcome{10021};
}

namespace Messages {
inline std::string gamename() {
    return TextFormat::getTipType(34);
}
inline constexpr MessageForm<Text /*"present/at the start"*/, double /*secondsLeft*/, double /*score*/> msgGameData{
    35, "msgGameData"};
} // namespace Messages

} // namespace gamelayer::g1007
