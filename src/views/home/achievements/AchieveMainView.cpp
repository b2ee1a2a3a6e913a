/*
 * Fills the achievement book for one tab at a time. A click on a tab, or showing the screen, goes
 * through onChangeTab, which stores the group, repaints the tabs and calls RefreshUI. That reads
 * the level and its progress from the achievement system and lists the stored group.
 */
#include "views/home/achievements/AchieveMainView.h"

#include "framework/extensions/StringExtension.h"
#include "views/common/BarShare.h"
#include "views/common/SpriteHelper.h"

namespace Qingya::View {
namespace {

// The size of the bar at a share of 1. Only the width is scaled, so a share of 0.5 gives 457 by
// 18.
constexpr Vec2 FullBar{914, 18};
constexpr Color OpenTabText = Color::FromRgb(0x354258);
constexpr Color OtherTabText = Color::FromRgb(0x444138);

} // namespace

void AchieveMainView::OnCreate() {
    UIView::OnCreate();
    _controller->CloseBtn->OnClick.Set({this, &UIView::Close});
    for (int tab = 0; tab < std::ssize(_controller->TabsContent); ++tab) {
        _controller->TabsContent[tab]->OnClick.Set([this, tab] { onChangeTab(tab); });
    }
}

void AchieveMainView::onChangeTab(int type) {
    // Must be stored before RefreshUI, which picks the list by it. OnShow passes the same field
    // back in, so the last open tab is kept.
    _iType = type;
    for (int index = 0; const auto& button : _controller->TabsContent) {
        const bool isOpen = index++ == type;
        SceneObject& tab = button->Object();
        SpriteHelper::SetSprite(SpriteHelper::CommonAtlas,
                                isOpen ? SpriteHelper::OpenTab : SpriteHelper::GreyButton, tab.Get<Image>());
        tab.Get<Text>("label")->SetColor(isOpen ? OpenTabText : OtherTabText);
    }
    RefreshUI();
}

void AchieveMainView::RefreshUI() {
    const auto& achievements = *GetSystem<AchieveSystem>();
    const int level = achievements.GetCurAchieveLevel();
    _controller->LevelText->SetText(std::to_string(level));

    const auto [count, needed] = achievements.GetCurProgressByLevel(level);
    const float share = BarShare(static_cast<float>(count), static_cast<float>(needed));
    _controller->Progress->SetSize({share * FullBar.x, FullBar.y});
    _controller->ProgressText->SetText(fmt::format("{}/{}", count, needed));

    // Either row may be null: without one for the current level the text says that it brings no
    // bonus, and without one for the next it says that the top is reached.
    const auto* current = AchieveSystem::GetAchieveLevelCfgByLevel(level);
    const auto* next = AchieveSystem::GetAchieveLevelCfgByLevel(level + 1);
    _controller->CurLevelText->SetText("当前等级\n" + (current ? current->Desc : "该等级无任何加成"));
    _controller->PreLevelText->SetText(
        "下一级\n" + (next ? Velk::StringExtension::Coloring(next->Desc, "#24945A") : "已满级"));

    _controller->ScrollView->SetItems(AchieveSystem::GetAchieveData(_iType));
    // Otherwise the new group could open at the place where the previous one was scrolled to.
    _controller->ScrollView->ScrollTo(0);
}

} // namespace Qingya::View
