/*
 * Checks the shipped tables against the shipped skeletons and sounds: the animations, events and
 * skins that the rows call for must exist in the assets. The fixture installs the tables, and each
 * test walks their rows through Config and loads the assets by key. Methods, buffs and skills
 * without a resource name have no skeleton to check. A skeleton that doesn't load throws, which
 * ends the test.
 */
#include "platform/assets/AssetCatalog.h"
#include "platform/audio/AudioClip.h"
#include "platform/skeleton/SkeletonData.h"
#include "support/config/TestTables.h"
#include "support/platform/TestApplication.h"

#include <algorithm>

namespace Qingya::Testing {
namespace {

using cfg::Skills::SkillCfg;

class ShippedEffects : public testing::Test {
protected:
    // The member app is built before this body runs, so the application already exists when the
    // tables are installed.
    ShippedEffects() { InstallShippedTables(); }

    static std::shared_ptr<SkeletonData> LoadByKey(const std::string& key) {
        const auto data = Assets().LoadNow<SkeletonData>(key);
        if (!data) {
            throw std::runtime_error(key + " does not load.");
        }
        return data;
    }
    static std::shared_ptr<SkeletonData> Load(const std::string& name) {
        return LoadByKey(name + "_SkeletonData");
    }

    // An animation without any length counts as missing, because it would show nothing.
    static void ExpectPlays(const std::shared_ptr<SkeletonData>& data, const std::string& animation) {
        const SkeletonAnimation* found = data->FindAnimation(animation);
        EXPECT_TRUE(found && found->Duration > 0) << data->Name() << " has no " << animation;
    }

    // Makes the look of a skin comparable: the picture of each slot, by address, and its tint, in
    // slot order. Two looks are equal when all of these are.
    static auto LookOf(const SkeletonData& data, const std::string& skin) {
        std::vector<std::pair<const Sprite*, Color>> look;
        for (const auto& slot : data.SetupPose(skin).Slots) {
            look.emplace_back(slot.Picture.get(), slot.Tint);
        }
        return look;
    }

    TestApplication app;
};

TEST_F(ShippedEffects, FightersBuildingsAndEndingsHaveTheAnimationsThatTheScreensPlay) {
    for (const auto& method : Config().XinFa.DataList()) {
        if (!method.CombatFX.empty()) {
            ExpectPlays(Load(method.CombatFX), "shifa");
        }
    }
    for (const auto& buff : Config().Buff.DataList()) {
        if (!buff.ResName.empty()) {
            ExpectPlays(Load(buff.ResName), "putong");
            ExpectPlays(Load(buff.ResName), "boss");
        }
    }
    for (const auto& building : Config().Building.DataList()) {
        // Buildings and endings hold the whole key of their skeleton, whereas methods, buffs and
        // skills hold a name that Load completes.
        ExpectPlays(LoadByKey(building.BuildingSpine), building.Animation);
    }
    for (const auto& page : Config().PlotEnd.DataList()) {
        if (page.Stage == cfg::EndPlotStage::End) {
            ExpectPlays(LoadByKey(page.EndPlotAsset), "animation");
        }
    }
}

TEST_F(ShippedEffects, SkillsHaveTheirSoundsAndStrikeBeforeTheyEnd) {
    for (const SkillCfg& skill : Config().Skill.DataList()) {
        SCOPED_TRACE(skill.ID);
        for (const std::string& sound : {skill.CastAudioName, skill.HitAudioName}) {
            EXPECT_TRUE(sound.empty() || Assets().LoadNow<AudioClip>("SFX/" + sound + ".mp3")) << sound;
        }
        if (skill.ResName.empty()) {
            continue;
        }
        const auto data = Load(skill.ResName);
        for (const std::string& name : skill.AnimationName) {
            const SkeletonAnimation* animation = data->FindAnimation(name);
            // This has to be an ASSERT, since the lines below read through the pointer.
            ASSERT_TRUE(animation) << name;
            for (const char* event : {"hit", "shake"}) {
                const bool happens = std::ranges::any_of(animation->Events, [&](const auto& key) {
                    return key.Value == event && key.Time < animation->Duration;
                });
                // The check works both ways: an animation of a skill with a hit sound needs both
                // events, and one without may have neither. An event at the very end doesn't
                // count, because its time must be less than the duration.
                EXPECT_EQ(happens, !skill.HitAudioName.empty()) << event;
            }
        }
    }
}

TEST_F(ShippedEffects, BothSkinsShowWhenAPassiveSkillJoinsItsOwnToAnAttack) {
    int joins = 0;
    for (const SkillCfg& attack : Config().Skill.DataList()) {
        if (attack.Skin.empty() || attack.ResName.empty()) {
            continue;
        }
        const auto data = Load(attack.ResName);
        for (const SkillCfg& passive : Config().Skill.DataList()) {
            if (passive.Skin.empty() || passive.SkillType != cfg::Skills::SkillType::PASSIVE) {
                continue;
            }
            // The skin with the lower priority is named first, and the attack's on a tie. A
            // passive skin "a" of priority 1 and an attack skin "b" of priority 2 give "a_b".
            const std::string joined = passive.SkinPriority < attack.SkinPriority
                                           ? passive.Skin + "_" + attack.Skin
                                           : attack.Skin + "_" + passive.Skin;
            // The joined look must differ from each skin alone. If it equalled one of them, the
            // other would add nothing that can be seen.
            EXPECT_TRUE(LookOf(*data, joined) != LookOf(*data, attack.Skin)) << joined;
            EXPECT_TRUE(LookOf(*data, joined) != LookOf(*data, passive.Skin)) << joined;
            ++joins;
        }
    }
    // Without a single pair the loops above would pass with nothing checked.
    EXPECT_GT(joins, 0);
}

} // namespace
} // namespace Qingya::Testing
