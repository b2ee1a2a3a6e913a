#pragma once

#include "adventure/dungeon/DungeonData.h"

#include <memory>
#include <string_view>

namespace Qingya::GameLogic {

// Whatever a dungeon cell can hold.
class INodeElement {
public:
    virtual ~INodeElement() = default;

    // Whether nothing is left to do here, so that the party just walks through.
    virtual bool IsFinish() const = 0;
};

// An element that is saved with its map. Each kind is stored under its `TypeName`.
class NodeElement : public INodeElement {
public:
    virtual NodeElementData ToData() const = 0;
};

// Bare floor.
class ElementEmpty final : public NodeElement {
public:
    static constexpr std::string_view TypeName = "ElementEmpty";

    ElementEmpty() = default;
    explicit ElementEmpty(const NodeElementData&) {}

    bool IsFinish() const override { return true; }
    NodeElementData ToData() const override;
};

// The entry, on the first line.
class ElementInit final : public NodeElement {
public:
    static constexpr std::string_view TypeName = "ElementInit";

    ElementInit() = default;
    explicit ElementInit(const NodeElementData&) {}

    bool IsFinish() const override { return true; }
    NodeElementData ToData() const override;
};

// A way out with all the loot. It is never used up.
class ElementTeleport final : public NodeElement {
public:
    static constexpr std::string_view TypeName = "ElementTeleport";

    ElementTeleport() = default;
    explicit ElementTeleport(const NodeElementData&) {}

    bool IsFinish() const override { return false; }
    NodeElementData ToData() const override;
};

// A fight. The dungeon's tables decide with whom when it starts; the ids below are only kept in the save.
class ElementEnemy : public NodeElement {
public:
    bool Dead = false;

    bool IsFinish() const override { return Dead; }
    void SetDead() { Dead = true; }

protected:
    ElementEnemy() = default;
    explicit ElementEnemy(const NodeElementData& data) : Dead(data.Value_bool.Value_bool) {}
};

class ElementCommonEnemy final : public ElementEnemy {
public:
    static constexpr std::string_view TypeName = "ElementCommonEnemy";
    int EnemyId = 0;

    ElementCommonEnemy() = default;
    explicit ElementCommonEnemy(const NodeElementData& data)
        : ElementEnemy(data), EnemyId(data.Value_int.Value_int) {}

    NodeElementData ToData() const override;
};

class ElementEliteEnemy final : public ElementEnemy {
public:
    static constexpr std::string_view TypeName = "ElementEliteEnemy";
    int EliteId = 0;

    ElementEliteEnemy() = default;
    explicit ElementEliteEnemy(const NodeElementData& data)
        : ElementEnemy(data), EliteId(data.Value_int.Value_int) {}

    NodeElementData ToData() const override;
};

class ElementBoss final : public ElementEnemy {
public:
    static constexpr std::string_view TypeName = "ElementBoss";
    int BossId = 0;

    ElementBoss() = default;
    explicit ElementBoss(const NodeElementData& data)
        : ElementEnemy(data), BossId(data.Value_int.Value_int) {}

    NodeElementData ToData() const override;
};

// A chest with one treasure.
class ElementBox final : public NodeElement {
public:
    static constexpr std::string_view TypeName = "ElementBox";

    ElementBox() = default;
    explicit ElementBox(const NodeElementData& data) : _isOpen(data.Value_bool.Value_bool) {}

    bool IsFinish() const override { return _isOpen; }
    void SetOpen() { _isOpen = true; }
    NodeElementData ToData() const override;

private:
    bool _isOpen = false;
};

// A medicine, good for one use.
class ElementMedicine : public NodeElement {
public:
    bool IsFinish() const override { return _isCollect; }
    void Collect() { _isCollect = true; }

protected:
    ElementMedicine() = default;
    explicit ElementMedicine(const NodeElementData& data) : _isCollect(data.Value_bool.Value_bool) {}

private:
    bool _isCollect = false;
};

// Restores health.
class ElementRedMedicine final : public ElementMedicine {
public:
    static constexpr std::string_view TypeName = "ElementRedMedicine";

    ElementRedMedicine() = default;
    explicit ElementRedMedicine(const NodeElementData& data) : ElementMedicine(data) {}

    NodeElementData ToData() const override;
};

// Restores the shield.
class ElementBlueMedicine final : public ElementMedicine {
public:
    static constexpr std::string_view TypeName = "ElementBlueMedicine";

    ElementBlueMedicine() = default;
    explicit ElementBlueMedicine(const NodeElementData& data) : ElementMedicine(data) {}

    NodeElementData ToData() const override;
};

namespace DungeonSeriszeHelper {

// Rebuilds the element that the record names. An unknown name throws.
std::unique_ptr<NodeElement> GetNode(const NodeElementData& data);

} // namespace DungeonSeriszeHelper

} // namespace Qingya::GameLogic
