#pragma once

#include "platform/core/Record.h"

// The enumerations of the design data. Their numbers are stored in table files and in saves.
namespace Qingya::cfg {

namespace Role {

// LD, GG, QX, WX, ML and WW are the six base attributes. A trailing P marks the percentage that scales a kind
// (except in CRITICALP, a chance). The table `Attr` names and describes each.
enum class AttrType {
    NONE,
    LD,
    GG,
    QX,
    WX,
    ML,
    WW,
    ATTK,
    SHIELD,
    MAXHP,
    CRITICALP,
    CRITICALV,
    SPEED,
    SHIELDRECOVER,
    LDP,
    GGP,
    QXP,
    WXP,
    MLP,
    WWP,
    ATTKP,
    SHIELDP,
    MAXHPP,
    SPEEDP,
    DAMAGEP,
    SHIELDRECOVERP,
    DAMAGEREDUCE,
    ATTKDAMAGE,
    TL,
    HPRECOVERP
};
QINGYA_ENUM(AttrType, NONE, LD, GG, QX, WX, ML, WW, ATTK, SHIELD, MAXHP, CRITICALP, CRITICALV, SPEED,
            SHIELDRECOVER, LDP, GGP, QXP, WXP, MLP, WWP, ATTKP, SHIELDP, MAXHPP, SPEEDP, DAMAGEP,
            SHIELDRECOVERP, DAMAGEREDUCE, ATTKDAMAGE, TL, HPRECOVERP)

enum class Gender { MALE = 1, FEMALE };
QINGYA_ENUM(Gender, MALE, FEMALE)

} // namespace Role

namespace Items {

// The rarity of an item. GREEN, not WHITE, is the lowest.
enum class EQuality { GREEN = 1, WHITE, BLUE, PURPLE, ORANGE, RED };
QINGYA_ENUM(EQuality, GREEN, WHITE, BLUE, PURPLE, ORANGE, RED)

enum class EquipSlot { HAND = 1, BODY, SHOE, RING };
QINGYA_ENUM(EquipSlot, HAND, BODY, SHOE, RING)

enum class ActionType { ADDPRO = 1, ADDTALENT };
QINGYA_ENUM(ActionType, ADDPRO, ADDTALENT)

enum class ActionRunType { RUN = 1 };
QINGYA_ENUM(ActionRunType, RUN)

} // namespace Items

namespace Skills {

enum class SkillType { NONE, XINFA, MAIN, ACTIVE, PASSIVE };
QINGYA_ENUM(SkillType, NONE, XINFA, MAIN, ACTIVE, PASSIVE)

// The school of a technique; TONGYONG ones belong to none.
enum class SkillClass { NONE, TONGYONG, JINYU, QINGYUN };
QINGYA_ENUM(SkillClass, NONE, TONGYONG, JINYU, QINGYUN)

// When a skill acts.
enum class ActiveType { COMBAT = 1, COMBATEND, LEARNSKILL };
QINGYA_ENUM(ActiveType, COMBAT, COMBATEND, LEARNSKILL)

enum class AttackType { NONE, DAMAGE, RECOVER, SHIELDRECOVER };
QINGYA_ENUM(AttackType, NONE, DAMAGE, RECOVER, SHIELDRECOVER)

enum class Effect { NONE, FJZJ };
QINGYA_ENUM(Effect, NONE, FJZJ)

} // namespace Skills

namespace Combats {

// When a passive skill fires.
enum class TriggerType { NONE, DAMAGE, USEMAINSKILL, HURT, BEFORE_BE_DAMAGE };
QINGYA_ENUM(TriggerType, NONE, DAMAGE, USEMAINSKILL, HURT, BEFORE_BE_DAMAGE)

// The control that a buff puts on its holder.
enum class CtrlType { NONE, FROZON, DIZZY, NOCRITICAL };
QINGYA_ENUM(CtrlType, NONE, FROZON, DIZZY, NOCRITICAL)

} // namespace Combats

namespace Plots {

// How a story step continues.
enum class PlotEvent { None, SelectByAttrSingle, SelectAB, SelectA, PartnerDead, Union, SelectByAttr };
QINGYA_ENUM(PlotEvent, None, SelectByAttrSingle, SelectAB, SelectA, PartnerDead, Union, SelectByAttr)

// The part that a step plays in its story.
enum class PlotType { None, Start, Random, Common, PartnerAttr, PartnerPause, PartnerHate };
QINGYA_ENUM(PlotType, None, Start, Random, Common, PartnerAttr, PartnerPause, PartnerHate)

} // namespace Plots

namespace Buildings {

// What a building holds: stories, the six-realm dungeons or the demon dungeons.
enum class BuildingType { PLOT = 1, LIUDAO, TIANMO };
QINGYA_ENUM(BuildingType, PLOT, LIUDAO, TIANMO)

} // namespace Buildings

namespace Dungeons {

// A six-realm dungeon or a demon dungeon.
enum class DungeonType { LIUDAO = 1, TIANMO };
QINGYA_ENUM(DungeonType, LIUDAO, TIANMO)

} // namespace Dungeons

namespace Bloods {

// Partners are born only with COMMON bloodlines.
enum class BloodType { COMMON = 1, ROLE };
QINGYA_ENUM(BloodType, COMMON, ROLE)

// How a bloodline acts: at once, on every later gain, or by a rule of its own.
enum class BloodBassType { Direc = 1, WhenAdd, Other };
QINGYA_ENUM(BloodBassType, Direc, WhenAdd, Other)

} // namespace Bloods

// The grade of a bloodline.
enum class TypeQuality { NU, B, A, S, SS };
QINGYA_ENUM(TypeQuality, NU, B, A, S, SS)

enum class EndPlotStage { Start = 1, Partner, Common, End };
QINGYA_ENUM(EndPlotStage, Start, Partner, Common, End)

enum class EndPlotType { One = 1, Two, Three, Four };
QINGYA_ENUM(EndPlotType, One, Two, Three, Four)

enum class PlotRewardType { Stone = 1, Energy };
QINGYA_ENUM(PlotRewardType, Stone, Energy)

enum class PlotEffectType {
    ADDZHENYUAN = 1,
    SETPERIOD,
    ADDSTONE,
    ADDATTR,
    ADDTEATURE,
    ADDFEMALE,
    ADDCOUNTFILTER
};
QINGYA_ENUM(PlotEffectType, ADDZHENYUAN, SETPERIOD, ADDSTONE, ADDATTR, ADDTEATURE, ADDFEMALE, ADDCOUNTFILTER)

// The guide of the main screen or of the dungeons.
enum class NewPeopleGuidanceType { MainGame = 1, FuBen };
QINGYA_ENUM(NewPeopleGuidanceType, MainGame, FuBen)

// Where a strike of a tribulation lands.
enum class ThunderAreaType { None = 1, Blue, Gold };
QINGYA_ENUM(ThunderAreaType, None, Blue, Gold)

enum class RobberyType { None, TM, HY, RJ, GJ, TJ, XJ, MJ, DJ };
QINGYA_ENUM(RobberyType, None, TM, HY, RJ, GJ, TJ, XJ, MJ, DJ)

namespace test {

enum class AccessFlag { WRITE = 1, READ = 2, TRUNCATE = 4, NEW = 8, READ_WRITE = WRITE | READ };
QINGYA_ENUM(AccessFlag, WRITE, READ, TRUNCATE, NEW, READ_WRITE)

} // namespace test

} // namespace Qingya::cfg
