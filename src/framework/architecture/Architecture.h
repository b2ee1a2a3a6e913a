#pragma once

#include "framework/architecture/IArchitecture.h"
#include "framework/architecture/Roles.h"
#include "platform/core/Application.h"

#include <memory>

namespace Qingya::Velk {

// The base of an application's one architecture T, which registers its parts in Init.
template <class T>
class Architecture : public IArchitecture {
public:
    // Makes and initialises the architecture on first use. It is published before Init runs, so parts
    // may ask for it meanwhile; a failure reaches the first caller and is not retried.
    static T& Interface() {
        Statics& statics = Global<Statics>();
        if (!statics.Instance) {
            statics.Instance = std::make_unique<T>();
            Architecture& architecture = *statics.Instance;
            architecture.Init();
            statics.OnRegisterPatch(*statics.Instance);
            architecture.InitWaitingParts();
        }
        return *statics.Instance;
    }

    // Runs between Init and the first pass, to add or replace parts.
    static Action<T&>& OnRegisterPatch() { return Global<Statics>().OnRegisterPatch; }

private:
    struct Statics {
        Action<T&> OnRegisterPatch;
        std::unique_ptr<T> Instance;
    };
};

} // namespace Qingya::Velk
