#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine_base/Ids.h"
#include "engine_base/value/Value.h"

namespace gamelayer::server {

class BaseMain;
class PlayerOperations;
class WebService;

/// The titles, name colours and effects that the platform grants to chosen users. Until its answer is in, and if none
/// comes, everybody has a plain white name.
class PlayerIdentityCache {
public:
    PlayerIdentityCache(WebService& webService, const BaseMain& baseMain) : web(webService), main(baseMain) {}

    /// Requests the identities.
    void init();
    /// Appends the user's title lines and then his name line, which begins with the prefix.
    void buildNameList(UserId userId, std::vector<std::string>& nameList, std::string_view name,
                       std::string_view namePrefix = {}) const;
    /// Attaches his effects to his new body.
    void onPlayerSpawn(PlayerOperations& player) const;
    void disableIdentityEffect() { hasEffects = false; }

private:
    struct Identity {
        /// The games in which it holds; without a list, all.
        std::optional<std::vector<std::string>> gameTypes;
        std::vector<std::string> titles;
        std::optional<std::string> nameColor;
        std::string effect;
        std::string effectPlus;

        static Identity read(const Value& entry);
        bool appliesTo(std::string_view gameType) const;
    };

    void replaceAll(const Value& configuration);
    /// Null if he has none in this game.
    const Identity* identityOf(UserId userId) const;

    WebService& web;
    const BaseMain& main;
    std::map<std::string, Identity> identities;
    bool hasEffects = true;
};

} // namespace gamelayer::server
