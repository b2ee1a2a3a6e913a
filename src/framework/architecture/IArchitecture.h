#pragma once

#include "framework/architecture/IOCContainer.h"
#include "framework/event/TypeEventSystem.h"

#include <concepts>
#include <memory>
#include <type_traits>
#include <vector>

namespace Qingya::Velk {

class ICommand;
class IModel;
class IQueryBase;
class ISystem;
class IUtility;

// The spine of the rules. It owns the systems (rules), models (state) and utilities (infrastructure),
// each under the type it was registered as, and carries commands, queries and events. All of it is
// synchronous, and nothing is caught.
class IArchitecture {
public:
    virtual ~IArchitecture() = default;

    // Registering; without an argument the part is default-constructed. Parts registered during Init
    // wait for the first pass, models before systems; later ones are initialised at once.
    template <std::derived_from<ISystem> T>
    T& RegisterSystem(std::shared_ptr<T> system = std::make_shared<T>()) {
        _container.Register(system);
        Admit(static_cast<ISystem&>(*system));
        return *system;
    }
    template <std::derived_from<IModel> T>
    T& RegisterModel(std::shared_ptr<T> model = std::make_shared<T>()) {
        _container.Register(model);
        Admit(static_cast<IModel&>(*model));
        return *model;
    }
    template <std::derived_from<IUtility> T>
    T& RegisterUtility(std::shared_ptr<T> utility = std::make_shared<T>()) {
        _container.Register(utility);
        return *utility;
    }

    // Looking up. Null when nothing is registered under exactly T.
    template <std::derived_from<ISystem> T>
    T* GetSystem() const {
        return _container.Get<T>();
    }
    template <std::derived_from<IModel> T>
    T* GetModel() const {
        return _container.Get<T>();
    }
    template <std::derived_from<IUtility> T>
    T* GetUtility() const {
        return _container.Get<T>();
    }

    // Commands and queries, given as objects or built in place: `SendCommand<DigCommand>(cell)`.
    void SendCommand(ICommand& command) { ExecuteCommand(command); }
    void SendCommand(ICommand&& command) { ExecuteCommand(command); }
    template <std::derived_from<ICommand> T, class... Args>
    void SendCommand(Args&&... args) {
        T command(std::forward<Args>(args)...);
        ExecuteCommand(command);
    }
    template <class Query>
    auto SendQuery(Query&& query) {
        PrepareQuery(query);
        return query.Execute();
    }

    // Events.
    template <class T>
    void SendEvent() const {
        _eventSystem.Send<T>();
    }
    template <class T>
    void SendEvent(const T& event) const {
        _eventSystem.Send(event);
    }
    template <class T>
    UnregisterPtr RegisterEvent(Action<const T&> handler) {
        return _eventSystem.Register<T>(std::move(handler));
    }
    template <class T>
    void UnregisterEvent(const Action<const T&>& handler) {
        _eventSystem.Unregister<T>(handler);
    }

protected:
    // Registers the parts.
    virtual void Init() = 0;

    virtual void ExecuteCommand(ICommand& command);
    virtual void PrepareQuery(IQueryBase& query);

    void InitWaitingParts();

private:
    void Admit(ISystem& system);
    void Admit(IModel& model);

    // The bus outlives the parts, which may hold registrations on it.
    TypeEventSystem _eventSystem;
    IOCContainer _container;
    std::vector<IModel*> _models;
    std::vector<ISystem*> _systems;
    bool _hasInit = false;
};

} // namespace Qingya::Velk
