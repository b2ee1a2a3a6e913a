#include "platform/canvas/Template.h"

#include "platform/canvas/quick/Stage.h"
#include "platform/canvas/quick/TemplateBuilder.h"
#include "platform/core/Files.h"
#include "platform/core/Strings.h"

#include <sstream>

namespace Qingya {

std::shared_ptr<Template> Template::FromFile(std::string name, std::filesystem::path file) {
    if (!Stage::Current()) {
        throw std::runtime_error("A template needs an open window.");
    }
    Stage::Current()->Compile(file);
    return std::make_shared<Template>(std::move(name), std::move(file));
}

Template::Template(std::string name, std::filesystem::path file)
    : ObjectAsset(std::move(name)), _file(std::move(file)) {}

Handle<SceneObject> Template::Instantiate(Handle<SceneObject> parent) const {
    return TemplateBuilder::Build(&Stage::Current()->Compile(_file), Name(), parent);
}

void Template::CollectGarbage() {
    if (Stage* stage = Stage::Current()) {
        stage->CollectGarbage();
    }
}

namespace {

// A singleton is built by the templates that import it, and is no component of its own. Compiled as one, it
// fails once the toolkit has a compiled copy of it from an earlier run, and passes while it has none.
bool IsSingleton(const std::filesystem::path& file) {
    std::string source;
    try {
        source = ReadFile(file, DefaultReadLimit, Links::Followed);
    } catch (const std::exception&) {
        return false;
    }
    std::istringstream lines(source);
    for (std::string line; std::getline(lines, line);) {
        if (Trim(line).starts_with("pragma Singleton")) {
            return true;
        }
    }
    return false;
}

} // namespace

class TemplateCheck::Engine final : public QQmlEngine {};

TemplateCheck::TemplateCheck() : _ownEngine(Stage::Current() ? nullptr : std::make_unique<Engine>()) {}

TemplateCheck::~TemplateCheck() = default;

void TemplateCheck::Compile(const std::filesystem::path& file) {
    if (IsSingleton(file)) {
        return;
    }
    if (_ownEngine) {
        Stage::Compile(*_ownEngine, file);
    } else {
        Stage::Current()->Compile(file);
    }
}

} // namespace Qingya
