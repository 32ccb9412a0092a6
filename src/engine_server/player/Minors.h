#pragma once

#include <memory>

namespace gamelayer::server {

class BasePlayer;
class Room;

} // namespace gamelayer::server

/// The play-time rules for minors: players whose `gameTimeToday` is not negative.
namespace gamelayer::server::Minors {

/// At login: sends a minor off at once by night, and otherwise when his time for the day is used up.
void checkAtLogin(Room& room, const std::shared_ptr<BasePlayer>& player);
/// Every second: sends every minor off from 22:00 to 07:59.
void enforceCurfew(Room& room);

} // namespace gamelayer::server::Minors
