#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine_base/Errors.h"

namespace gamelayer::host {

/// The subjects that only some modes need. Such a subject is an abstract class with a `subjectName`; adding one
/// touches nothing else.
class Subjects {
public:
    /// The host offers its implementation, which must outlive the layer: `offer<SignApi>(signs)`.
    template <class Subject>
    void offer(std::type_identity_t<Subject>& implementation) {
        offered[Subject::subjectName] = &implementation;
    }

    template <class Subject>
    bool offers() const {
        return offered.contains(Subject::subjectName);
    }

    /// A mode asks for what it needs when it is made, so that a host without it fails at start.
    template <class Subject>
    Subject& require() const {
        const auto found = offered.find(Subject::subjectName);
        if (found == offered.end()) throw UsageError("the host does not offer " + std::string{Subject::subjectName});
        return *static_cast<Subject*>(found->second);
    }

protected:
    ~Subjects() = default;

private:
    std::map<std::string_view, void*> offered;
};

} // namespace gamelayer::host
