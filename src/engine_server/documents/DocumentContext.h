#pragma once

namespace gamelayer {

class Guard;
class LogUtil;

namespace server {

class DataErrorExit;
class DocumentCache;
class PlayerManager;
class SaveQueue;
class WebService;
struct GameEvents;

/// What the loading and the saving of documents both work with.
struct DocumentContext {
    const LogUtil& log;
    Guard& guard;
    const PlayerManager& players;
    const GameEvents& events;
    WebService& web;
    DocumentCache& cache;
    SaveQueue& queue;
    DataErrorExit& exit;
};

} // namespace server
} // namespace gamelayer
