#pragma once

#include "framework/architecture/Architecture.h"
#include "platform/core/Strings.h"
#include "platform/scene/Component.h"

#include <memory>

namespace Qingya::Velk {
class IGameSave;
}

namespace Qingya::GameLogic {

// The game's rules and state, reached through `DravArchitecture::Interface()`.
//
// The first access loads every record that outlives a life, so the tables and the user id must be there by
// then. It is never rebuilt: a new life resets the models instead.
class DravArchitecture final : public Velk::Architecture<DravArchitecture> {
public:
    // Before the first access: keep the saves in this store instead of the player's files.
    static void UseSaveStore(std::shared_ptr<Velk::IGameSave> store);

    // Registers a component, on a new scene object named after it, as a utility. The scene owns it.
    template <class T>
    T& RegisterMonoUtility() {
        T& utility = *SceneObject::Create(TypeName(typeid(T)))->template AddComponent<T>();
        return RegisterUtility(std::shared_ptr<T>(std::shared_ptr<void>(), &utility));
    }

    // A scene object that outlasts every scene.
    Handle<SceneObject> PersistentRoot;

private:
    void Init() override;

    void RegisterUtilities();
    void RegisterSystems();
    void RegisterModels();
};

// The base of a screen or widget that works with the game's rules.
class GameController : public Velk::IController {
public:
    Velk::IArchitecture& GetArchitecture() const final { return DravArchitecture::Interface(); }
};

} // namespace Qingya::GameLogic
