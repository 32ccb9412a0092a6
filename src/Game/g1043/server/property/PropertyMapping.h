#pragma once

#include <memory>
#include <string_view>

namespace gamelayer::g1043 {

class BaseProperty;
class GameMatch;
struct PropertyRow;

/// The kinds of weapon property: a row's `type`.
namespace PropertyType {
inline constexpr std::string_view Fire = "1";
inline constexpr std::string_view SubSpeed = "2";
inline constexpr std::string_view Poison = "3";
inline constexpr std::string_view Spike = "4";
inline constexpr std::string_view Bloodsucking = "5";
inline constexpr std::string_view Disarm = "6";
inline constexpr std::string_view Bleed = "7";
inline constexpr std::string_view MaxHealth = "8";
inline constexpr std::string_view MaxDefense = "9";
inline constexpr std::string_view AddSpeed = "10";
inline constexpr std::string_view AddJump = "11";
inline constexpr std::string_view Frozen = "12";
} // namespace PropertyType

/// The object of the row's kind, or none for a kind that this game does not know.
std::shared_ptr<const BaseProperty> makeProperty(GameMatch& match, PropertyRow row);
/// The kinds whose level and duration go to the host as a potion.
bool isPotionKind(std::string_view type);

} // namespace gamelayer::g1043
