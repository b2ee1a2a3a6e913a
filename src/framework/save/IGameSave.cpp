#include "framework/save/IGameSave.h"

#include "platform/core/Files.h"

#include <stdexcept>

namespace Qingya::Velk {

const std::string& CheckedSaveName(const std::string& name) {
    if (!IsContainedName(name)) {
        throw std::invalid_argument("A save name must stay inside the save folder: " + name);
    }
    return name;
}

} // namespace Qingya::Velk
