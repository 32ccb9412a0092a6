#pragma once

#include <functional>

namespace gamelayer::host {

/// The base of every event that the host raises. An event is a type in its subject's header:
///
///     struct BlockBreakEvent : HostEvent<bool(Rakssid, int blockId, Vector3i)> {
///         static constexpr std::string_view name = "BlockBreakEvent";
///         static constexpr bool unanswered = true;
///     };
///
/// An event with an answer states in `unanswered` what holds when nobody listens. A value that a handler may change
/// is a reference parameter.
template <class Signature>
struct HostEvent;

template <class Answer, class... Args>
struct HostEvent<Answer(Args...)> {
    using Result = Answer;
    using Signature = Answer(Args...);
    using Handler = std::function<Answer(Args...)>;
};

} // namespace gamelayer::host
