#include "framework/localization/LocalizationObject.h"

#include "framework/localization/LocalizationManager.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace Qingya::Velk {

void LocalizationObject::Awake() {
    LocalizationManager::Instance()->AddLanguageChangedListener({this, &LocalizationObject::UpdateContent});
}

void LocalizationObject::OnDestroy() {
    if (const auto manager = SceneSingletonSlot<LocalizationManager>::Get()) {
        manager->RemoveLanguageChangedListener({this, &LocalizationObject::UpdateContent});
    }
}

void LocalizationObject::UpdateContent() {
    const std::string value = LocalizationManager::Instance()->GetLocalizationValue(key);
    if (componentType == LocalizationComponentType::Image) {
        Object().Get<Image>()->SetSprite(Assets().LoadBuiltIn<Sprite>(value));
    } else if (componentType == LocalizationComponentType::Text) {
        if (const auto localized = Object().GetComponent<LocalizationFont>();
            localized && !localized->font.empty()) {
            Present("family", localized->font);
        }
        Object().Get<Text>()->SetText(value);
    }
}

} // namespace Qingya::Velk
