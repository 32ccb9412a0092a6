#pragma once

#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Game/g1043/server/config/AreaConfig.h"
#include "engine_base/value/Field.h"

namespace gamelayer::g1043 {

class GameMatch;

/// A zone tree of "SafeAreaConfig.csv": the zone of level 1 and the candidates of the levels 2 to 6.
struct SafeTreeRow {
    int id = 0;
    int area1 = 0;
    /// Levels 2 to 6; an empty list ends the tree at the level before.
    std::array<std::vector<std::string>, 5> candidates;
};

/// The zone trees of the royale, "SafeAreaConfig.csv": the tree drawn at load and its steps. Made after the zones of
/// "AreaConfig.csv" have been read.
class SafeAreaConfig {
public:
    static constexpr int maxLevel = 6;

    void init(GameMatch& match, const Field& rows);

    /// The next zone step: the new safe box, and the zone that turns into poison (none at the first step).
    std::pair<SafeBox, GameArea*> creatSafeArea();
    /// The wait before the next step; 0 when there is no next level.
    int getWaitCreatTime() const;
    /// The shrink wait of the current level's zone; 0 before the first step.
    int getWaitShrinkTime() const;
    bool isInArea(const AreaRow& area, int lastArea) const;
    /// No level follows the current one.
    bool isLastArea() const;
    /// The step toward the centre point has been made.
    bool isLastPoison() const;
    /// The zone of the current level, level 1 before the first step.
    const GameArea& getCurArea() const;
    int getCurAreaId() const;
    static double getSpeed(const SafeBox& area1, const GameArea& area2, int time);

    /// The drawn zone ids, level 1 first.
    const std::vector<int>& tree() const { return AreaTree; }
    int level() const { return CurLevel; }

private:
    void checkTrees(const AreaConfig& areas, const Field& rows) const;
    const SafeTreeRow& randomSafeArea(GameMatch& match);
    void setSafeTree(GameMatch& match, const SafeTreeRow& tree);
    /// The zone of that level, from 1; none past the tree.
    const AreaRow* areaOfLevel(int level) const;

    const AreaConfig* areas = nullptr;
    std::map<int, SafeTreeRow> SafeAreas;
    std::vector<int> AreaTree;
    int CurLevel = 0;
    /// The zone object of every drawn level, level 1 first.
    std::vector<GameArea> Areas;
};

} // namespace gamelayer::g1043
