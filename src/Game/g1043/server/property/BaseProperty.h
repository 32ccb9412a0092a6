#pragma once

#include <optional>
#include <string>

namespace gamelayer::g1043 {

class GamePlayer;

/// A row of "PropertyConfig.csv".
struct PropertyRow {
    std::string id;
    std::optional<double> duration;
    std::optional<double> cdTime;
    std::optional<double> value;
    std::string type;
    std::string name;
    std::string icon;
};

/// A weapon property: one object per row, shared by every player whose items list it. `player` is always the
/// item's owner. The base's hooks do nothing.
class BaseProperty {
public:
    explicit BaseProperty(PropertyRow row) : config(std::move(row)) {}
    virtual ~BaseProperty() = default;

    PropertyRow config;

    virtual void onPlayerGet(GamePlayer& /*player*/) const {}
    virtual void onPlayerRemove(GamePlayer& /*player*/) const {}
    virtual void onPlayerEquip(GamePlayer& /*player*/) const {}
    virtual void onPlayerUnload(GamePlayer& /*player*/) const {}
    /// `damage` is the hit's, which it may change.
    virtual void onPlayerUsed(GamePlayer& /*player*/, GamePlayer& /*target*/, double& /*damage*/) const {}
};

} // namespace gamelayer::g1043
