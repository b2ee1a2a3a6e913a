#pragma once

#include "platform/core/Delegate.h"

#include <memory>
#include <string>

namespace Qingya::cfg::Items {
struct ItemCfg;
}

namespace Qingya::GameLogic {

// A stack of one item in the item store. Counts are changed through ItemHelper, which also saves them.
class Item : public std::enable_shared_from_this<Item> {
public:
    virtual ~Item() = default;

    // Takes the count as it is, even above the row's cap.
    virtual void Init(const cfg::Items::ItemCfg& itemCfg, int num);
    // Returns the object to its pool: nobody may keep it afterwards.
    virtual void OnRecover();

    int ID() const { return _id; }
    const cfg::Items::ItemCfg& Cfg() const { return *_cfg; }
    int LeftNum() const { return _leftNum; }

    // Holds the count between 0 and the row's cap.
    void AddNum(int num);
    // Takes num away if there are that many.
    bool Use(int num);

protected:
    // Called only when the count differs.
    virtual void SetLeftNum(int newValue) { _leftNum = newValue; }

private:
    int _id = 0;
    int _leftNum = 0;
    const cfg::Items::ItemCfg* _cfg = nullptr;
};

// A currency: an item with a flag, whose count the screens can watch.
class ItemHasEvent final : public Item {
public:
    void Init(const cfg::Items::ItemCfg& itemCfg, int num) override;
    void OnRecover() override;

    void RegisterOnValueChanged(const Action<int>& listener) { _onValueChanged.Add(listener); }
    void UnRegisterOnValueChanged(const Action<int>& listener) { _onValueChanged.Remove(listener); }

    std::string msgName;

private:
    void SetLeftNum(int newValue) override;

    CallbackList<int> _onValueChanged;
};

} // namespace Qingya::GameLogic
