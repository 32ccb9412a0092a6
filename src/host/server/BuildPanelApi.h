#pragma once

#include <string_view>

#include "engine_base/Ids.h"

namespace gamelayer::host {

/// The panels of the building contest after the building: grading, guessing and the guess in the result. Optional.
class BuildPanelApi {
public:
    static constexpr std::string_view subjectName = "BuildPanelApi";

    virtual ~BuildPanelApi() = default;
    /// Shows or hides the player's grading panel: `text` says whose building it is, `gradeText` the grade that he
    /// has given (0 for none), both texts of the language table. `isFirst` is the host's to read.
    virtual void showBuildGrade(Rakssid player, bool isFirst, bool isShown, int text, int gradeText, int seconds) = 0;
    /// Shows the player the guess screen, a JSON text, with the room that he has guessed (0 for none).
    virtual void showBuildGuessUi(Rakssid player, int guessRoom, std::string_view json) = 0;
    /// Shows the player whether his guess was right, and the place of the building that he guessed.
    virtual void showBuildGuessResult(Rakssid player, bool isRight, int rank) = 0;
    /// Adds the guess to the player's result screen: whether it was right, whose building he guessed, and what the
    /// guess earned him.
    virtual void sendGameSettlementExtra(Rakssid player, bool isRight, std::string_view name, double reward) = 0;
};

} // namespace gamelayer::host
