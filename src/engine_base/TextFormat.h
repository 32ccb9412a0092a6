#pragma once

#include <string>
#include <string_view>

/// The marks that the client's text display understands inside a text.
namespace gamelayer::TextFormat {

/// Separates the arguments of a message.
inline constexpr char argsSplit[] = "\t";
/// Encloses a reference to another text.
inline constexpr char argsTipType[] = "#";
/// Followed by eight hexadecimal digits (ARGB), it colours the characters after it.
inline constexpr char colorStart[] = "▢";
inline constexpr char colorEnd[] = "▥";

inline constexpr char colorRed[] = "▢FFFF0000";
inline constexpr char colorBlue[] = "▢FF0000FF";
inline constexpr char colorBlack[] = "▢FF000000";
/// White.
inline constexpr char colorWrite[] = "▢FFFFFFFF";
inline constexpr char colorGreen[] = "▢FF00FF00";
inline constexpr char colorYellow[] = "▢FFFFFF00";
inline constexpr char colorPurple[] = "▢FF884898";
inline constexpr char colorPink[] = "▢FFFF1B89";
inline constexpr char colorOrange[] = "▢FFFF8000";
inline constexpr char colorGold[] = "▢FFFFD700";
inline constexpr char colorAqua[] = "▢FF00FFFF";

/// A reference to a text of the client's language table, which the client shows in its place.
inline std::string getTipType(std::string_view key) {
    return argsTipType + std::string{key} + argsTipType;
}

inline std::string getTipType(int id) {
    return getTipType(std::to_string(id));
}

/// The doubled form of a reference.
inline std::string getTipType2(std::string_view key) {
    return getTipType(getTipType(key));
}

inline std::string getTipType2(int id) {
    return getTipType(getTipType(id));
}

} // namespace gamelayer::TextFormat
