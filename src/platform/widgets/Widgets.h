#pragma once

// Everything that a screen's controller binds.

#include "platform/canvas/Canvas.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/ListAdapter.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/Toggle.h"
