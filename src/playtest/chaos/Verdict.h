#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace gamelayer::playtest {

class Rig;

/// What must hold in every run.
namespace Rule {
inline constexpr std::string_view noCrash = "no crash and no sanitizer report";
inline constexpr std::string_view noHang = "no hang";
inline constexpr std::string_view noFailure = "no handler fails, except to refuse a malformed payload";
inline constexpr std::string_view readableRequests = "the platform can read every request";
inline constexpr std::string_view reachesStop = "a match that has begun reaches stopServer";
inline constexpr std::string_view settledOnce = "within one stay nobody is settled twice for one round";
inline constexpr std::string_view experienceOnce = "within one stay nobody gains experience twice for one round";
inline constexpr std::string_view realState = "a stored document is a state that the player really had";
inline constexpr std::string_view lastState = "a player's last state is kept";
inline constexpr std::string_view disposedOnce = "no order is disposed twice";
inline constexpr std::string_view goodsGranted = "no order is consumed without its goods";
inline constexpr std::string_view goodsPaid = "no order is rolled back while its goods stay stored";
} // namespace Rule

/// The ways in which the design accepts that changes of a document are lost.
namespace Loss {
inline constexpr std::string_view failedCycles = "three failed save cycles";
inline constexpr std::string_view stop = "the stop five seconds after closing";
} // namespace Loss

struct Finding {
    std::int64_t milliseconds = 0;
    /// A `Rule` or a `Loss`.
    std::string_view what;
    std::string detail;

    /// "what (at 1:05): detail"
    std::string text() const;
};

/// What the checks have found in a run. Each finding also goes into the run's story and trace.
class Verdict {
public:
    explicit Verdict(Rig& judgedRig) : rig(judgedRig) {}

    /// Keeps the first breach of each rule, since later ones mostly follow from it.
    void breach(std::string_view rule, std::string detail);
    void acceptLoss(std::string_view loss, std::string detail);

    const std::vector<Finding>& breaches() const { return broken; }
    const std::vector<Finding>& losses() const { return accepted; }

private:
    void add(std::vector<Finding>& list, std::string_view label, std::string_view what, std::string detail);

    Rig& rig;
    std::vector<Finding> broken;
    std::vector<Finding> accepted;
};

} // namespace gamelayer::playtest
