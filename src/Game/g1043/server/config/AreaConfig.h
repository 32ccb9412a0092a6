#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine_base/util/VectorUtil.h"
#include "engine_base/value/Field.h"

namespace gamelayer::g1043 {

class GameMatch;

/// A zone of "AreaConfig.csv".
struct AreaRow {
    int id = 0;
    /// The low and the high corner.
    Vector3 startPos;
    Vector3 endPos;
    /// Seconds; none where the cell holds "#".
    std::optional<int> waitCreatTime;
    std::optional<int> waitShrinkTime;
    std::optional<int> shrinkTime;
    std::optional<double> bleedValue;
    /// The zones under which it may be drawn; "0" alone: any; empty: none.
    std::vector<std::string> fatherArea;
};

/// The box toward which the poison shrinks: a zone's, or its centre point alone.
struct SafeBox {
    Vector3 startPos;
    Vector3 endPos;
};

/// A zone of the royale: its box, inclusive on every face, which shrinks while it is the poison zone.
class GameArea {
public:
    GameArea() = default;
    /// `defaultBleed` stands in for a row without a bleed value.
    GameArea(const AreaRow& area, double defaultBleed);

    int id = 0;
    Vector3 startPos;
    Vector3 endPos;
    double bleedValue = 0;
    int waitCreatTime = 0;
    int waitShrinkTime = 0;
    int shrinkTime = 0;
    /// Blocks a step; 0 until the shrink starts.
    double moveSpeed = 0;

    void setMoveSpeed(double speed) { moveSpeed = speed; }
    bool inArea(const Vector3& point) const;
    Vector3 getCenter() const;
    /// One shrink step toward the safe box from `spos` to `epos`, on x and z; y never changes.
    void onAreaMove(const Vector3& spos, const Vector3& epos);
};

/// The zone boxes of the royale, "AreaConfig.csv".
class AreaConfig {
public:
    void init(GameMatch& match, const Field& rows);

    const AreaRow* getAreaById(int id) const;
    /// A zone id given as text, as the trees name them; none for a text that is no zone's id.
    const AreaRow* getAreaById(const std::string& id) const;
    /// Reseeds the generator and builds the stream `remark` over the positions 1 to the number of `ids`.
    static void initRandomArea(GameMatch& match, const std::vector<std::string>& ids, const std::string& remark);

private:
    std::map<int, AreaRow> Areas;
};

/// The three numbers of a cell "x#y#z".
Vector3 readPoint(const Field& cell);

} // namespace gamelayer::g1043
