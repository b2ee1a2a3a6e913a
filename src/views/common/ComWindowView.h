/*
 * Lays out a general dialog and declares the view that fills it from a parameter record. OnShow
 * writes the record's texts and passes each optional action to Offer, which shows or hides the
 * matching button and fixes whether a click also closes the dialog.
 */
#pragma once

#include "game/popups/ComWindowViewParam.h"
#include "views/common/CanInListView.h"

namespace Qingya::View {

struct ComWindowViewController final : Velk::UIController {
    Handle<Text> MainTitle = Bind("Panel/Title/Text");
    Handle<ScrollView> ScrollRect = Bind("Panel/Scroll");
    Handle<Text> TextContent = Bind("Panel/Scroll/Content");

    Handle<Button> ButtonClose = Bind("Panel/BtnClose");
    Handle<Button> ButtonLeft = Bind("Panel/Bottom/BtnLeft");
    Handle<Button> ButtonConfirm = Bind("Panel/Bottom/BtnConfirm");
    Handle<Button> ButtonWatchAd = Bind("Panel/Bottom/BtnWatchAd");
    Handle<Button> ButtonLife = Bind("Panel/Bottom/BtnLife");
    Handle<Text> TextLeftBtn = Bind("Panel/Bottom/BtnLeft/Text");
    Handle<Text> TextConfirm = Bind("Panel/Bottom/BtnConfirm/Text");
    Handle<Text> TextWatchAd = Bind("Panel/Bottom/BtnWatchAd/Text");
    Handle<Text> TextLifeMoveNum = Bind("Panel/Bottom/BtnLife/MoveNum");
};

// The game's one general dialog: a title, a text, and the buttons that its record has actions for.
class ComWindowView final : public CanInListViewOf<ComWindowViewController, ComWindowViewParam> {
public:
    static constexpr Velk::UIViewInfoAttribute Info{"ComWindowView"};

private:
    void OnCreate() override;
    void OnShow() override;

    // An optional without a value hides the button, but one that holds an empty action still shows
    // it. The click runs the action first and closes afterwards.
    void Offer(Button& button, const std::optional<Action<>>& action, bool closes);
};

} // namespace Qingya::View
