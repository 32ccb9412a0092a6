#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine_base/value/Field.h"

namespace gamelayer::g1043 {

class GameMatch;

/// A row of "AwardConfig.csv".
struct AwardRow {
    int id = 0;
    double exp = 0;
    double money = 0;
    double yaoshi = 0;
    double integral = 0;
};

/// The reward rows of "AwardConfig.csv": the win list and the lose list, by rank.
class AwardConfig {
public:
    void init(GameMatch& match, const Field& rows);

    /// The row at that position of the list, from 1; a rank beyond the list gives its last row.
    const AwardRow& getWinByRank(int rank) const;
    const AwardRow& getLoseByRank(int rank) const;

    /// Reads the rows without a match.
    void read(const Field& rows);

private:
    std::vector<AwardRow> winRows;
    std::vector<AwardRow> loseRows;
};

/// The first-game, random-map and VIP bonuses of "ExtraAwardConfig.csv".
class ExtraAwardConfig {
public:
    void init(GameMatch& match, const Field& rows);

    // Of a member name ("exp", "money", "yaoshi", "integral"); 1 without a row.
    double getFirstAward(std::string_view name) const;
    double getRandomMapAward(std::string_view name) const;
    double getVipAward(std::string_view name) const;

    /// The kinds of bonus, the `type` of a row.
    enum Type { First = 1, RandomMap = 2, Vip = 3 };

    void read(const Field& rows);

private:
    double get(Type type, std::string_view name) const;

    std::map<std::pair<int, std::string>, double, std::less<>> nums;
};

/// The honour rates of "HonorExponentConfig.csv".
class HonorExponentConfig {
public:
    void init(GameMatch& match, const Field& rows);

    /// 1 without a row.
    double getRateById(int id) const;

    void read(const Field& rows);

private:
    std::map<int, double> rates;
};

/// The game types with a first-play bonus, "FirstAwardCheck.csv".
class FirstAwardCheck {
public:
    void init(GameMatch& match, const Field& rows);

    bool isFirstAward(std::string_view gameType) const;

    void read(const Field& rows);

private:
    std::set<std::string, std::less<>> gameTypes;
};

} // namespace gamelayer::g1043
