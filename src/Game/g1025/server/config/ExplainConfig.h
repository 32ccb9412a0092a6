#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine_base/util/VectorUtil.h"
#include "engine_base/value/Field.h"

namespace gamelayer::g1025 {

/// An explain NPC of "GameExplain.csv".
struct ExplainRow {
    /// A hero id; a hero with a plot gets that plot's demo boxes beside the NPC.
    int id = 0;
    std::string name;
    std::string actor;
    Vector3 position;
    double yaw = 0;
    /// 4 one text, 5 several tips.
    int type = 0;
    std::string title;
    std::string content;
};

/// A merchant of the "merchants" list of the map.
struct MerchantEntry {
    int id = 0;
    std::string name;
    Vector3 initPos;
    double yaw = 0;
    /// Commodity group by level.
    std::map<int, int> goods;
};

/// The rows of "GameExplain.csv", in table order.
std::vector<ExplainRow> readExplains(const Field& rows);
/// The "merchants" list of the map.
std::vector<MerchantEntry> readMerchants(const Field& entries);

} // namespace gamelayer::g1025
