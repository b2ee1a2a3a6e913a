/*
 * Shows short messages that fade in, stay and fade out, and reuses their instances. TakeAndPlay
 * takes an idle instance from the pool of its asset name or makes one from the loaded template,
 * SetToast fills it, and PlayToast animates it. Completion of the animation puts it back in the
 * pool, so a playing instance is never handed out again.
 */
#include "framework/ui/ToastPlayer.h"

#include "framework/extensions/SceneObjectExtension.h"
#include "framework/manager/ResManager.h"
#include "framework/utils/UIUtil.h"
#include "platform/canvas/Screen.h"
#include "platform/canvas/Template.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace Qingya::Velk {

Vec2 UIToastParam::ScreenCenter() {
    return Screen::Size() / 2;
}

Task<> ToastPlayer::TakeAndPlay(UIToastParam param) {
    Handle<CanvasGroup> group;
    // A new name gets an empty list here and so goes on to loading.
    if (auto& idle = _poolToast[param.assetName]; !idle.empty()) {
        group = idle.front();
        idle.erase(idle.begin());
    } else if (const auto original = co_await ResManager::LoadAssetAsync<Template>(param.assetName)) {
        const Handle<SceneObject> toast = original->Instantiate(&Object());
        SceneObjectExtension::SetLayerRecursively(toast, Object().Layer());
        group = toast->GetOrAddComponent<CanvasGroup>();
        group->Interactable = false;
        group->SetBlocksRaycasts(false);
    } else {
        co_return;
    }
    SetToast(*group, param);
    // The callback copies the name because param ends with this coroutine, before the animation
    // does.
    PlayToast(group, param, [this, group, key = param.assetName] { _poolToast[key].push_back(group); });
}

void ToastPlayer::SetToast(CanvasGroup& group, const UIToastParam& param) {
    SceneObject& toast = group.Object();
    // The counter grows with each showing, so a later toast gets a higher order than earlier ones
    // with the same param.sortingOrder.
    toast.GetOrAddComponent<Canvas>()->SetSorting(static_cast<int>(param.sortingLayer),
                                                  param.sortingOrder + ++_toastOrder);

    const auto text = toast.GetComponentInChildren<Text>();
    text->SetText(param.content);
    text->SetColor(param.color);

    const auto background = toast.GetComponentInChildren<Image>();
    background->SetEnabled(param.bgShow);
    background->SetColor(param.bgColor);
    if (param.bgSprite) {
        background->SetSprite(param.bgSprite);
    }
    group.SetAlpha(0);
    toast.SetAsLastSibling();
}

void ToastPlayer::PlayToast(const Handle<CanvasGroup>& group, const UIToastParam& param, Action<> callback) {
    const Handle<SceneObject> toast = &group->Object();
    const Vec2 start = PositionConverter::ScreenToUILocalPoint(Object(), param.screenPoint);
    toast->SetLocalPosition(start);
    // Join runs each fade beside the move before it. Both offsets count from start: with start.y
    // 100 and offsets 50 and 80, y goes to 150, then 180, then straight back to 100.
    Tweens::Sequence(toast)
        .SetRealTime()
        .Append(Tweens::MoveY(toast, start.y + param.fadeinOffset, param.fadeinDuration))
        .Join(Tweens::Fade(group, 1, param.fadeinDuration))
        .AppendInterval(param.stay)
        .Append(Tweens::MoveY(toast, start.y + param.fadeoutOffset, param.fadeoutDuration))
        .Join(Tweens::Fade(group, 0, param.fadeoutDuration))
        .Append(Tweens::MoveY(toast, start.y, 0))
        .OnComplete(std::move(callback));
}

} // namespace Qingya::Velk
