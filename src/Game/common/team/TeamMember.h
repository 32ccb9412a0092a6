#pragma once

#include <concepts>
#include <string>
#include <utility>

#include "Game/common/match/ArenaPlayer.h"
#include "Game/common/team/GameTeam.h"
#include "engine_base/TextFormat.h"

namespace gamelayer::common {

/// A `Player` who belongs to a team and is shown with its name.
template <std::derived_from<ArenaPlayer> Player>
class TeamMember : public Player {
public:
    using Player::Player;

    /// His `init` must call this before anything asks for his team or his name.
    void joinTeam(GameTeam& joined) {
        ownTeam = &joined;
        joined.addPlayer();
    }
    /// He no longer counts for his team, though it stays his and can still win for him. Only the first call counts.
    void leaveTeam() {
        if (!std::exchange(hasLeftTeam, true)) ownTeam->subPlayer();
    }

    const GameTeam& team() const { return *ownTeam; }
    bool isIn(const GameTeam& other) const { return ownTeam == &other; }

    std::string getDisplayName() const override {
        return team().getDisplayName() + TextFormat::colorWrite + this->name;
    }
    std::string buildShowName() const override { return this->buildShowNameFor(this->name + team().getDisplayName()); }

private:
    GameTeam* ownTeam = nullptr;
    bool hasLeftTeam = false;
};

} // namespace gamelayer::common
