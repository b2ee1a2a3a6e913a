#pragma once

#include "framework/architecture/Roles.h"

namespace Qingya::GameLogic {

// Asks for a run and answers with EnterDungeonEvent, also when it is refused.
class EnterDungeonCommand final : public Velk::AbstractCommand {
public:
    explicit EnterDungeonCommand(int id) : _id(id) {}

private:
    void OnExecute() override;

    int _id;
};

// The player taps a cell.
class ExploreNodeCommand final : public Velk::AbstractCommand {
public:
    explicit ExploreNodeCommand(int index) : _index(index) {}

private:
    void OnExecute() override;

    int _index;
};

// Ends the run: through the teleport of that index, by IAdventure::ExitByEscape or by ExitByDefeat.
class ExitDungeonCommand final : public Velk::AbstractCommand {
public:
    explicit ExitDungeonCommand(int index) : _index(index) {}

private:
    void OnExecute() override;

    int _index;
};

// Shows a rewarded ad. Watched to its end, it revives the party and closes the defeat dialog.
class DungeonAgainLifeCommand final : public Velk::AbstractCommand {
    void OnExecute() override;
};

// Sweeps a six-realm dungeon and answers with EquipRewardEvent, also when it is refused.
class BlitzDungeonCommand final : public Velk::AbstractCommand {
public:
    explicit BlitzDungeonCommand(int id) : _id(id) {}

private:
    void OnExecute() override;

    int _id;
};

// The combat screen has closed.
class PlayDungeonViewAudioCommand final : public Velk::AbstractCommand {
    void OnExecute() override;
};

} // namespace Qingya::GameLogic
