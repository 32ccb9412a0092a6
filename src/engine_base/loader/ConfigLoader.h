#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine_base/value/Field.h"

namespace gamelayer {

/// Produces a configuration from the relative path of its table, such as "common/BlindBox.csv": from the precompiled
/// file beside the table, or by running the preprocessor of that name. It never stops its caller: a failure is
/// reported and gives an empty configuration.
class ConfigLoader {
public:
    using ErrorReporter = std::function<void(const std::string&)>;

    /// All that a preprocessor may use, so that it gives the same result in a game and in the offline compiler.
    class Util {
    public:
        explicit Util(ConfigLoader& owner) : loader(owner) {}

        static Field readCsv(const std::string& path, int titleRow = 2);
        static std::vector<std::string> splitString(std::string_view text, std::string_view separators);
        void reportError(const std::string& text) const { loader.errorReporter(text); }
        Value getConfig(const std::string& name) const { return loader.getConfig(name); }

    private:
        ConfigLoader& loader;
    };

    /// Turns the table at `path` into the value that a game uses, or throws.
    using Preprocessor = std::function<Value(const std::string& path, const Util& util)>;

    /// Reports go to the standard output until a reporter is set.
    ConfigLoader();

    /// Whether a precompiled file is tried first. On at the start.
    void setBinaryEnabled(bool on) { binaryEnabled = on; }
    /// Put before every relative path, so it should end in "/". Another map's configurations are forgotten.
    void setMapPath(std::string path);
    const std::string& getMapPath() const { return mapPath; }
    void setErrorReporter(ErrorReporter reporter) { errorReporter = std::move(reporter); }

    /// A folder is the name of a set of preprocessors. The unit name of "common/BlindBox.csv" is "common.BlindBox".
    void registerPreprocessor(std::string_view folder, std::string unitName, Preprocessor preprocessor);
    /// The folders that are searched, in order.
    void setPreprocessorPathList(std::vector<std::string> list) { folders = std::move(list); }
    void setPreprocessorPath(std::string folder) { folders = {std::move(folder)}; }
    /// The folder is searched before the present ones.
    void addPreprocessorPath(std::string folder) { folders.insert(folders.begin(), std::move(folder)); }

    /// Produced once for a map, even if that fails. A name that does not end in ".csv" is empty, without a report.
    Value getConfig(const std::string& name);
    /// Where the name's precompiled file stands; none if the name does not end in ".csv".
    std::optional<std::string> precompiledPath(std::string_view name) const;

private:
    Value produce(const std::string& name);
    Preprocessor findPreprocessor(std::string_view name) const;

    bool binaryEnabled = true;
    std::string mapPath;
    ErrorReporter errorReporter;
    std::vector<std::string> folders;
    /// By folder and unit name.
    std::map<std::pair<std::string, std::string>, Preprocessor> preprocessors;
    std::map<std::string, Value> memo;
    std::set<std::string> inProduction;
};

} // namespace gamelayer
