/*
 * Builds the wheel of upgrades around its centre and keeps it up to date. Init resets the
 * selection and creates the items once; a tap then stores the item's kind and sends a command, and
 * Redraw copies names and grades from the model.
 */
#include "views/home/upgrades/HeavenMainViewMap.h"

#include "game/upgrades/Commands.h"
#include "game/upgrades/HeavenMainModel.h"

#include <cmath>
#include <numbers>

namespace Qingya::View {

std::string GradeText(int grade) {
    return fmt::format("{}重天", grade);
}

void HeavenMainViewMap::Init() {
    _selected = Kind::LD;
    // The items are children of CenterPoint, so having any means the wheel is already built.
    if (CenterPoint->ChildCount() == 0) {
        CreatCircle();
    }
}

// The first item is at the top and the rest follow counter-clockwise, turned outwards with upright content.
void HeavenMainViewMap::CreatCircle() {
    const auto& upgrades = GetModel<HeavenMainModel>()->RecordAttr;
    // The two marks lie opposite each other, so half their distance is the radius: marks 400 apart
    // give 200. With 8 upgrades the step is 45 degrees, and index 2, at 90 degrees, lands at
    // (-200, 0), on the left.
    const Vec2 across = LiDao->LocalPosition() - WeiWang->LocalPosition();
    const float radius = std::hypot(across.x, across.y) / 2;
    const float step = 360 / static_cast<float>(upgrades.size());
    for (int index = 0; const auto& upgrade : upgrades) {
        const float degrees = step * static_cast<float>(index);
        const float radians = degrees * std::numbers::pi_v<float> / 180;
        const auto item = Instantiate(Item, CenterPoint);
        item->SetName(std::to_string(index++));
        item->SetLocalPosition({-radius * std::sin(radians), radius * std::cos(radians)});
        // SelectedDirection reads this rotation back to aim the upgrade effect.
        item->SetRotation(degrees);
        item->Get("Content")->SetRotation(-degrees);
        item->Get<Button>()->OnClick.Set([this, kind = upgrade.first] {
            // Stored before the command is sent, so a redraw that it causes already sees the new
            // selection.
            _selected = kind;
            SendCommand<RefereshInfoCommand>();
        });
        _maps.Set(upgrade.first, item);
    }
}

void HeavenMainViewMap::Redraw() const {
    for (const auto& [kind, item] : _maps) {
        const AgainAttr& upgrade = GetModel<HeavenMainModel>()->RecordAttr.At(kind);
        item->Get<Text>("Content/Text")->SetText(upgrade.Name);
        item->Get<Text>("Content/TextNum")->SetText(GradeText(upgrade.Grade));
        item->Get("Content/Icon")->SetActive(kind == _selected);
    }
}

} // namespace Qingya::View
