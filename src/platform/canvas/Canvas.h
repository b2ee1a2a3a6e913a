#pragma once

#include "platform/scene/Component.h"

namespace Qingya {

// Puts an object on screen and decides what it is drawn in front of. The topmost canvas of a hierarchy covers
// the whole screen. A disabled canvas hides everything on it, and takes no input, while its objects live on.
class Canvas final : public Component {
public:
    Canvas();

    // A higher layer is in front, and within a layer a higher order. Canvases are sorted against each other
    // within the canvas that holds them; an object that merely holds some is lifted with the highest.
    void SetSorting(int layer, int order);
    void SetSortingOrder(int order) { SetSorting(_layer, order); }
    int SortingLayer() const { return _layer; }
    int SortingOrder() const { return _order; }

private:
    void OnEnabledChanged() override;

    int _layer = 0;
    int _order = 0;
};

// Fades an object with everything below it, and can shut input out of it.
class CanvasGroup final : public Component {
public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha);

    // Off: taps pass through to what lies behind.
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks);

    // Off: buttons, toggles and sliders within ignore taps.
    bool Interactable = true;

private:
    float _alpha = Setting("opacity", 1.0F);
    bool _blocksRaycasts = Setting("blocksRaycasts", true);
};

QINGYA_COMPONENT(Canvas);
QINGYA_COMPONENT(CanvasGroup);

} // namespace Qingya
