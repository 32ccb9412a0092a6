/*
 * Turns a table's relative path into a configuration value and remembers it. `getConfig` looks in
 * `memo` first; otherwise `produce` tries the precompiled file and then runs the preprocessor that
 * `findPreprocessor` picks. An exception from `produce` ends in `getConfig` as a report and an
 * empty object. Preprocessors call back into the same loader through `Util`, so calls to
 * `getConfig` can be nested.
 */
#include "engine_base/loader/ConfigLoader.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine_base/Errors.h"
#include "engine_base/loader/Precompiled.h"
#include "engine_base/util/StringUtil.h"
#include "engine_base/value/CsvUtil.h"
#include "engine_base/value/Files.h"

namespace gamelayer {
namespace {

/// The name without its ".csv", which may stand in any letter case.
std::optional<std::string> stemOf(std::string_view name) {
    constexpr std::string_view extension = ".csv";
    if (name.size() < extension.size()) return std::nullopt;
    const std::size_t length = name.size() - extension.size();
    const auto lower = [](char letter) { return letter >= 'A' && letter <= 'Z' ? letter - 'A' + 'a' : letter; };
    if (!std::ranges::equal(name.substr(length), extension, {}, lower)) return std::nullopt;
    return std::string{name.substr(0, length)};
}

/// One spelling for "a/b", "a/b/" and "a\b\".
std::string folderKey(std::string_view folder) {
    return StringUtil::join(StringUtil::split(folder, "/\\"), "/");
}

} // namespace

Field ConfigLoader::Util::readCsv(const std::string& path, int titleRow) {
    return CsvUtil::loadCsvFile(path, titleRow);
}

std::vector<std::string> ConfigLoader::Util::splitString(std::string_view text, std::string_view separators) {
    return StringUtil::split(text, separators);
}

ConfigLoader::ConfigLoader() : errorReporter([](const std::string& text) { fmt::print("{}\n", text); }) {}

void ConfigLoader::setMapPath(std::string path) {
    // `memo` is keyed by the relative name alone, so values made under another path would be taken
    // for this one's. Setting the same path again keeps them.
    if (path != mapPath) memo.clear();
    mapPath = std::move(path);
}

void ConfigLoader::registerPreprocessor(std::string_view folder, std::string unitName, Preprocessor preprocessor) {
    // A second registration of the same folder and unit replaces the first, but results already in
    // `memo` stay.
    preprocessors[{folderKey(folder), std::move(unitName)}] = std::move(preprocessor);
}

Value ConfigLoader::getConfig(const std::string& name) {
    if (const auto known = memo.find(name); known != memo.end()) return known->second;
    Value config = Object{};
    const auto report = [&](std::string_view reason) {
        errorReporter(fmt::format("failed to read config {}: {}", name, reason));
    };
    // The insertion fails while the same name is still being produced further up the call stack.
    // If A needs B and B needs A, the inner call for A gets an empty object that is not
    // remembered, and the outer one goes on.
    if (!inProduction.insert(name).second) {
        report("its preprocessor needs its own result");
        return config;
    }
    try {
        config = produce(name);
    } catch (const std::exception& error) {
        report(error.what());
    } catch (...) {
        report("unknown error");
    }
    // Reached after a failure too. A name left in the set would be taken for a circular need once
    // `memo` has been cleared.
    inProduction.erase(name);
    return memo[name] = std::move(config);
}

std::optional<std::string> ConfigLoader::precompiledPath(std::string_view name) const {
    const auto stem = stemOf(name);
    return stem ? std::optional{mapPath + *stem + ".lbc"} : std::nullopt;
}

Value ConfigLoader::produce(const std::string& name) {
    const auto precompiled = precompiledPath(name);
    if (!precompiled) return Object{};
    // A precompiled file that `decode` refuses is passed over without a report, and the table
    // itself is used.
    if (const auto bytes = binaryEnabled ? readFile(*precompiled) : std::nullopt) {
        if (auto stored = Precompiled::decode(*bytes)) return std::move(*stored);
    }
    return findPreprocessor(name)(mapPath + name, Util{*this});
}

ConfigLoader::Preprocessor ConfigLoader::findPreprocessor(std::string_view name) const {
    // `value()` finds a stem here because `produce` has already returned for names without the
    // extension.
    std::string unitName = stemOf(name).value();
    std::ranges::replace_if(
        unitName, [](char letter) { return letter == '/' || letter == '\\'; }, '.');
    // The first folder in the list that has the unit wins, so an earlier folder overrides a later
    // one.
    for (const std::string& folder : folders) {
        const auto found = preprocessors.find({folderKey(folder), unitName});
        if (found != preprocessors.end()) return found->second;
    }
    throw DataError(fmt::format("no preprocessor {} in [{}]", unitName, StringUtil::join(folders, ", ")));
}

} // namespace gamelayer
