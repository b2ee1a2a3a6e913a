#pragma once

#include "framework/architecture/Architecture.h"

namespace Qingya::GameLogic {

// Settles a life that ended in death. It pays for the years that were lived to their end.
class HeavenSystem final : public Velk::AbstractSystem {
public:
    // How many times the soul is paid: plainly, and after an ad.
    static constexpr int PuTongLingQu = 1;
    static constexpr int GuangGaoLingQu = 3;
    static int GetPuTongLingQu() { return PuTongLingQu; }
    static int GetGuangGaoLingQu() { return GuangGaoLingQu; }

    // The soul of one claim, and the blood stones.
    int CalZhenYuanNum() const;
    int CalBloodStoneNum() const;
    // Pays the blood stones once and the soul `num` times.
    void RecordData(int num);

    // Counts one more reincarnation.
    void CalLunHuiNum();

private:
    int YearsCompleted() const;
};

} // namespace Qingya::GameLogic
