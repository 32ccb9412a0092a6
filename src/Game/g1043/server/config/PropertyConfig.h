#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine_base/value/Field.h"

namespace gamelayer::g1043 {

class BaseProperty;
class GameMatch;

/// The weapon properties of "PropertyConfig.csv": one shared object per row of a known kind.
class PropertyConfig {
public:
    void init(GameMatch& match, const Field& rows);

    std::shared_ptr<const BaseProperty> getPropertyById(std::string_view id) const;
    /// The objects of ids joined by "#", in their order; ids without an object are skipped.
    std::vector<std::shared_ptr<const BaseProperty>> getPropertyByIds(std::string_view ids) const;

private:
    std::map<std::string, std::shared_ptr<const BaseProperty>, std::less<>> properties;
};

} // namespace gamelayer::g1043
