#pragma once

#include "config/Enums.h"
#include "platform/core/Task.h"
#include "platform/widgets/Image.h"

#include <memory>
#include <string>
#include <string_view>

// Which atlas each kind of picture comes from.
namespace Qingya::View::SpriteHelper {

inline constexpr std::string_view CommonAtlas = "CommonAtlas";
inline constexpr std::string_view MainAtlas = "MainAtlas";
inline constexpr std::string_view IconAtlas = "IconAtlas";
inline constexpr std::string_view PartnerIcon = "PartnerIcon";
inline constexpr std::string_view PortraitIcon = "PortraitIcon";

// The currencies, in IconAtlas.
inline constexpr std::string_view SoulIcon = "1001";
inline constexpr std::string_view BloodStoneIcon = "1002";
inline constexpr std::string_view StoneIcon = "1003";
inline constexpr std::string_view EnergyIcon = "1004";

// The looks of a button or a tab, in CommonAtlas.
inline constexpr std::string_view GoldButton = "Ty_Anniu_1_1";
inline constexpr std::string_view OpenTab = "Ty_Anniu_1_4";
inline constexpr std::string_view GreyButton = "Ty_Anniu_1_5";

using SpriteCallback = Action<std::shared_ptr<Sprite>>;

// A failed load gives null.
Task<std::shared_ptr<Sprite>> LoadDungeonSpriteAsync(std::string_view spriteName);
Task<std::shared_ptr<Sprite>> LoadCombatSpriteAsync(std::string_view spriteName);
void LoadCombatSpriteAsync(std::string_view spriteName, SpriteCallback callback);
void LoadIconSpriteAsync(std::string_view spriteName, SpriteCallback callback);
void LoadPartnerIconSpriteAsync(std::string_view spriteName, SpriteCallback callback);

// Puts a sprite on an image. It is there when the call returns, so the latest request always wins, and
// it is freed once no image shows it. An empty name clears the image.
void SetSprite(std::string_view atlas, std::string_view spriteName, const Handle<Image>& image);
void SetDungeonSprite(std::string_view spriteName, const Handle<Image>& image);

// Gold when what the button does is possible, else grey.
void SetButtonLook(bool isPossible, const Handle<Image>& image);

// An item's frame. WHITE has none; a number that is no quality throws std::out_of_range.
void SetQualityBg(cfg::Items::EQuality quality, const Handle<Image>& image);

} // namespace Qingya::View::SpriteHelper
