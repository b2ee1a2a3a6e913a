#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace Qingya::Velk {

enum class LocalizationComponentType { Text, Image };

// The font family for the text on the same object.
class LocalizationFont final : public Component {
public:
    std::string font = Setting("localizedFont", "");
};

// Keeps the text or the picture on its object in step with the language.
class LocalizationObject final : public Component {
public:
    LocalizationComponentType componentType = Setting("componentType", LocalizationComponentType::Text);
    std::string key = Setting("key", "");

private:
    void Awake() override;
    void Start() override { UpdateContent(); }
    void OnDestroy() override;
    void UpdateContent();
};

} // namespace Qingya::Velk
