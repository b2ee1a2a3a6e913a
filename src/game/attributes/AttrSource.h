#pragma once

#include <string_view>

// The keys under which the rules book their share of an attribute. Each belongs to one rule, which can
// therefore take its bonus back without touching another's. They are stored in saves, spelling and all.
// A special bloodline has a key of its own: see BloodHelper::GetKey.
namespace Qingya::GameLogic::AttrSource {

inline constexpr std::string_view Origin = "origin";       // birth, heart method, tribulations passed
inline constexpr std::string_view Upgrade = "HeanvenAttr"; // permanent upgrades
inline constexpr std::string_view Blood = "Blood1";        // bloodlines that act directly
inline constexpr std::string_view BloodOnPlot = "blood2";  // bloodlines that add to every plot reward
inline constexpr std::string_view Plot = "plot";
inline constexpr std::string_view Equip = "equip";
inline constexpr std::string_view Treasure = "treasure";
inline constexpr std::string_view Skill = "skill";
inline constexpr std::string_view Year = "year"; // a partner's yearly growth
inline constexpr std::string_view FavoriteLevelUp = "FavoriteLevelUp";
inline constexpr std::string_view DuJie = "DuJie"; // tribulations failed; the one negative share
inline constexpr std::string_view Achieve = "Achieve";
inline constexpr std::string_view Console = "GM";

} // namespace Qingya::GameLogic::AttrSource
