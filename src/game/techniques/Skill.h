#pragma once

#include "platform/core/Record.h"

#include <vector>

namespace Qingya::GameLogic {

struct SkillStorageData {
    int _id = 0;
    int _star = 0;

    QINGYA_FIELDS(_id, _star)
};

struct SkillStorageDataList {
    std::vector<SkillStorageData> Skills;

    QINGYA_FIELDS(Skills)
};

// A technique with its stars. In an offer, the stars are those that learning it would reach.
class Skill {
public:
    Skill(int id, int star) : _id(id), _star(star) {}

    SkillStorageData ToData() const { return {_id, _star}; }

    int Id() const { return _id; }
    int Star() const { return _star; }
    void SetStar(int star) { _star = star; }

    bool operator==(const Skill&) const = default;

private:
    int _id;
    int _star;
};

// The techniques of one character, in the order learned.
class SkillData {
public:
    SkillData() = default;
    // Forgets a technique whose row the tables no longer have.
    explicit SkillData(const SkillStorageDataList& list);

    SkillStorageDataList ToData() const;

    // 0 for a technique not learned.
    int StarOf(int id) const;

    std::vector<Skill> Skills;
};

} // namespace Qingya::GameLogic
