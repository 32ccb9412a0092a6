#pragma once

namespace gamelayer {

/// Fractions from 0 to 1.
struct Rgba {
    double red = 0, green = 0, blue = 0, alpha = 0;
    friend constexpr bool operator==(const Rgba&, const Rgba&) = default;
};

namespace Color {

inline constexpr Rgba TRANS{0, 0, 0, 0};
inline constexpr Rgba RED{1, 0, 0, 1};
inline constexpr Rgba GREEN{0, 1, 0, 1};
inline constexpr Rgba BLUE{0, 0, 1, 1};
inline constexpr Rgba BLACK{0, 0, 0, 1};
inline constexpr Rgba WHITE{1, 1, 1, 1};
inline constexpr Rgba YELLOW{1, 1, 0, 1};
inline constexpr Rgba CYAN{0, 1, 1, 1};
inline constexpr Rgba PURPLE{1, 0, 1, 1};
/// Its 1 stands first, not last.
inline constexpr Rgba GRAY{1, 0.62745, 0.62745, 0.62745};

} // namespace Color
} // namespace gamelayer
