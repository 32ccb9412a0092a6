#pragma once

#include <string>

namespace gamelayer::g1025 {

class GameMatch;
class GamePlayer;
struct EquipBoxRow;

/// The fifteen effects of the potion boxes: what each does when taken, every second, on a hit and on a kill, and how
/// they end with a life.
class GamePotionEffect {
public:
    static constexpr int RESOURCE_OUTPUT_SPEED = 1;
    static constexpr int ADD_HP = 2;
    static constexpr int ADD_MOVE_SPEED = 3;
    static constexpr int DURATION_RETURN_HP = 4;
    static constexpr int ADD_STEAL_PERCENT = 5;
    static constexpr int ADD_DEFENSE = 6;
    static constexpr int LOW_HP_HEIGTH_DEFENSE = 7;
    static constexpr int LOW_HP_HEIGTH_LEECH = 8;
    static constexpr int LOW_HP_HEIGTH_ATTACK = 9;
    static constexpr int LOW_HP_TELEPORT = 10;
    static constexpr int ADD_ATTCK_BY_KILL = 11;
    static constexpr int ADD_RESOURCE_OUTPUT = 12;
    static constexpr int GET_MONEY_BY_KILL = 13;
    static constexpr int ADD_MAXHP_BY_KILL = 14;
    static constexpr int ADD_ATTACK = 15;

    explicit GamePotionEffect(GameMatch& gameMatch) : match(gameMatch) {}

    void addPotionEffect(GamePlayer& player, const EquipBoxRow& row) const;
    void hintPotionEffect(GamePlayer& player, int effect) const;
    void onRemovePotionEffect(GamePlayer& player) const;
    /// The player's second: regeneration, then the held effects.
    void updatePotionEffect(GamePlayer& player) const;
    /// The held effects of a kill in which the victim dropped money.
    void onKillReward(GamePlayer& killer, GamePlayer& dier) const;
    /// The held effects of a hit that he dealt.
    void onAttack(GamePlayer& attacker, double damage) const;
    /// Sets his speed again from the held speed boxes, after a speed skill or potion ended.
    void restoreSpeed(GamePlayer& player) const;

private:
    GameMatch& match;
};

} // namespace gamelayer::g1025
