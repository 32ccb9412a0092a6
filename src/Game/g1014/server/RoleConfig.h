#pragma once

#include <string>
#include <vector>

#include "Game/g1014/server/Define.h"
#include "engine_base/util/VectorUtil.h"

namespace gamelayer {
class Field;
class Random;
} // namespace gamelayer

namespace gamelayer::g1014 {

/// A level of a side: it holds from its threshold of merit or threat on.
struct Tier {
    int lv;
    /// In the role tag and the level-up message.
    std::string name;
    /// The text key that the role screen shows.
    std::string nameKey;
    double threshold;
    // Police only: money per wage payment, and the wages that can be earned in a day.
    double wage = 0;
    double maxWage = 0;
    // Criminals only: the money factors when one of this level is captured or killed.
    double arrest = 0;
    double kill = 0;
};

/// A piece of clothing: the part and the actor id.
struct ActorPiece {
    std::string first;
    int second;
};

struct KitEntry {
    int id;
    int num;
};

/// What both sides' files hold.
struct SideConfig {
    std::vector<Vector3> initPos;
    std::vector<KitEntry> inventory;
    std::vector<ActorPiece> actor;
    /// In ascending threshold.
    std::vector<Tier> data;

    /// The last tier whose threshold is at most the value; the first where the value lies below all.
    const Tier& getDataByValue(double value) const;
    /// The first tier where none has that level.
    const Tier& getDataByLevel(int level) const;
    Vector3 randomInitPos(Random& random) const;

protected:
    void readCommon(const Field& file);
};

/// The `police` file.
struct PoliceConfig : SideConfig {
    std::vector<Vector3> confineRoomPos;
    /// Merit per point of the criminal's threat at a capture or kill, and on top of it.
    double meritMultiple;
    double meritValue;
    /// Lost for killing a prisoner.
    double subMeritValue;
    /// Kept with the player; no rule uses it.
    double subMeritMultiple;
    /// Seconds of the wall clock between wages.
    int wageTime;

    static PoliceConfig read(const Field& file);
    const Tier& getDataByMerit(double merit) const { return getDataByValue(merit); }
    Vector3 randomConfineRoomPos(Random& random) const;
};

/// The `criminal` file. Its level 1 is the prisoners'.
struct CriminalConfig : SideConfig {
    /// Rank score per threat point; the money factor of captures and kills.
    double threatMultiple;
    double killPoliceThreat;

    static CriminalConfig read(const Field& file);
    const Tier& getDataByThreat(double threat) const { return getDataByValue(threat); }
};

} // namespace gamelayer::g1014
