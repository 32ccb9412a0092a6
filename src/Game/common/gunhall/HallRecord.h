#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "engine_base/value/Value.h"

namespace gamelayer::common {

/// A player's state of the gun hall, which the hall and its matches keep in one document: the hall's game type,
/// sub-key 1. What the hall forges and sells comes along to a match, and what a match pays goes back to the hall.
///
/// Read from a stored document, it takes what it can use and keeps every other member, so that a save writes them
/// back: empty maps may come as `[]` or `{}`, a forged entry may be short, and entries of ids that no table of this
/// server knows are carried through.
struct HallRecord {
    static constexpr int subKey = 1;

    /// Damage bonus, extra bullets and recoil reduction of a base gun; the last is a fraction (0.05 is 5 per cent).
    using Forged = std::array<double, 3>;

    /// Paint states.
    static constexpr int paintInUse = 1;
    static constexpr int paintOwned = 2;
    /// The skin state of a skin that is owned and worn by no team; a worn skin holds its team type.
    static constexpr std::string_view skinOwned = "0";

    /// Hall money: 0 or more.
    double money = 0;
    /// By the base gun's item id as text.
    std::map<std::string, Forged> guns;
    /// By the painted gun's item id as text: `paintInUse` or `paintOwned`.
    std::map<std::string, double> gunSprayPaints;
    /// By clothing id: the team type that wears it, or `skinOwned`.
    std::map<std::string, std::string> specialClothing;
    /// The camp last chosen in the hall, or the team last played in a match. Unchecked: a match tests it against its
    /// own teams.
    int teamId = 1;

    /// A first document, or one without these members, gives the defaults.
    static HallRecord read(const Value& document);
    /// The whole document to store.
    Object write() const;

private:
    Object others;
};

} // namespace gamelayer::common
