#pragma once

#include "framework/reddot/RangeString.h"
#include "platform/core/Delegate.h"

#include <memory>
#include <string>
#include <vector>

namespace Qingya::Velk {

class RedDotMananger;

// One counter of the red-dot tree. A leaf's value is set; an inner node's is the sum of its children.
class RedDotTreeNode final : public Tracked {
public:
    RedDotTreeNode(RedDotMananger& tree, std::string name, RedDotTreeNode* parent = nullptr);

    const std::string& Name() const { return _name; }
    const std::string& FullPath() const { return _fullPath; }
    const std::string& ToString() const { return _fullPath; }
    RedDotTreeNode* Parent() const { return _parent; }

    // Values. Setting that of an inner node throws; without an argument it is recomputed.
    int Value() const { return _value; }
    void ChangeValue(int newValue);
    void ChangeValue();

    void AddListener(Action<int> callback) { _onChangedCallback.Add(std::move(callback)); }
    void RemoveListener(const Action<int>& callback) { _onChangedCallback.Remove(callback); }
    void RemoveAllListener() { _onChangedCallback.Clear(); }

    // Children. Removing one destroys its subtree; ChildCount counts all descendants.
    const std::vector<std::unique_ptr<RedDotTreeNode>>& ChildNodes() const { return _children; }
    int ChildCount() const;
    RedDotTreeNode* GetChild(RangeString key) const;
    RedDotTreeNode& AddChild(RangeString key);
    RedDotTreeNode& GetOrAddChild(RangeString key);
    bool RemoveChild(RangeString key);
    void RemoveAllChild();

private:
    void InternalChangeValue(int newValue);
    void ChildrenWereRemoved();

    RedDotMananger& _tree;
    std::string _name;
    RedDotTreeNode* _parent;
    std::string _fullPath;
    int _value = 0;
    std::vector<std::unique_ptr<RedDotTreeNode>> _children;
    CallbackList<int> _onChangedCallback;
};

} // namespace Qingya::Velk
