#pragma once

namespace gamelayer {

/// The platform that the host runs on. Windows means a developer's machine.
struct Platform {
    enum class Type { Window = 1, Linux = 2, MacOSX = 3, MacIOS = 4, Android = 5 };

    Type type;

    constexpr bool isWindow() const { return type == Type::Window; }
    constexpr bool isLinux() const { return type == Type::Linux; }
    constexpr bool isMacOSX() const { return type == Type::MacOSX; }
    constexpr bool isMacIOS() const { return type == Type::MacIOS; }
    constexpr bool isAndroid() const { return type == Type::Android; }
};

} // namespace gamelayer
