/*
 * Covers language, messages, sound, view and steering on a player's device. What the layer shows
 * or plays goes to the trace, while steering is read from fields that the owner sets. Texts are
 * looked up in a map that is filled from outside.
 */
#pragma once

#include <map>
#include <memory>
#include <string>

#include "host/client/LanguageApi.h"
#include "host/client/MessageApi.h"
#include "host/client/PlayerEntity.h"
#include "host/client/SoundApi.h"
#include "host/client/ViewApi.h"
#include "standin/Trace.h"

namespace gamelayer::standin::client {

// `current` is only reported; it does not choose among `texts`, which `ClientHost` fills from one
// English file.
class Language final : public host::client::LanguageApi {
public:
    std::string current = "en_US";
    std::map<std::string, std::string, std::less<>> texts;

    std::string getString(std::string_view key) const override {
        const auto found = texts.find(key);
        // An unknown key comes back as itself, so a missing text shows by its key.
        return found != texts.end() ? found->second : std::string{key};
    }
    std::string getCurrentLanguage() const override { return current; }
    /// Shows what it was asked: "en_US:1001(args)".
    std::string getMessageToLua(std::string_view language, int tip, std::string_view args) const override {
        return std::string{language} + ':' + std::to_string(tip) + '(' + std::string{args} + ')';
    }
};

/// What the player sees and hears besides windows, and how he steers.
class Device final : public host::client::MessageApi, public host::client::SoundApi, public host::client::ViewApi {
public:
    explicit Device(Recorder recorder) : record(std::move(recorder)) {}

    // Nothing in this class changes these two; they hold until the owner sets them again.
    bool isDraggingView = false;
    bool hasJoystick = false;
    /// The user from whose entity the view was last rendered. It is set every frame, and so stays out of the trace.
    std::optional<UserId> viewedUser;

    void sendMsgByType(Kind kind, int time, int id, std::string_view args) override {
        record("sendMsgByType", kind, time, id, args);
    }
    void sendMsg(Kind kind, int time, std::string_view text) override { record("sendMsg", kind, time, text); }

    host::client::SoundId playEffectByType(int type, const Vector3& position) override {
        // `INVALID` stands for a sound without a position, and is traced as an empty value rather
        // than as coordinates.
        record("playEffectByType", type, position != VectorUtil::INVALID ? std::optional{position} : std::nullopt);
        // Counted up before use, so the first sound gets 1 and a later one does not reuse an id.
        return host::client::SoundId{++soundCount};
    }
    void stopEffect(host::client::SoundId sound) override { record("stopEffect", sound); }

    void setPersonView(PersonView view) override { record("setPersonView", view); }
    void renderViewEntity(const std::shared_ptr<host::client::PlayerEntity>& entity) override {
        // The entity is dereferenced, so it must not be null.
        viewedUser = entity->getPlatformUserId();
    }
    bool isMouseMoving() const override { return isDraggingView; }
    bool usePole() const override { return hasJoystick; }

private:
    Recorder record;
    std::int64_t soundCount = 0;
};

} // namespace gamelayer::standin::client
