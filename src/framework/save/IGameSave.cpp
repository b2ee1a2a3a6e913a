#include "framework/save/IGameSave.h"

#include "platform/core/Files.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Qingya::Velk {

const std::string& CheckedSaveName(const std::string& name) {
    if (!IsContainedName(name)) {
        throw std::invalid_argument("A save name must stay inside the save folder: " + name);
    }
    return name;
}

void ExpectOwnKeys(std::size_t ownKeys, std::size_t fields, std::size_t keys) {
    const bool holdsEveryField = fields > 0 && ownKeys == fields;
    if (!holdsEveryField && ownKeys <= keys - ownKeys) {
        throw JsonError(fmt::format("only {} of its {} keys name this record's fields", ownKeys, keys));
    }
}

} // namespace Qingya::Velk
