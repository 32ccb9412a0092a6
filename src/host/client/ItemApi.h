#pragma once

#include <optional>
#include <string>

namespace gamelayer::host::client {

struct Item {
    /// The stem of its language keys, such as "item.bow".
    std::string unlocalizedName;
};

/// The engine's table of items.
class ItemApi {
public:
    virtual ~ItemApi() = default;
    /// None for an id that names no item.
    virtual std::optional<Item> getItemById(int id) const = 0;
};

} // namespace gamelayer::host::client
