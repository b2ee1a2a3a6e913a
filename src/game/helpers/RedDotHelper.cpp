/*
 * Turns game events into the values 1 and 0 on leaves of the shared red-dot tree. Paths of
 * buildings are composed from their configured names, so lighting and clearing must both take the
 * path from here to meet at the same leaf.
 */
#include "game/helpers/RedDotHelper.h"

#include "config/ConfigManager.h"
#include "framework/reddot/RedDotMananger.h"

namespace Qingya::GameLogic::RedDotHelper {

namespace {

void SetLit(const std::string& path, bool isLit) {
    Velk::RedDotMananger::Instance()->ChangeValue(path, isLit ? 1 : 0);
}

} // namespace

std::string GetBuidingPath(int buidingID) {
    const std::string& name = Config().Building[buidingID].Name;
    // A building X has the leaf "Main/X/X", and its sub-building Y has "Main/X/Y", so the node
    // "Main/X" covers both.
    return root + name + "/" + name;
}

std::string GetSubBuidingPath(int subBuidingID) {
    const auto& row = Config().SubBuilding[subBuidingID];
    return root + Config().Building[row.Partent].Name + "/" + row.Name;
}

bool CheckAndSentRedDot(const std::string& path, bool before, bool after) {
    Velk::RedDotMananger::Instance()->GetTreeNode(path);
    // Only the step from false to true counts. When `after` is false the dot is left as it is,
    // since clearing belongs to the Cancel functions.
    const bool hasAppeared = !before && after;
    if (hasAppeared) {
        SetLit(path, true);
    }
    return hasAppeared;
}

void CheckAndSentDuJieRedDot() {
    SetLit(ShengXianTaiPath, true);
}

void CheckAndSentEquipRedDot() {
    SetLit(PackgeBtnPath, true);
}

void CheckAndSentMainViewHelpRedDot() {
    SetLit(MainViewHelp, true);
}

void CancelBuildRedDot(int buildId) {
    SetLit(GetBuidingPath(buildId), false);
}

void CancelSubBuildRedDot(int subId) {
    SetLit(GetSubBuidingPath(subId), false);
}

void CancelDuJieRedDot() {
    SetLit(ShengXianTaiPath, false);
}

void CancelEquipRedDot() {
    SetLit(PackgeBtnPath, false);
}

void CancelMainViewHelpRedDot() {
    SetLit(MainViewHelp, false);
}

} // namespace Qingya::GameLogic::RedDotHelper
