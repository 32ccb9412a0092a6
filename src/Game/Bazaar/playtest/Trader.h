#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine_server/activity/ActivityDocument.h"
#include "engine_server/player/BasePlayer.h"

namespace gamelayer::g9000 {

/// Must be loaded before he enters, and is read anew at every ready, as the modes do with their main document.
inline constexpr std::string_view stallKey = "1";
/// Read once he is in, and kept over a second login.
inline constexpr std::string_view diaryKey = "diary";

struct Trader : server::BasePlayer {
    using BasePlayer::BasePlayer;

    /// Those that have arrived, by sub-key.
    std::map<std::string, Object, std::less<>> documents;
    /// The framework keeps and saves this one; the mode only looks on.
    std::shared_ptr<const server::ActivityDocument> activities;
};

} // namespace gamelayer::g9000
