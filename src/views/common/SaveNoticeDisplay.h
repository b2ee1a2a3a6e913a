#pragma once

namespace Qingya::GameLogic {
class GameStorageSystem;
}

namespace Qingya::View {

// Tells the player what there is to hear of the saves: a failure in the common dialog, with its cause and
// the year that is safe, and the return to saving in a toast. Nothing when nothing waits.
void ShowSaveNotice(GameLogic::GameStorageSystem& storage);

} // namespace Qingya::View
