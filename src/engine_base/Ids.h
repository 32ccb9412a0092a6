#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <string>

namespace gamelayer {

/// A whole number that names one kind of thing and converts to no other.
template <class Tag>
class Id {
public:
    constexpr Id() = default;
    constexpr explicit Id(std::int64_t value) : number(value) {}

    constexpr std::int64_t value() const { return number; }
    /// Every digit, in decimal.
    std::string text() const { return std::to_string(number); }

    friend constexpr auto operator<=>(Id, Id) = default;

private:
    std::int64_t number = 0;
};

/// A user of the platform. It stays the same across connections and servers. See `asUserId` for reading one.
using UserId = Id<struct UserIdTag>;
/// A connection to this server. A user who logs in again gets a new one.
using Rakssid = Id<struct RakssidTag>;
/// An entity of the host's world.
using EntityId = Id<struct EntityIdTag>;

/// As the target of a message, sound or status: every player in the room.
inline constexpr Rakssid everyone{0};

} // namespace gamelayer

template <class Tag>
struct std::hash<gamelayer::Id<Tag>> {
    std::size_t operator()(gamelayer::Id<Tag> id) const noexcept { return std::hash<std::int64_t>{}(id.value()); }
};
