#include "platform/canvas/Template.h"

#include "platform/canvas/quick/Stage.h"
#include "platform/canvas/quick/TemplateBuilder.h"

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

} // namespace Qingya
