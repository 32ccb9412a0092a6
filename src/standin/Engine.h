/*
 * Provides the parts of an engine that server and client have in common, without a real one behind
 * them. Logged and printed text goes to the trace only. A preference is first recorded and then
 * kept in memory, where the getters find it; reading leaves no entry. Version and platform are
 * plain fields, to be set by whoever owns the engine.
 */
#pragma once

#include <map>
#include <string>

#include "host/EngineApi.h"
#include "host/PrefsApi.h"
#include "standin/Trace.h"

namespace gamelayer::standin {

/// The engine of either side: its version and platform, and its log, which goes to the trace as "log" and "print".
class Engine final : public host::EngineApi {
public:
    explicit Engine(Recorder recorder) : record(std::move(recorder)) {}

    int version = 10068;
    Platform::Type platform = Platform::Type::Linux;

    void log(std::string_view text, std::optional<int> hostLevel) override { record("log", text, hostLevel); }
    void print(std::string_view text) override { record("print", text); }
    int getEngineVersion() const override { return version; }
    Platform getQeldPlatform() const override { return {platform}; }

private:
    Recorder record;
};

// Each type has its own store, so one key can hold a bool and an int side by side. A key that was
// not put reads as false, 0 or an empty text.
class Prefs final : public host::PrefsApi {
public:
    explicit Prefs(Recorder recorder) : record(std::move(recorder)) {}

    void putBoolPrefs(std::string_view key, bool value) override { put("putBoolPrefs", bools, key, value); }
    bool getBoolPrefs(std::string_view key) const override { return get(bools, key); }
    void putIntPrefs(std::string_view key, int value) override { put("putIntPrefs", ints, key, value); }
    int getIntPrefs(std::string_view key) const override { return get(ints, key); }
    void putFloatPrefs(std::string_view key, double value) override { put("putFloatPrefs", floats, key, value); }
    double getFloatPrefs(std::string_view key) const override { return get(floats, key); }
    void putStringPrefs(std::string_view key, std::string_view value) override {
        // The copy is needed for more than storage: `T` is deduced from the store and the value
        // alike, and a string_view would contradict the store's std::string.
        put("putStringPrefs", texts, key, std::string{value});
    }
    std::string getStringPrefs(std::string_view key) const override { return get(texts, key); }

private:
    // `std::less<>` lets `find` take a string_view without building a string.
    template <class T>
    using Store = std::map<std::string, T, std::less<>>;

    template <class T>
    void put(std::string_view operation, Store<T>& store, std::string_view key, T value) {
        // Recorded first, as the next line moves the value away.
        record(operation, key, value);
        store[std::string{key}] = std::move(value);
    }

    template <class T>
    static T get(const Store<T>& store, std::string_view key) {
        const auto found = store.find(key);
        return found != store.end() ? found->second : T{};
    }

    Recorder record;
    Store<bool> bools;
    Store<int> ints;
    Store<double> floats;
    Store<std::string> texts;
};

} // namespace gamelayer::standin
