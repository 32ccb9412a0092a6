#pragma once

#include "standin/server/ServerHost.h"

namespace gamelayer::standin {

/// The base of the stand-in's side of a host subject.
template <class Api>
class Subject : public Api {
public:
    explicit Subject(ServerHost& serverHost) : server(serverHost), record(serverHost.link->record) {}

protected:
    /// Does the work for that connection, if it is open.
    template <class Work>
    void with(Rakssid player, Work work) const {
        if (const auto connection = server.connection(player)) work(*connection);
    }

    ServerHost& server;
    const Recorder& record;
};

/// Offers every optional subject that the stand-in has.
void addOptionalSubjects(ServerHost& server);

} // namespace gamelayer::standin
