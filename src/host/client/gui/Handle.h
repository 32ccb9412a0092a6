#pragma once

#include <concepts>
#include <memory>

#include "host/client/gui/GUIDefine.h"

namespace gamelayer::host::client {

class Widget;

/// Stands for a handle that accepts every kind that has its operations.
inline constexpr WidgetKind anyKind{};

/// A widget of every kind, which ignores what it is told and answers with defaults.
Widget& absentWidget();

/// The layer's hold on a window, which the host owns. It is always safe to use: once the window is gone, or if there
/// never was one, operations do nothing and read as zero, false or empty.
template <class Operations, const WidgetKind& Kind = anyKind>
class Handle {
public:
    using Interface = Operations;
    static constexpr const WidgetKind& kind = Kind;

    Handle() = default;
    /// For the host. The window counts as destroyed when the host's last pointer to it goes.
    explicit Handle(const std::shared_ptr<Operations>& window) : widget(window) {}

    /// Widens to a handle that asks for no particular kind.
    template <std::derived_from<Operations> Narrow, const WidgetKind& NarrowKind>
    requires(Kind.name.empty()) Handle(const Handle<Narrow, NarrowKind>& other) // NOLINT(google-explicit-constructor)
        : widget(other.lock()) {}

    explicit operator bool() const { return !widget.expired(); }
    std::shared_ptr<Operations> operator->() const {
        if (auto window = lock()) return window;
        return {std::shared_ptr<void>{}, &dynamic_cast<Operations&>(absentWidget())};
    }

    /// The same window as another kind of handle; empty if it is not of that kind.
    template <class Target>
    Target as() const {
        const auto window = lock();
        if (!window || !(Target::kind == anyKind || window->isKind(Target::kind))) return {};
        return Target{std::dynamic_pointer_cast<typename Target::Interface>(window)};
    }

    /// For the host: its window, or null.
    std::shared_ptr<Operations> lock() const { return widget.lock(); }

    friend bool operator==(const Handle& a, const Handle& b) { return a.lock() == b.lock(); }

private:
    std::weak_ptr<Operations> widget;
};

} // namespace gamelayer::host::client
