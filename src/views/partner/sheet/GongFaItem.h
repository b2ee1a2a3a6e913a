#pragma once

#include "game/techniques/Skill.h"
#include "platform/widgets/Widgets.h"

#include <optional>
#include <vector>

namespace Qingya::View {

// A learnt technique with its stars, on a GongFaCell. A tap opens its description.
class GongFaItem final : public Component {
public:
    void UpdateGongFa(const GameLogic::Skill& model);

    Handle<Button> BtnGongFa = Bind();
    Handle<Image> GongFaIcon = Bind("Icon");
    Handle<Text> Name = Bind("Name");
    std::vector<Handle<Image>> StarGroup = BindAll<Image>("Stars");
    std::optional<GameLogic::Skill> Model;

private:
    void Awake() override;
};

class PartnerGongfaGridAdapter final : public ListAdapter<GameLogic::Skill, GongFaItem> {
    void BindCell(GongFaItem& cell, const GameLogic::Skill& skill, int) override { cell.UpdateGongFa(skill); }
};

} // namespace Qingya::View
