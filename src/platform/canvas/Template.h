#pragma once

#include "platform/assets/ObjectAsset.h"
#include "platform/scene/SceneObject.h"

#include <filesystem>
#include <memory>

namespace Qingya {

// A screen or a part of one, as declared in a QML file. Each of its items that has an objectName becomes a
// scene object; see docs/screens.md.
class Template final : public ObjectAsset {
public:
    // Throws std::runtime_error when the file is malformed or no window is open.
    static std::shared_ptr<Template> FromFile(std::string name, std::filesystem::path file);
    Template(std::string name, std::filesystem::path file);

    // The copy is named after the template. Gives none, after logging why, when it cannot be built.
    Handle<SceneObject> Instantiate(Handle<SceneObject> parent = {}) const override;

    // Building copies leaves garbage for the templates' script engine, which collects it when enough has
    // piled up, stalling that frame. This collects it now, in a frame that is slow anyway, such as the one
    // that builds a battle, rather than in the middle of what follows.
    static void CollectGarbage();

private:
    std::filesystem::path _file;
};

// Finds templates that could never be built, by compiling them as the window does before it builds them. With
// the window open they are compiled there and kept for building. Without it, so that a start can look before
// it opens the window, they are compiled in an engine of the check's own, which goes with it.
class TemplateCheck {
public:
    TemplateCheck();
    ~TemplateCheck();
    TemplateCheck(const TemplateCheck&) = delete;
    TemplateCheck& operator=(const TemplateCheck&) = delete;

    // Throws std::runtime_error, with why, when the file cannot be built. It imports the kit of the content
    // in force.
    void Compile(const std::filesystem::path& file);

private:
    class Engine;
    std::unique_ptr<Engine> _ownEngine;
};

} // namespace Qingya
