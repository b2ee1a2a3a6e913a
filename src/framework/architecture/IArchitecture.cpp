/*
 * Hands the architecture to commands, queries, systems and models before they use it, and queues
 * parts admitted early until one pass initialises them.
 */
#include "framework/architecture/IArchitecture.h"

#include "framework/architecture/Roles.h"

#include <algorithm>

namespace Qingya::Velk {
namespace {

// A part admitted twice before the pass ends is queued once.
template <class Part>
void InitOrWait(Part& part, std::vector<Part*>& waiting, bool hasInit) {
    if (hasInit) {
        part.Init();
    } else if (std::ranges::find(waiting, &part) == waiting.end()) {
        waiting.push_back(&part);
    }
}

} // namespace

void IArchitecture::ExecuteCommand(ICommand& command) {
    command.SetArchitecture(*this);
    command.Execute();
}

void IArchitecture::PrepareQuery(IQueryBase& query) {
    query.SetArchitecture(*this);
}

void IArchitecture::InitWaitingParts() {
    // By index, so that a part registered by another's OnInit joins the pass.
    for (std::size_t model = 0, system = 0; model < _models.size() || system < _systems.size();) {
        // Looks for models again before each system, so a model that the first system registers is
        // initialised before the second system.
        if (model < _models.size()) {
            _models[model++]->Init();
        } else {
            _systems[system++]->Init();
        }
    }
    _models.clear();
    _systems.clear();
    // Set last, so that a system registered during the pass still waits for the remaining models.
    _hasInit = true;
}

void IArchitecture::Admit(ISystem& system) {
    // Must precede Init, since GetArchitecture dereferences this pointer.
    system.SetArchitecture(*this);
    InitOrWait(system, _systems, _hasInit);
}

void IArchitecture::Admit(IModel& model) {
    model.SetArchitecture(*this);
    InitOrWait(model, _models, _hasInit);
}

} // namespace Qingya::Velk
