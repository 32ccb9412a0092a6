#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine_base/value/Field.h"

namespace gamelayer::g1043 {

class GameMatch;

/// A level of "ExpConfig.csv".
struct ExpRow {
    int level = 0;
    /// The experience needed to leave the level; none at the highest level, written "###".
    std::optional<double> maxExp;
    double money = 0;
    double yaoshi = 0;
    /// The gun whose fragments reaching the level gives; 0 for none.
    int gunId = 0;
    double fragNum = 0;
    /// Empty for none.
    std::string fragImg;
    double maxHp = 1;
};

/// What a level asks before the next one.
struct LevelNeed {
    double exp = 0;
    /// The highest level: experience is no longer taken.
    bool isTop = false;
};

/// What reaching a level gives.
struct LevelReward {
    double money = 0;
    double yaoshi = 0;
    int gunId = 0;
    double fragNum = 0;
};

/// The level table of "ExpConfig.csv": experience needed, level-up rewards, maximum health. Rows are sorted by level;
/// a lookup takes the first row of that level.
class ExpConfig {
public:
    /// What a level without a row, or the highest one, asks: more than anyone gains.
    static constexpr double topExp = 10000;

    void init(GameMatch& match, const Field& rows);
    void read(const Field& rows);

    /// The level brought into the table's range, at least 1.
    int getPlayerInitLv(int level) const;
    LevelNeed getMaxExp(int level) const;
    LevelReward getLevelReward(int level) const;
    std::string getLevelFragImg(int level) const;
    double getMaxHp(int level) const;
    /// The rise of maximum health from the level before; 0 unless both levels have a row with a value above 0.
    double getDiffhp(int level) const;

    std::vector<ExpRow> rows;

private:
    const ExpRow* find(int level) const;
};

} // namespace gamelayer::g1043
