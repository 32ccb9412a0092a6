/*
 * Turns the exception being handled into text, counts it, tells the observer and writes failures
 * to the host log.
 */
#include "engine_base/Guard.h"

#include <fmt/core.h>

#include "engine_base/Errors.h"
#include "engine_base/LogUtil.h"

namespace gamelayer {

std::string Guard::countCurrent(std::string_view where) {
    Failure failure{.where = std::string{where}};
    try {
        // Rethrows the current exception to sort it by type, so this must run within a catch
        // block. PayloadError comes first because std::exception would match it too.
        throw;
    } catch (const PayloadError& error) {
        failure.error = error.what();
        failure.isRefusedPayload = true;
    } catch (const std::exception& error) {
        failure.error = error.what();
    } catch (...) {
        failure.error = "unknown error";
    }
    ++failures;
    latestError = failure.error;
    if (observer) observer(failure);
    return failure.error;
}

void Guard::report(std::string_view where, std::string_view error) const {
    log.hostLog(fmt::format("[SCRIPT_EXCEPTION] {}: {}", where, error), LogSink::failureLevel);
}

} // namespace gamelayer
