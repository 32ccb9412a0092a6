#pragma once

#include <string_view>

#include "engine_base/Ids.h"
#include "host/HostEvent.h"

namespace gamelayer::host {

/// The panels of the building contest while its players build. Optional.
class HathrelPanelApi {
public:
    static constexpr std::string_view subjectName = "HathrelPanelApi";

    virtual ~HathrelPanelApi() = default;
    /// Shows or hides the player's block button, which raises `HathrelOpenShopEvent`.
    virtual void showHathrelBlockBtn(Rakssid player, bool isShown) = 0;
    /// Shows the player's building panel with the seconds left and the topic, a text of the language table, or
    /// hides it.
    virtual void showHathrelLeftTime(Rakssid player, bool isShown, int seconds, int topic) = 0;
    /// Tells everybody how many players are in the room, of how many it takes.
    virtual void showHathrelPlayerNum(int playerCount, int maxPlayers) = 0;
};

/// A player presses his block button.
struct HathrelOpenShopEvent : HostEvent<void(Rakssid)> {
    static constexpr std::string_view name = "HathrelOpenShopEvent";
};

/// A player grades the building that is being shown. The host checks nothing: the grade may be out of range.
struct HathrelGradeEvent : HostEvent<void(Rakssid, int grade)> {
    static constexpr std::string_view name = "HathrelGradeEvent";
};

/// A player asks whether his guess was right.
struct HathrelOpenGuessResultEvent : HostEvent<void(Rakssid)> {
    static constexpr std::string_view name = "HathrelOpenGuessResultEvent";
};

/// A player on the guess screen asks to visit the building of that user.
struct HathrelGuessVisitEvent : HostEvent<void(Rakssid, UserId builder)> {
    static constexpr std::string_view name = "HathrelGuessVisitEvent";
};

/// A player guesses that the building of that room will win.
struct HathrelGuessSucEvent : HostEvent<void(Rakssid, int roomId)> {
    static constexpr std::string_view name = "HathrelGuessSucEvent";
};

/// A player asks to see his result again.
struct HathrelShowResultEvent : HostEvent<void(Rakssid)> {
    static constexpr std::string_view name = "HathrelShowResultEvent";
};

} // namespace gamelayer::host
