#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace gamelayer {

/// Ends a callback when it dies itself. Hold one in the object that the callback captures.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::weak_ptr<bool> liveFlag) : isLive(std::move(liveFlag)) {}
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription other) noexcept {
        std::swap(isLive, other.isLive);
        return *this;
    }
    ~Subscription() {
        if (const auto flag = isLive.lock()) *flag = false;
    }

private:
    std::weak_ptr<bool> isLive;
};

/// A function with an identity: its copies are the same callback. One that returns nothing answers false.
template <class... Args>
class Callback {
public:
    Callback() = default;

    template <std::invocable<Args...> Function>
    requires(!std::same_as<Function, Callback>) Callback(Function function) // NOLINT(google-explicit-constructor)
        : state(std::make_shared<State>()) {
        if constexpr (std::is_void_v<std::invoke_result_t<Function, Args...>>) {
            state->function = [inner = std::move(function)](Args... args) mutable {
                inner(std::forward<Args>(args)...);
                return false;
            };
        } else {
            state->function = std::move(function);
        }
    }

    /// False if it is empty or its subscription has ended.
    explicit operator bool() const { return state && state->isLive; }
    bool operator()(Args... args) const { return state->function(std::forward<Args>(args)...); }
    friend bool operator==(const Callback&, const Callback&) = default;

    /// Ties the callback, wherever it is registered, to the life of the result.
    Subscription scoped() const {
        return state ? Subscription{std::shared_ptr<bool>{state, &state->isLive}} : Subscription{};
    }

private:
    struct State {
        std::function<bool(Args...)> function;
        bool isLive = true;
    };

    std::shared_ptr<State> state;
};

} // namespace gamelayer
