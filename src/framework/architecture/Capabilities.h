#pragma once

#include "framework/architecture/IArchitecture.h"

#include <utility>

// What a class may ask of its architecture. A role brings a fixed set of these; a class gains another
// by deriving from it as well. A call that a class may not make does not compile.

namespace Qingya::Velk {

class IBelongToArchitecture {
public:
    virtual ~IBelongToArchitecture() = default;
    virtual IArchitecture& GetArchitecture() const = 0;
};

// For the roles that the architecture hands itself to.
class ICanSetArchitecture : public virtual IBelongToArchitecture {
public:
    void SetArchitecture(IArchitecture& architecture) { _architecture = &architecture; }
    IArchitecture& GetArchitecture() const final { return *_architecture; }

private:
    IArchitecture* _architecture = nullptr;
};

class ICanGetSystem : public virtual IBelongToArchitecture {
public:
    template <class T>
    T* GetSystem() const {
        return GetArchitecture().GetSystem<T>();
    }
};

class ICanGetModel : public virtual IBelongToArchitecture {
public:
    template <class T>
    T* GetModel() const {
        return GetArchitecture().GetModel<T>();
    }
};

class ICanGetUtility : public virtual IBelongToArchitecture {
public:
    template <class T>
    T* GetUtility() const {
        return GetArchitecture().GetUtility<T>();
    }
};

class ICanRegisterEvent : public virtual IBelongToArchitecture {
public:
    template <class T>
    UnregisterPtr RegisterEvent(Action<const T&> handler) const {
        return GetArchitecture().RegisterEvent<T>(std::move(handler));
    }
    template <class T>
    void UnregisterEvent(const Action<const T&>& handler) const {
        GetArchitecture().UnregisterEvent<T>(handler);
    }
};

class ICanSendEvent : public virtual IBelongToArchitecture {
public:
    template <class T>
    void SendEvent() const {
        GetArchitecture().SendEvent<T>();
    }
    template <class T>
    void SendEvent(const T& event) const {
        GetArchitecture().SendEvent(event);
    }
};

class ICanSendCommand : public virtual IBelongToArchitecture {
public:
    void SendCommand(ICommand& command) const { GetArchitecture().SendCommand(command); }
    void SendCommand(ICommand&& command) const { GetArchitecture().SendCommand(command); }
    template <class T, class... Args>
    void SendCommand(Args&&... args) const {
        GetArchitecture().SendCommand<T>(std::forward<Args>(args)...);
    }
};

class ICanSendQuery : public virtual IBelongToArchitecture {
public:
    template <class Query>
    auto SendQuery(Query&& query) const {
        return GetArchitecture().SendQuery(query);
    }
};

} // namespace Qingya::Velk
