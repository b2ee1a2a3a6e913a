/*
 * Tests the tables behind a fighter's strength against rules that game code depends on, from
 * attributes to the techniques a heart method offers. AuditCharacters runs one check per group of
 * tables; the checks share nothing but the Audit, read its Data and append to its Problems, so a
 * failed rule does not stop the ones after it. Where a missing row would be dereferenced, the
 * check tests for null first, since Expect reports and then carries on. References ending in _Ref
 * are followed without a test, so they must be resolved before the audit starts.
 */
#include "game/GameIds.h"
#include "tables/Audit.h"

namespace Qingya::cfg {

namespace {

using namespace GameLogic;
using Combats::TriggerType;
using Role::AttrType;

// The star count that a learnable skill must have data for; AuditTechniques also uses it as the
// number of level-ups that finish one technique.
constexpr std::size_t MaxStars = 3;
// The number of techniques that must still be left to offer at the last level-up.
constexpr int TechniquesOffered = 3;
// Three cards can be redrawn without repeating one, and a partner can be born with three.
constexpr int StartingBloodlines = 6;
// Counted among the six above, not in addition to them.
constexpr int StartingCommonBloodlines = 3;

// Checks the links between attributes: each flat value must name its percentage as BitKey, and
// following BitKey from row to row must come to an end.
void AuditAttributes(Audit& audit) {
    using enum AttrType;
    const Role::Attr& table = audit.Data.Attr;
    for (const auto& [kind, name] : EnumEntries<AttrType>()) {
        audit.Expect(kind == NONE || table.GetByKey(kind), "Attr needs a row for {}", name);
    }
    // SPEED is the exception among the four: its BitType must be something other than 1, because
    // its percentage divides the value, while the other three need exactly 1 to be multiplied.
    for (const auto& [kind, percent] :
         {std::pair(ATTK, ATTKP), {SHIELD, SHIELDP}, {MAXHP, MAXHPP}, {SPEED, SPEEDP}}) {
        const auto* row = table.GetByKey(kind);
        // A null row passes here because the loop above has already reported it as missing.
        audit.Expect(!row || (row->BitKey == percent && (row->BitType == 1) == (kind != SPEED)),
                     "Attr {} must be {} by {}", EnumName(kind), kind == SPEED ? "divided" : "multiplied",
                     EnumName(percent));
    }
    for (const auto& row : table.DataList()) {
        const auto* link = &row;
        // A chain without a circle visits no row twice, so it runs out within as many steps as
        // there are rows. With three rows A to B to C, the third step makes link null; if C
        // pointed back to A, link would still be set after three steps and the row is reported.
        // The limit also keeps a circle from looping forever.
        for (int steps = Audit::RowCount(table); link && steps > 0; --steps) {
            link = link->BitKey == NONE ? nullptr : table.GetByKey(link->BitKey);
        }
        audit.Expect(!link, "Attr {}: its BitKey leads round in a circle", FieldText(row.Key));
    }
}

// Compares the critical chance with the critical multiplier. With canGainChance the multiplier is
// required even if the starting chance is 0, because a later gain could bring it into use.
void AuditCriticalHits(Audit& audit, const std::string& owner, const std::vector<Role::AttrPair>& attrs,
                       bool canGainChance) {
    // An attribute that is not listed counts as 0, so leaving out CRITICALV fails just as a value
    // below 1 does. If a kind is listed twice, the first entry is the one read.
    const auto valueOf = [&](AttrType kind) {
        const auto pair = std::ranges::find(attrs, kind, &Role::AttrPair::Type);
        return pair == attrs.end() ? 0 : pair->Value;
    };
    const bool canBeCritical = canGainChance || valueOf(AttrType::CRITICALP) > 0;
    audit.Expect(!canBeCritical || valueOf(AttrType::CRITICALV) >= 1,
                 "{}: CRITICALV is the whole multiplier, so it must be 1 or more", owner);
}

// The main role and the partners are held to the stricter rule for critical hits, as their chance
// can grow during a life. Monsters need a multiplier only when they start with a chance.
void AuditFighters(Audit& audit) {
    const auto auditBirth = [&](const std::string& owner, const std::vector<Role::AttrPair>& attrs) {
        AuditCriticalHits(audit, owner, attrs, true);
        for (const auto& pair : attrs) {
            // The last argument marks attributes given at birth; the growth of a partner further
            // down is tested without it, as an ordinary reward.
            AuditAward(audit, owner, pair.Type, true);
        }
    };
    auditBirth("Vertical", audit.Data.Vertical.MainroleInitAttrs);
    for (const auto& partner : audit.Data.Partner.DataList()) {
        const std::string owner = fmt::format("Partner {}", partner.ID);
        auditBirth(owner, partner.BaseAttrs);
        for (const auto& pair : partner.GrowAttrs) {
            AuditAward(audit, owner, pair.Type);
        }
    }
    for (const auto& monster : audit.Data.Monster.DataList()) {
        AuditCriticalHits(audit, fmt::format("Monster {}", monster.ID), monster.Attrs, false);
    }
}

void AuditBloodlines(Audit& audit) {
    using namespace BloodIds;
    using Bloods::BloodBassType;
    using Bloods::BloodType;
    // These bloodlines are named by id in the rules, so each row must exist. Three of them also
    // work for partners; the other nine must be ROLE so that no partner is given one without
    // effect.
    for (const int id :
         {XueJingShengTi, ZhenYuanShengTi, BenYuanShengTi, TianShaZhiTi, QiXueShengTi, BuSiMingWangTi,
          HuangGuShengTi, WuShiShengTi, ZhenWuXianTi, JiuTianLeiJieTi, ShiXueMoTi, ShenWangTi}) {
        if (const auto* blood = audit.Require(audit.Data.Blood, id)) {
            const bool servesPartners = IsAmong(id, {BenYuanShengTi, BuSiMingWangTi, HuangGuShengTi});
            audit.Expect(blood->BloodBassType == BloodBassType::Other,
                         "Blood {} has a rule of its own, so its kind must be Other", id);
            audit.Expect(servesPartners || blood->Type == BloodType::ROLE,
                         "Blood {} does nothing for a partner, so it must be ROLE", id);
        }
    }
    int starting = 0;
    int common = 0;
    for (const auto& blood : audit.Data.Blood.DataList()) {
        const std::string owner = fmt::format("Blood {}", blood.ID);
        // An empty EnumName is treated as a field that was not filled in.
        audit.Expect(blood.Quality != TypeQuality::NU && !EnumName(blood.Type).empty() &&
                         !EnumName(blood.BloodBassType).empty(),
                     "{} needs a Quality, a Type and a BloodBassType", owner);
        for (const auto& [kind, amount] : blood.BloodAttr) {
            AuditAward(audit, owner, kind, true);
        }
        for (const auto& [kind, amount] : blood.BloodWhenAddAttr) {
            AuditAward(audit, owner, kind);
        }
        // Counts the bloodlines open from the start, including rows with a value of 0 or less. Six
        // rows with three COMMON among them pass; six with only two COMMON are reported.
        if (blood.UnlockDifficult <= 1) {
            ++starting;
            common += blood.Type == BloodType::COMMON;
        }
    }
    audit.Expect(starting >= StartingBloodlines && common >= StartingCommonBloodlines,
                 "Blood needs {} rows at difficulty 1, {} of them COMMON", StartingBloodlines,
                 StartingCommonBloodlines);
}

void AuditItems(Audit& audit) {
    const auto& items = audit.Data.Item.DataList();
    for (const std::string_view flag : {ItemFlag::Soul, ItemFlag::BloodStone}) {
        const auto currency = std::ranges::find(items, flag, &Items::ItemCfg::Flag);
        // The count has to come first: with no flagged row, currency is the end iterator and must
        // not be dereferenced.
        audit.Expect(std::ranges::count(items, flag, &Items::ItemCfg::Flag) == 1 && currency->BagType <= 0,
                     "Item needs exactly one row flagged {}, in no bag", flag);
    }
    for (const auto& item : items) {
        audit.Expect(!EnumName(item.Quality).empty() && item.Quality != Items::EQuality::WHITE,
                     "Item {} needs a quality other than WHITE, which has no frame", item.ID);
        // Treasures share the id of their item, so a lookup by key is enough. Equipment rows have
        // ids of their own and are searched by ItemID instead.
        audit.Expect(item.Type != ItemKinds::Treasure || audit.Data.Treasure.GetOrDefault(item.ID),
                     "Item {} is a treasure without a Treasure row", item.ID);
        audit.Expect(item.Type != ItemKinds::Equipment ||
                         std::ranges::count(audit.Data.Equip.DataList(), item.ID, &Items::EquipCfg::ItemID) >
                             0,
                     "Item {} is equipment without an Equip row", item.ID);
    }
}

void AuditTreasures(Audit& audit) {
    audit.Require(audit.Data.Treasure, TreasureIds::LongFengHuan);
    audit.Require(audit.Data.Treasure, TreasureIds::YinSiJia);
    for (const auto& treasure : audit.Data.Treasure.DataList()) {
        const std::string owner = fmt::format("Treasure {}", treasure.ID);
        const Items::ItemCfg& item = *treasure.ItemID_Ref;
        // The item and its treasure row must agree in both directions; AuditItems covers the way
        // from item to treasure.
        audit.Expect(item.ID == treasure.ID && item.Type == ItemKinds::Treasure &&
                         item.BagType == BagIds::Treasures &&
                         IsAmong(item.Quality, {Items::EQuality::BLUE, Items::EQuality::RED}),
                     "{} needs a BLUE or RED item of its own id, of Type 2 and in bag 2", owner);
        audit.Expect(treasure.SpecialAttr.empty() || treasure.SpecialAttr.size() == 2,
                     "{}: SpecialAttr must be empty, or a condition and a bonus", owner);
        for (const auto& pair : treasure.AddAttr) {
            AuditAward(audit, owner, pair.Type);
        }
    }
}

void AuditEquipment(Audit& audit) {
    using enum AttrType;
    const Tables& data = audit.Data;
    // Holds only the qualities that some piece of equipment really has. The tables keyed by
    // quality need rows for these alone, and dungeons may drop nothing else.
    std::set<Items::EQuality> qualities;
    for (const auto& equip : data.Equip.DataList()) {
        audit.Expect(!EnumName(equip.Slot).empty(), "Equip {} needs a Slot", equip.ID);
        qualities.insert(equip.ItemID_Ref->Quality);
    }
    for (const Items::EQuality quality : qualities) {
        audit.Expect(data.EquipQuality.GetOrDefault(quality), "EquipQuality needs the row {}",
                     FieldText(quality));
        for (const AttrType kind : {ATTKP, SHIELDP, MAXHPP, CRITICALP, CRITICALV, SPEEDP}) {
            audit.Expect(data.EquipAttr.Get(kind, quality), "EquipAttr needs the row {}/{}", EnumName(kind),
                         FieldText(quality));
        }
    }
    // Unlike the qualities, slots are taken from the enum, so a slot needs its icon even when no
    // equipment uses it yet.
    for (const auto& [slot, name] : EnumEntries<Items::EquipSlot>()) {
        audit.Expect(data.EquipSlotIcon.GetOrDefault(slot), "EquipSlotIcon needs the row {}", name);
    }
    for (const auto& dungeon : data.Dungeon.DataList()) {
        for (const auto& drop : dungeon.EquipDrop) {
            // A drop of a quality outside the set would leave nothing to choose from.
            audit.Expect(qualities.contains(drop.Quality), "Dungeon {} drops {} equipment, but there is none",
                         dungeon.ID, FieldText(drop.Quality));
        }
    }
}

template <class... Kinds>
bool IsKind(const Skills::EffectParam& effect) {
    return (effect.As<Kinds>() || ...);
}

// Whether an effect does its work, once and visibly, when this trigger runs it. NONE is a skill's own turn.
bool TriggerFits(const Skills::EffectParam& effect, TriggerType trigger) {
    using namespace Skills;
    using enum TriggerType;
    // The groups are tested from top to bottom, and an effect in none of them falls through to the
    // last line, where only a skill without a trigger is accepted. A new effect type that should
    // run on a trigger must therefore be added to a group here.
    if (IsKind<Effect1, Effect4, Effect5, Effect7, EffectBLJ, EffectBSYZ, EffectHDJP, EffectJYJJ, EffectLYZS,
               EffectPJJ, EffectTXJ>(effect)) {
        return trigger == DAMAGE;
    }
    if (IsKind<Effect2, Effect3>(effect)) {
        return trigger == BEFORE_BE_DAMAGE;
    }
    if (IsKind<EffectQXJ>(effect)) {
        return trigger == HURT;
    }
    if (IsKind<Effect6>(effect)) {
        return trigger == HURT || trigger == USEMAINSKILL;
    }
    if (IsKind<EffectWSJBD>(effect)) {
        return trigger == NONE || trigger == USEMAINSKILL;
    }
    if (IsKind<EffectHD, EffectHX, EffectLYJ, EffectNSJ>(effect)) {
        return trigger != USEMAINSKILL; // what happens there is never shown
    }
    return trigger == NONE; // a strike would set its own trigger off again
}

// A learnable skill needs data for three stars, any other for one. EffectParam and AddAttrs hold
// one entry per star, and ActiveType decides which of them is required; a skill of any other
// ActiveType is reported.
void AuditSkill(Audit& audit, const Skills::SkillCfg& skill, bool learnable) {
    const std::string owner = fmt::format("Skill {}", skill.ID);
    const bool fights = skill.ActiveType == Skills::ActiveType::COMBAT;
    const bool trains = skill.ActiveType == Skills::ActiveType::LEARNSKILL;
    const std::size_t stars = learnable ? MaxStars : 1;
    audit.Expect((fights && skill.EffectParam.size() >= stars) || (trains && skill.AddAttrs.size() >= stars),
                 "{} needs EffectParam (COMBAT) or AddAttrs (LEARNSKILL) for {} stars", owner, stars);
    // For a learnable skill, zero, one or three names pass, while two leave the third star without
    // a name.
    audit.Expect(skill.AnimationName.size() <= 1 || skill.AnimationName.size() >= stars,
                 "{} needs one AnimationName, or one for every star", owner);
    audit.Expect(!learnable || !(skill.Desc.empty() || skill.Desc2.empty() || skill.Desc3.empty()),
                 "{} needs a description for every star", owner);
    // Comparing the two tests catches both mistakes: a PASSIVE skill with the trigger NONE and an
    // active skill with a trigger. Training skills are exempt.
    audit.Expect(!fights || (skill.SkillType == Skills::SkillType::PASSIVE) ==
                                (skill.TriggerType != TriggerType::NONE),
                 "{} must have a trigger if, and only if, it is PASSIVE", owner);
    for (const auto& effect : skill.EffectParam) {
        audit.Expect(TriggerFits(*effect, skill.TriggerType), "{}: the trigger {} does not fit its effect",
                     owner, FieldText(skill.TriggerType));
        if (const auto* cast = effect->As<Skills::EffectWSJBD>()) {
            const auto& followUp = cast->SkillId_Ref->EffectParam;
            // The emptiness test guards front(), which must not be called on an empty list.
            audit.Expect(followUp.empty() || !IsKind<Skills::EffectWSJBD>(*followUp.front()),
                         "{} casts a skill that casts again", owner);
        }
    }
    for (const auto& star : skill.AddAttrs) {
        for (const auto& pair : star.Attrs) {
            AuditAward(audit, owner, pair.Type);
        }
    }
}

void AuditTechniques(Audit& audit) {
    const Tables& data = audit.Data;
    audit.Require(data.XinFa, XinFaIds::Initial);
    audit.Require(data.XinFa, XinFaIds::Sect);
    audit.Require(data.Buff, BuffIds::Frozen);

    // The last level-up comes after all the others, which may have been spent on finishing techniques.
    const int mostFinished = (Audit::RowCount(data.MainRoleUpXp) - 2) / static_cast<int>(MaxStars);
    std::set<int> learnable;
    for (const auto& method : data.XinFa.DataList()) {
        audit.Expect(method.Speed > 0, "XinFa {}: Speed is the seconds between actions", method.ID);
        audit.Expect(
            IsAmong(method.DefaultSkill_Ref->SkillType, {Skills::SkillType::XINFA, Skills::SkillType::MAIN}),
            "XinFa {}: its DefaultSkill must be of the type XINFA or MAIN", method.ID);
        int taught = 0;
        for (const auto& skill : data.Skill.DataList()) {
            // Skills of the type XINFA are left out because they are not offered as techniques,
            // even when their class matches.
            if (skill.SkillType != Skills::SkillType::XINFA &&
                IsAmong(skill.SkillClass, method.CanLeanSkillClass)) {
                // The set collects skills over all methods, while taught starts again for each
                // one. A skill that two methods teach is thus stored once but counts for both.
                learnable.insert(skill.ID);
                ++taught;
            }
        }
        // Only these two methods must last until the final level; the others may teach fewer.
        audit.Expect(!IsAmong(method.ID, {XinFaIds::Initial, XinFaIds::Sect}) ||
                         taught - mostFinished >= TechniquesOffered,
                     "XinFa {} runs out of techniques to offer before the last level", method.ID);
    }
    // Has to follow the loop over the methods: until that is complete, a skill taught by a later
    // method would be held to the one-star rule.
    for (const auto& skill : data.Skill.DataList()) {
        AuditSkill(audit, skill, learnable.contains(skill.ID));
    }
}

} // namespace

// The checks do not depend on each other, so their order decides only the order of the messages.
void AuditCharacters(Audit& audit) {
    AuditAttributes(audit);
    AuditFighters(audit);
    AuditBloodlines(audit);
    AuditItems(audit);
    AuditTreasures(audit);
    AuditEquipment(audit);
    AuditTechniques(audit);
}

} // namespace Qingya::cfg
