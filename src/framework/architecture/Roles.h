/*
 * Fixes what each kind of part may reach: a role inherits one capability for each thing it is
 * allowed to do. The architecture works through the interfaces, while concrete parts derive from
 * the bases at the end. Those bases seal the interface's entry point and pass control to a
 * protected hook.
 */
#pragma once

#include "framework/architecture/Capabilities.h"
#include "platform/core/Handle.h"

namespace Qingya::Velk {

// Rules. Systems are initialised after every model.
class ISystem : public Tracked,
                public ICanSetArchitecture,
                public ICanGetSystem,
                public ICanGetModel,
                public ICanGetUtility,
                public ICanRegisterEvent,
                public ICanSendEvent {
public:
    virtual void Init() = 0;
};

// State.
class IModel : public Tracked, public ICanSetArchitecture, public ICanGetUtility, public ICanSendEvent {
public:
    virtual void Init() = 0;
};

// Infrastructure, which knows nothing of the architecture.
class IUtility {
public:
    virtual ~IUtility() = default;
};

// Something the player does.
class ICommand : public ICanSetArchitecture,
                 public ICanGetSystem,
                 public ICanGetModel,
                 public ICanGetUtility,
                 public ICanSendEvent,
                 public ICanSendCommand,
                 public ICanSendQuery {
public:
    virtual void Execute() = 0;
};

// Free of the result type, so IArchitecture::PrepareQuery can be a single virtual method that
// takes any query.
class IQueryBase : public ICanSetArchitecture,
                   public ICanGetSystem,
                   public ICanGetModel,
                   public ICanSendQuery {};

// A question that changes nothing.
template <class T>
class IQuery : public IQueryBase {
public:
    virtual T Execute() = 0;
};

// A screen or widget. It answers GetArchitecture itself.
class IController : public ICanGetSystem,
                    public ICanGetModel,
                    public ICanRegisterEvent,
                    public ICanSendCommand,
                    public ICanSendQuery {};

// The bases to derive from.

class AbstractSystem : public ISystem {
protected:
    virtual void OnInit() {}

private:
    // Final, so a derived system can only add to OnInit; being private, it is called through
    // ISystem.
    void Init() final { OnInit(); }
};

class AbstractModel : public IModel {
protected:
    virtual void OnInit() {}

private:
    void Init() final { OnInit(); }
};

class AbstractCommand : public ICommand {
protected:
    virtual void OnExecute() = 0;

private:
    // Can be private because the architecture runs commands through ICommand&.
    void Execute() final { OnExecute(); }
};

template <class T>
class AbstractQuery : public IQuery<T> {
public:
    // Public, unlike the command's, because SendQuery calls Execute on the concrete query type.
    T Execute() final { return OnExecute(); }

protected:
    virtual T OnExecute() = 0;
};

} // namespace Qingya::Velk
