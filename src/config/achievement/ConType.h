#pragma once

#include "config/Enums.h"
#include "config/Row.h"

namespace Qingya::cfg::Achieve {

inline constexpr std::string_view GroupName = "Achieve";

// A condition of an achievement.
struct ConType : TableRow {
    QINGYA_FAMILY(ConType)
};

using ConTypeList = std::vector<std::unique_ptr<ConType>>;

// The main character's final attribute is at least Value.
struct ConTypeAttrSingle final : Row<ConTypeAttrSingle, ConType> {
    Role::AttrType Type{};
    int Value = 0;
    QINGYA_ROW(ConTypeAttrSingle, Type, Value)
};

// The difficulty is at least GameLevel.
struct ConTypeLevelDifficulty final : Row<ConTypeLevelDifficulty, ConType> {
    int GameLevel = 0;
    QINGYA_ROW(ConTypeLevelDifficulty, GameLevel)
};

// This life saw every one of the plots.
struct ConTypeMTriggerPlot final : Row<ConTypeMTriggerPlot, ConType> {
    std::vector<int> MplotId;
    QINGYA_ROW(ConTypeMTriggerPlot, MplotId)
};

// The partner's favour level is at least Favorability.
struct ConTypePanter final : Row<ConTypePanter, ConType> {
    int PartnerId = 0;
    int Favorability = 0;
    QINGYA_ROW(ConTypePanter, PartnerId, Favorability)
};

// The realm is exactly GamePeriod.
struct ConTypePeriod final : Row<ConTypePeriod, ConType> {
    int GamePeriod = 0;
    QINGYA_ROW(ConTypePeriod, GamePeriod)
};

// At least Num lives were lived.
struct ConTypeReincarnation final : Row<ConTypeReincarnation, ConType> {
    int Num = 0;
    QINGYA_ROW(ConTypeReincarnation, Num)
};

// The team, with the main character, is exactly TeamNum strong.
struct ConTypeTeam final : Row<ConTypeTeam, ConType> {
    int TeamNum = 0;
    QINGYA_ROW(ConTypeTeam, TeamNum)
};

// This life saw one of the plots.
struct ConTypeTriggerPlot final : Row<ConTypeTriggerPlot, ConType> {
    std::vector<int> PlotId;
    QINGYA_ROW(ConTypeTriggerPlot, PlotId)
};

// Exactly Value bloodlines have the grade; for NU, they have exactly Value different grades.
struct ConTypeXuemai final : Row<ConTypeXuemai, ConType> {
    TypeQuality Type{};
    int Value = 0;
    QINGYA_ROW(ConTypeXuemai, Type, Value)
};

QINGYA_KINDS(ConType, ConTypeAttrSingle, ConTypeLevelDifficulty, ConTypeMTriggerPlot, ConTypePanter,
             ConTypePeriod, ConTypeReincarnation, ConTypeTeam, ConTypeTriggerPlot, ConTypeXuemai)

} // namespace Qingya::cfg::Achieve
