#pragma once

#include <string>

namespace gamelayer::common {

/// A team as a mode or its map defines it.
struct TeamDefinition {
    int id = 0;
    std::string name;
    /// A colour mark of `TextFormat`.
    std::string color;
};

/// A team that has had a player in this match.
class GameTeam : public TeamDefinition {
public:
    explicit GameTeam(const TeamDefinition& definition) : TeamDefinition(definition) {}

    void addPlayer() { ++curPlayers; }
    void subPlayer();
    /// It has no member left.
    bool isDeath() const { return curPlayers == 0; }

    /// "[Red]", in its colour.
    std::string getDisplayName() const;
    /// "Red : 2", in its colour.
    std::string getDisplayStatus() const;

private:
    int curPlayers = 0;
};

} // namespace gamelayer::common
