#pragma once

#include "game/GameIds.h"
#include "game/attributes/AttrSource.h"
#include "game/resources/ResModel.h"
#include "support/game/GameTest.h"

#include <string>

namespace Qingya::Testing {

// The first year of a life in a small world with a map, dungeons, tribulations and a secret place.
// AdventureTest.cpp lists the rows. The main character has 100 LD, 20 GG, 100 QX and 20 energy.
class AdventureTest : public GameTest {
protected:
    AdventureTest();

    static GameLogic::MaxValueRes& Energy() { return Model<GameLogic::ResModel>().Energy; }
    static bool IsRedDotLit(const std::string& path);
};

} // namespace Qingya::Testing
