#pragma once

#include <string>

// The game's red dots: badges that say that something new waits behind a button. They form a tree, in which
// a button's node sums the leaves below it. None is saved.
namespace Qingya::GameLogic::RedDotHelper {

inline constexpr const char* root = "Main/";
inline constexpr const char* ShengXianTaiPath = "Main/宗门/升仙台"; // a tribulation can be attempted
inline constexpr const char* PartnerBtnPath = "Main/Partner";
inline constexpr const char* PackgeBtnPath = "Main/Partner/Packge"; // new equipment
inline constexpr const char* MainViewHelp = "Main/MainViewHelp";    // the rules are still unread

// The leaves of the map. Both lie under `root` and the building's name, which is what its badge shows.
std::string GetBuidingPath(int buidingID);
std::string GetSubBuidingPath(int subBuidingID);

// Lights the leaf when something has just appeared, and answers whether it has.
bool CheckAndSentRedDot(const std::string& path, bool before, bool after);

// Lighting.
void CheckAndSentDuJieRedDot();
void CheckAndSentEquipRedDot();
void CheckAndSentMainViewHelpRedDot();

// Clearing.
void CancelBuildRedDot(int buildId);
void CancelSubBuildRedDot(int subId);
void CancelDuJieRedDot();
void CancelEquipRedDot();
void CancelMainViewHelpRedDot();

} // namespace Qingya::GameLogic::RedDotHelper
