#pragma once

namespace gamelayer::client {

/// Something that waits for its turn in the `TaskQueueManager`. Every screen is one.
class QueuedTask {
public:
    virtual ~QueuedTask() = default;
    /// Its turn has come.
    virtual void executeTask() = 0;

    /// The task sets it to let the next one start.
    bool taskFinished = false;
};

} // namespace gamelayer::client
