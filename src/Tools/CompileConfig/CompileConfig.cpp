/*
 * Turns the tables named in one list file into precompiled files, with the preprocessor folders
 * named in another. `compileConfig` reads both lists, sets up its own copy of the loader, then
 * loads and stores one configuration after another. Errors are printed as they come and remembered
 * for the exit status.
 */
#include "Tools/CompileConfig/CompileConfig.h"

#include <cstdlib>
#include <ostream>

#include "engine_base/Errors.h"
#include "engine_base/loader/Precompiled.h"
#include "engine_base/util/StringUtil.h"
#include "engine_base/value/Files.h"
#include "engine_base/value/TableUtil.h"

namespace gamelayer {
namespace {

std::optional<std::vector<std::string>> readList(const std::string& path, std::ostream& out) {
    if (const auto text = readFile(path)) return StringUtil::split(*text, "\r\n");
    // The misspelling is kept for scripts that look for this line.
    out << "filed to open " << path << '\n';
    return std::nullopt;
}

bool store(const Value& config, const std::string& path, std::ostream& out) {
    try {
        // Thrown so that a failed write is reported by the same handler as a DataError from the
        // encoding.
        if (!writeFile(path, Precompiled::encode(config))) throw DataError("it cannot be opened or the disk is full");
        out << "wrote " << path << '\n';
        return true;
    } catch (const DataError& error) {
        out << "failed to write " << path << ": " << error.what() << '\n';
        return false;
    }
}

} // namespace

int compileConfig(const CompileJob& job, ConfigLoader loader, std::ostream& out) {
    const auto folders = readList(job.preprocessorList, out);
    const auto names = folders ? readList(job.configList, out) : std::nullopt;
    // `names` has a value only if `folders` has one, so this check covers both dereferences below.
    if (!names) return EXIT_FAILURE;

    bool hasFailed = false;
    const bool endsInSeparator = job.configFolder.ends_with('/') || job.configFolder.ends_with('\\');
    // Both "maps/a" and "maps/a/" give "maps/a/".
    loader.setMapPath(endsInSeparator ? job.configFolder : job.configFolder + '/');
    loader.setPreprocessorPathList(*folders);
    // Otherwise an edited table would be compiled from its stale output.
    loader.setBinaryEnabled(false);
    loader.setErrorReporter([&](const std::string& text) {
        out << text << '\n';
        hasFailed = true;
    });

    for (const std::string& name : *names) {
        const Value config = loader.getConfig(name);
        const bool isEmpty = config.is_null() || (isTable(config) && TableUtil::isEmpty(config));
        // A failure does not end the loop: the remaining names are still compiled, and the status
        // tells of it at the end.
        if (!isEmpty && !store(config, loader.precompiledPath(name).value(), out)) hasFailed = true;
    }
    return hasFailed ? EXIT_FAILURE : EXIT_SUCCESS;
}

} // namespace gamelayer
