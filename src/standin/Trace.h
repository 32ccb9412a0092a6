#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine_base/Clock.h"
#include "engine_base/define/Color.h"
#include "engine_base/util/VectorUtil.h"
#include "engine_base/value/Field.h"

namespace gamelayer::standin {

/// One thing that crossed the host boundary.
struct TraceEntry {
    enum class Kind { Event, Call, Web };

    std::int64_t milliseconds = 0;
    /// "server", "platform", or the name of a client.
    std::string side;
    Kind kind = Kind::Call;
    std::string name;
    Array args;

    /// An argument, from 0.
    Field operator[](std::size_t index) const;
    /// An argument that is a JSON text, decoded.
    Field json(std::size_t index) const;
    /// The operation with its arguments as JSON: `sendGameover(100, 23, 1)`.
    std::string text() const;
    /// One line of a JSON Lines file.
    std::string toJsonLine() const;
};

/// How an argument appears in the trace. A type that is not covered here specialises this with its own `of`.
template <class T>
struct Traced {
    static Value of(const T& value) {
        if constexpr (std::is_constructible_v<Value, const T&>) {
            return Value(value);
        } else if constexpr (std::is_enum_v<T>) {
            return static_cast<std::int64_t>(value);
        } else if constexpr (requires { *value; }) {
            return value ? Traced<std::remove_cvref_t<decltype(*value)>>::of(*value) : Value();
        } else if constexpr (std::ranges::range<T>) {
            Array list;
            for (const auto& element : value) list.push_back(Traced<std::ranges::range_value_t<T>>::of(element));
            return list;
        } else if constexpr (requires { value.alpha; }) {
            return Array{value.red, value.green, value.blue, value.alpha};
        } else if constexpr (requires { value.z; }) {
            return Array{value.x, value.y, value.z};
        } else if constexpr (requires { value.y; }) {
            return Array{value.x, value.y};
        } else {
            return value.value();
        }
    }
};

/// All events, host calls and web requests of a run, in order.
class Trace {
public:
    using Observer = std::function<void(const TraceEntry&)>;

    explicit Trace(const Clock& time) : clock(time) {}

    /// Switched off, it records nothing and costs nothing.
    void setEnabled(bool enabled) { isEnabled = enabled; }
    bool enabled() const { return isEnabled; }
    /// Tells the observer of every later entry. It must not call into the layer.
    void observe(Observer observer) { observers.push_back(std::move(observer)); }

    void add(std::string_view side, TraceEntry::Kind kind, std::string_view name, Array args);
    const std::vector<TraceEntry>& entries() const { return all; }
    /// The entries of one side, all of them or those of one name.
    std::vector<TraceEntry> find(std::string_view side, std::string_view name = {}) const;
    void clear() { all.clear(); }

private:
    const Clock& clock;
    bool isEnabled = true;
    std::vector<TraceEntry> all;
    std::vector<Observer> observers;
};

/// Writes into the trace for one side.
class Recorder {
public:
    Recorder(Trace& target, std::string sideName) : trace(&target), side(std::move(sideName)) {}

    /// Records a host operation: `record("sendGameover", player, message, code)`.
    template <class... Args>
    void operator()(std::string_view operation, const Args&... args) const {
        add(TraceEntry::Kind::Call, operation, args...);
    }

    template <class... Args>
    void add(TraceEntry::Kind kind, std::string_view name, const Args&... args) const {
        if (!trace->enabled()) return;
        Array list;
        (list.push_back(Traced<Args>::of(args)), ...);
        trace->add(side, kind, name, std::move(list));
    }

private:
    Trace* trace;
    std::string side;
};

} // namespace gamelayer::standin
