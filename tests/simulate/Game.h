/*
 * Gives the simulation short names for the running game: models, systems and commands are all
 * reached through the one DravArchitecture interface, and the small readers at the end fetch the
 * current value on each call.
 */
#pragma once

#include "config/ConfigManager.h"
#include "game/resources/ResModel.h"
#include "game/roles/MainCharacterModel.h"
#include "game/start/DravArchitecture.h"
#include "game/world/WorldModel.h"

// The running game, as a screen reaches it.
namespace Qingya::Simulation {

using namespace GameLogic;

template <class T>
T& Model() {
    // Not checked for null, so the architecture must already hold a T.
    return *DravArchitecture::Interface().GetModel<T>();
}

template <class T>
T& System() {
    return *DravArchitecture::Interface().GetSystem<T>();
}

template <class Command, class... Args>
void Send(Args&&... args) {
    DravArchitecture::Interface().SendCommand<Command>(std::forward<Args>(args)...);
}

// What the role panel shows.
inline MainRole& Hero() {
    return Model<MainCharacterModel>().MainRole();
}
inline int Year() {
    return Model<WorldModel>().Year();
}
inline int Energy() {
    return Model<ResModel>().Energy.Value;
}
inline int Stones() {
    return Model<ResModel>().Stone.Value;
}

} // namespace Qingya::Simulation
