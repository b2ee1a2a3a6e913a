#pragma once

namespace Qingya::Velk {

// How a write ended. Of the failures, the first two are the player's to mend.
enum class SaveResult { Saved, DiskFull, FolderNotWritable, Failed };

} // namespace Qingya::Velk
