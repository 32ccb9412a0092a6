#pragma once

#include <map>
#include <memory>
#include <source_location>
#include <string>
#include <string_view>

#include "engine_base/event/IScriptEvent.h"
#include "engine_base/payload/Processors.h"

namespace gamelayer {

/// Hands messages from the other side to the subscribers of their key, after the key's processor has read them.
/// `Sender` is what a subscriber gets before the payload: the user id on the server, nothing on the client.
template <class... Sender>
class CommonDataDispatcher {
public:
    using Event = IScriptEvent<Sender..., Payload&>;
    using Subscriber = typename Event::Subscriber;

    explicit CommonDataDispatcher(const LogUtil& logUtil) : log(logUtil) {}

    /// The first form other than `Text` that is named for a key stays, and holds for its earlier subscribers too.
    Subscriber registerCallBack(std::string_view key, Subscriber callback, PayloadForm form = PayloadForm::Text,
                                std::source_location caller = std::source_location::current()) {
        Distributor& distributor = distributorOf(key, form);
        if (!distributor.event()) distributor.link = (distributor.ownEvent = std::make_unique<Event>(log))->weak();
        return distributor.event()->registerCallBack(std::move(callback), caller);
    }

    /// Makes the event the key's own, so that its later subscribers get the key's messages too; if it dies, the key
    /// loses its subscribers. If the key has an event already, only the present subscribers are taken over.
    void registerEvent(std::string_view key, Event& event, PayloadForm form = PayloadForm::Text) {
        Distributor& distributor = distributorOf(key, form);
        if (distributor.event()) {
            distributor.event()->append(event);
        } else {
            distributor.link = event.weak();
        }
    }

    /// Drops a message whose key nobody registered. Throws a `PayloadError` if the payload cannot be read.
    void dispatch(Sender... sender, std::string_view key, std::string_view text) const {
        const auto found = distributors.find(key);
        if (found == distributors.end() || !found->second.event()) return;
        Payload payload = processorOf(found->second.form).processData(key, text);
        found->second.event()->invoke(sender..., payload);
    }

    void unregisterAll() {
        for (auto& [key, distributor] : distributors) {
            if (Event* event = distributor.event()) event->unregisterAll();
        }
        distributors.clear();
    }

    /// Every registered key, with the form in which it is read.
    std::map<std::string, PayloadForm> keys() const {
        std::map<std::string, PayloadForm> forms;
        for (const auto& [key, distributor] : distributors) forms.emplace(key, distributor.form);
        return forms;
    }

    DataBuilderProcessor& dataBuilderProcessor() { return keyValueProcessor; }

protected:
    const LogUtil& log;

private:
    struct Distributor {
        std::weak_ptr<Event*> link;
        std::unique_ptr<Event> ownEvent;
        PayloadForm form = PayloadForm::Text;

        Event* event() const {
            const auto living = link.lock();
            return living ? *living : nullptr;
        }
    };

    Distributor& distributorOf(std::string_view key, PayloadForm form) {
        Distributor& distributor = distributors[std::string{key}];
        if (distributor.form == PayloadForm::Text) distributor.form = form;
        return distributor;
    }

    const BaseProcessor& processorOf(PayloadForm form) const {
        if (form == PayloadForm::KeyValue) return keyValueProcessor;
        if (form == PayloadForm::Json) return jsonProcessor;
        return textProcessor;
    }

    std::map<std::string, Distributor, std::less<>> distributors;
    BaseProcessor textProcessor;
    DataBuilderProcessor keyValueProcessor;
    JsonBuilderProcessor jsonProcessor;
};

} // namespace gamelayer
