#pragma once

#include <iosfwd>
#include <string>

#include "engine_base/loader/ConfigLoader.h"

namespace gamelayer {

struct CompileJob {
    /// A file that names one preprocessor folder on each line, in search order.
    std::string preprocessorList;
    /// A file that names one configuration on each line, such as "common/BlindBox.csv".
    std::string configList;
    /// The map's folder.
    std::string configFolder;
};

/// Runs the preprocessor of each listed configuration and stores the result beside its table, in a ".lbc" file. An
/// empty result writes nothing, and a failure leaves an older file as it is. The loader brings the registered
/// preprocessors.
///
/// Returns the exit status: 1 if a list could not be read, an error was reported or a file could not be written.
int compileConfig(const CompileJob& job, ConfigLoader loader, std::ostream& out);

} // namespace gamelayer
