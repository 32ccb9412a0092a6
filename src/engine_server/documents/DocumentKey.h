#pragma once

#include <compare>
#include <concepts>
#include <string>
#include <string_view>

#include "engine_base/Ids.h"

namespace gamelayer::server {

/// Tells a user's documents apart. It is a text, so 1 and "1" name the same document.
class SubKey {
public:
    // NOLINTBEGIN(google-explicit-constructor)
    SubKey(int number) : name(std::to_string(number)) {}
    template <std::convertible_to<std::string_view> Text>
    SubKey(const Text& text) : name(std::string_view{text}) {}
    // NOLINTEND(google-explicit-constructor)

    const std::string& text() const { return name; }
    friend auto operator<=>(const SubKey&, const SubKey&) = default;

private:
    std::string name;
};

// The documents that the framework keeps beside any mode.
inline constexpr std::string_view commonActivitySubKey = "CommonActivityData";
inline constexpr std::string_view sumRechargeSubKey = "SumRecharge";

/// Names one document. The keys of one user sort together.
struct DocumentKey {
    UserId userId;
    SubKey subKey;

    /// Sorts before every other key of the user.
    static DocumentKey firstOf(UserId user) { return {user, ""}; }
    friend auto operator<=>(const DocumentKey&, const DocumentKey&) = default;
};

} // namespace gamelayer::server
