#pragma once

#include "framework/reddot/RedDotTreeNode.h"
#include "framework/singleton/SceneSingleton.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Qingya::Velk {

// The tree of counters behind the notification badges, addressed by paths such as "Main/Partner".
// A leaf changes at once; the change climbs one level a frame.
class RedDotMananger final : public SceneSingleton<RedDotMananger> {
public:
    static constexpr char Separator = '/';

    // Every operation on a path creates its missing nodes, and throws if a segment is empty.
    RedDotTreeNode& GetTreeNode(std::string_view path);
    RedDotTreeNode& Root() { return _root; }

    void ChangeValue(std::string_view path, int newValue) { GetTreeNode(path).ChangeValue(newValue); }
    int GetValue(std::string_view path) { return GetTreeNode(path).Value(); }

    // An empty callback touches nothing.
    RedDotTreeNode* AddListener(std::string_view path, Action<int> callback);
    void RemoveListener(std::string_view path, const Action<int>& callback);
    void RemoveAllListener(std::string_view path) { GetTreeNode(path).RemoveAllListener(); }

    // False for a path that was never resolved itself.
    bool RemoveTreeNode(std::string_view path);
    void RemoveAllTreeNode();

    // Queues a node for the next frame's recomputation. The root is never recomputed.
    void MarkDirtyNode(RedDotTreeNode* node);

    Action<> onNodeNumChangedCallback;
    Action<RedDotTreeNode&, int> onNodeValueChangedCallback;

private:
    void Update() override;

    RedDotTreeNode _root{*this, "Root"};
    std::map<std::string, Handle<RedDotTreeNode>, std::less<>> _allNodes;
    std::vector<Handle<RedDotTreeNode>> _dirtyNodes;
};

} // namespace Qingya::Velk
