#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine_server/documents/DBManager.h"
#include "engine_server/listener/BaseListener.h"
#include "engine_server/player/BasePlayer.h"
#include "standin/platform/GameDataService.h"
#include "support/Playtest.h"

namespace gamelayer::playtest {

/// A mode that must load document 1, reads it at ready, and saves whatever documents it holds of a player.
struct DocumentMode {
    std::map<UserId, std::map<std::string, Object>> held;
    /// Runs first in the save function.
    std::function<void(server::BasePlayer&)> beforeSave;

    void setUp(server::Room& room) {
        using server::BasePlayer;
        server::DBManager& documents = room.dbManager();
        documents.addMustLoadSubKey(1);
        documents.setPlayerDBSaveFunction([this, &documents](BasePlayer& player, bool immediate) {
            if (beforeSave) beforeSave(player);
            for (const auto& [subKey, document] : held[player.userId]) {
                documents.savePlayerData(player.userId, subKey, document, immediate);
            }
        });
        room.baseListener().registerCallBack<host::PlayerReadyEvent>([this, &documents](BasePlayer& player) {
            held.erase(player.userId);
            documents.getPlayerData(player.userId, 1);
            return 0;
        });
        room.baseListener().registerCallBack<server::GetDataFromDBEvent>(
            [this](BasePlayer& player, const std::string& subKey, Object& document) {
                held[player.userId][subKey] = document;
            });
    }
};

/// Plays that mode. The first flush is due at the first tick with a queued save, the next ones 61 seconds apart.
class DocumentGame : public DocumentMode, public Playtest {
public:
    using Store = standin::GameDataService;

    // Patterns of requests.
    static constexpr std::string_view reads = "GET /api/v2/game/data";
    static constexpr std::string_view saves = "POST /api/v2/game/data";
    static constexpr int attemptsPerCycle = 4;
    static constexpr auto flushWait = 62s;

    explicit DocumentGame(RigOptions options = {})
        : Playtest(SetUp{[this](server::Room& modeRoom) { setUp(modeRoom); }}, std::move(options)) {}

    server::DBManager& db() { return room().dbManager(); }
    Store& store() { return platform.service<Store>(); }
    Value stored(const Actor& actor, const std::string& subKey = "1") {
        return store().stored({"g1000", actor.userId(), subKey});
    }
    /// What the mode holds of him.
    Object& document(const Actor& actor, const std::string& subKey = "1") { return held[actor.userId()][subKey]; }

    /// A new user joins, of whom that is stored as document 1.
    Actor joinWith(std::string_view json) {
        const standin::User user = newUser();
        store().preset({"g1000", user.attr.userId, "1"}, parseJson(json).as_object());
        return join(user);
    }

    /// The mode's state of him becomes that, and the mode saves it.
    void save(const Actor& actor, std::string_view json, bool immediate) {
        document(actor) = parseJson(json).as_object();
        db().savePlayerData(actor.userId(), 1, document(actor), immediate);
        settle();
    }
    void saveNow(const Actor& actor, std::string_view json) { save(actor, json, true); }
    void saveLater(const Actor& actor, std::string_view json) { save(actor, json, false); }
    void flush() {
        db().saveAllDataCache();
        settle();
    }

    void failCycles(int cycles) { platform.fail(saves, standin::WebFault::code(2), cycles * attemptsPerCycle); }
    void holdNext(std::string_view pattern) { platform.fail(pattern, standin::WebFault::held()); }
    void release(std::size_t index = 0) {
        platform.release(index);
        settle();
    }

    /// The bodies of the saves so far.
    std::vector<Field> bodies() const {
        std::vector<Field> found;
        for (const standin::WebRequest& request : platform.requests(saves)) found.push_back(request.json());
        return found;
    }
    /// For each such request in turn, "d" if it went to the game-data address and "r" if to the retry address.
    std::string addresses(std::string_view pattern) const {
        std::string letters;
        for (const standin::WebRequest& request : platform.requests(pattern)) {
            letters += request.address == standin::WebPlatform::gameDataAddress ? 'd' : 'r';
        }
        return letters;
    }
};

} // namespace gamelayer::playtest
