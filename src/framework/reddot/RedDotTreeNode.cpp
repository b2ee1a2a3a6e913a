/*
 * Holds a counter and passes its changes upwards. A leaf is set directly and an inner node is
 * summed from its children, and both ways meet in InternalChangeValue. That tells the node's own
 * listeners, then the tree's callback, and then queues the parent for recomputation. Removing
 * children queues the node itself, so its sum follows.
 */
#include "framework/reddot/RedDotTreeNode.h"

#include "framework/reddot/RedDotMananger.h"
#include "platform/core/Numbers.h"

#include <stdexcept>

namespace Qingya::Velk {

// The root's name is left out of full paths: a child of the root is just "Main", and its child is
// "Main/Partner".
RedDotTreeNode::RedDotTreeNode(RedDotMananger& tree, std::string name, RedDotTreeNode* parent)
    : _tree(tree),
      _name(std::move(name)),
      _parent(parent),
      _fullPath(parent && parent->Parent() ? parent->FullPath() + RedDotMananger::Separator + _name : _name) {
}

void RedDotTreeNode::ChangeValue(int newValue) {
    if (!_children.empty()) {
        throw std::logic_error("不允许直接改变非叶子节点的值：" + _fullPath);
    }
    InternalChangeValue(newValue);
}

// Without children the sum is 0, which is how a node that lost its last child is reset. Large sums
// stop at the limit of int instead of wrapping.
void RedDotTreeNode::ChangeValue() {
    int sum = 0;
    for (const auto& child : _children) {
        sum = SaturatingAdd(sum, child->Value());
    }
    InternalChangeValue(sum);
}

void RedDotTreeNode::InternalChangeValue(int newValue) {
    // An unchanged value ends the climb here: no callbacks, and the parent is not queued.
    if (newValue == _value) {
        return;
    }
    _value = newValue;
    const Handle<RedDotTreeNode> self = this; // A listener may remove this node.
    _onChangedCallback(newValue);
    if (self) {
        _tree.onNodeValueChangedCallback(*this, newValue);
    }
    // Asked again because the tree's callback may have removed the node too, and _parent would
    // then be read from a destroyed object.
    if (self) {
        _tree.MarkDirtyNode(_parent);
    }
}

int RedDotTreeNode::ChildCount() const {
    int count = 0;
    for (const auto& child : _children) {
        // One for the child plus all below it: with children B and C, and D under C, the count is
        // 3.
        count += 1 + child->ChildCount();
    }
    return count;
}

RedDotTreeNode* RedDotTreeNode::GetChild(RangeString key) const {
    for (const auto& child : _children) {
        if (RangeString(child->Name()) == key) {
            return child.get();
        }
    }
    return nullptr;
}

RedDotTreeNode& RedDotTreeNode::AddChild(RangeString key) {
    if (GetChild(key)) {
        throw std::logic_error("子节点添加失败，不允许重复添加：" + _fullPath);
    }
    // The key only views the caller's path, so the node gets a string of its own. The unique_ptr
    // keeps its address fixed when the vector grows, so the returned reference survives later
    // additions.
    RedDotTreeNode& child =
        *_children.emplace_back(std::make_unique<RedDotTreeNode>(_tree, key.ToString(), this));
    _tree.onNodeNumChangedCallback();
    return child;
}

RedDotTreeNode& RedDotTreeNode::GetOrAddChild(RangeString key) {
    RedDotTreeNode* child = GetChild(key);
    return child ? *child : AddChild(key);
}

bool RedDotTreeNode::RemoveChild(RangeString key) {
    const RedDotTreeNode* leaving = GetChild(key);
    if (!leaving) {
        return false;
    }
    // Compares addresses, since the key may view the name of the very node being destroyed.
    std::erase_if(_children, [&](const auto& child) { return child.get() == leaving; });
    ChildrenWereRemoved();
    return true;
}

void RedDotTreeNode::RemoveAllChild() {
    if (!_children.empty()) {
        _children.clear();
        ChildrenWereRemoved();
    }
}

void RedDotTreeNode::ChildrenWereRemoved() {
    // For the root this does nothing, as MarkDirtyNode ignores it.
    _tree.MarkDirtyNode(this);
    _tree.onNodeNumChangedCallback();
}

} // namespace Qingya::Velk
