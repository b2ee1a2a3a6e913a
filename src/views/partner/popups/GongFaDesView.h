/*
 * Declares the technique popup, its widget bindings and the parameter that carries the skill to
 * describe.
 */
#pragma once

#include "game/techniques/Skill.h"
#include "views/common/GameView.h"

namespace Qingya::View {

struct GongFaDesViewParam : Velk::UIViewParam {
    // Held by value, so the reference that OnShow takes stays valid as long as the parameter does.
    GameLogic::Skill Skill;
};

struct GongFaDesVIewController final : Velk::UIController {
    Handle<Image> Icon = Bind("Panel/Icon");
    // The star images are bound together as one list, which OnShow passes on with the star count.
    std::vector<Handle<Image>> StarGroup = BindAll<Image>("Panel/Stars");
    Handle<Text> TextLeftName = Bind("Panel/Name");
    Handle<Text> Level = Bind("Panel/Level");
    Handle<Image> NameBg = Bind("Panel/School");
    Handle<Text> TextRightName = Bind("Panel/School/Text");
    Handle<Text> TextDes = Bind("Panel/Desc");
};

// What a technique does at its present stars. A tap beside it closes it.
class GongFaDesView final : public GameViewOf<GongFaDesVIewController, GongFaDesViewParam> {
public:
    static constexpr Velk::UIViewInfoAttribute Info{"GongFaDesView"};

private:
    void OnShow() override;
};

} // namespace Qingya::View
