/*
 * Ties each kind of picture to its atlas and either loads a sprite asynchronously or puts it
 * straight on an image. The setters for dungeon pictures, button looks and quality frames choose
 * an atlas and a name and all end in SetSprite, which also handles the empty name.
 */
#include "views/common/SpriteHelper.h"

#include "framework/manager/ResManager.h"

#include <stdexcept>

namespace Qingya::View::SpriteHelper {
namespace {

using Velk::ResManager;

// WHITE gives an empty name, which SetSprite turns into a cleared image, so a frame left from an
// earlier item disappears.
std::string_view FrameOf(cfg::Items::EQuality quality) {
    using enum cfg::Items::EQuality;
    switch (quality) {
    case WHITE:
        return {};
    case GREEN:
        return "Ty_Pinzhi_1_1";
    case BLUE:
        return "Ty_Pinzhi_2_1";
    case PURPLE:
        return "Ty_Pinzhi_3_1";
    case ORANGE:
        return "Ty_Pinzhi_4_1";
    case RED:
        return "Ty_Pinzhi_5_1";
    }
    // The switch has no default, so a number that matches none of its cases ends up here.
    throw std::out_of_range("quality");
}

} // namespace

Task<std::shared_ptr<Sprite>> LoadDungeonSpriteAsync(std::string_view spriteName) {
    return ResManager::LoadSpriteAsync(CommonAtlas, spriteName);
}

Task<std::shared_ptr<Sprite>> LoadCombatSpriteAsync(std::string_view spriteName) {
    return ResManager::LoadSpriteAsync(CommonAtlas, spriteName);
}

void LoadCombatSpriteAsync(std::string_view spriteName, SpriteCallback callback) {
    ResManager::LoadSpriteAsync(CommonAtlas, spriteName, std::move(callback));
}

void LoadIconSpriteAsync(std::string_view spriteName, SpriteCallback callback) {
    ResManager::LoadSpriteAsync(IconAtlas, spriteName, std::move(callback));
}

void LoadPartnerIconSpriteAsync(std::string_view spriteName, SpriteCallback callback) {
    ResManager::LoadSpriteAsync(PartnerIcon, spriteName, std::move(callback));
}

void SetSprite(std::string_view atlas, std::string_view spriteName, const Handle<Image>& image) {
    if (spriteName.empty()) {
        // A null sprite clears the image; building a key from an empty name would ask the atlas
        // for a picture without a name.
        image->SetSprite(std::shared_ptr<Sprite>());
    } else {
        image->SetSprite(SpriteKey(atlas, spriteName));
    }
}

void SetDungeonSprite(std::string_view spriteName, const Handle<Image>& image) {
    SetSprite(CommonAtlas, spriteName, image);
}

// Changes the picture only. Whether the button reacts to a click is up to the caller.
void SetButtonLook(bool isPossible, const Handle<Image>& image) {
    SetSprite(CommonAtlas, isPossible ? GoldButton : GreyButton, image);
}

void SetQualityBg(cfg::Items::EQuality quality, const Handle<Image>& image) {
    SetSprite(CommonAtlas, FrameOf(quality), image);
}

} // namespace Qingya::View::SpriteHelper
