#pragma once

#include <fmt/format.h>

#include <string>

// Words that more than one screen says.
namespace Qingya::View {

// The answer to whatever the player tries while the demon seal stands.
inline constexpr const char* TianMoBlocksToast = "击败天魔印中的首领才能继续游戏！";
inline constexpr const char* TowerUsedToast = "轮回塔一年只能挑战一次！";

inline std::string YearText(int year) {
    return fmt::format("第{}年", year);
}

} // namespace Qingya::View
