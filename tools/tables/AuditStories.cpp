/*
 * Follows the stories through their tables to find steps that cannot be reached, choices that can
 * trap the player and ids that lead nowhere. AuditSteps builds a StoryGraph for a table, applies
 * the rules common to world, partner and building plots, and hands the graph back to callers that
 * need to walk it. Endings have no such graph and are checked by stage. AuditStories collects the
 * plot ids first, because the achievements are tested against them at the end.
 */
#include "game/GameIds.h"
#include "tables/Audit.h"

#include <map>
#include <ranges>

namespace Qingya::cfg {

namespace {

using namespace GameLogic;
using namespace Plots;

// The steps of one table, linked as the story engine links them.
template <class Step>
class StoryGraph {
public:
    // Builds the links in two passes, first from each step to its parents and then from each step
    // to the events it lists. Children found through Pid thus come first, in table order. The
    // graph keeps addresses of the elements, so the vector must outlive it and must not be
    // resized.
    explicit StoryGraph(const std::vector<Step>& steps) {
        for (const Step& step : steps) {
            // Creates an empty entry even for a step without children, which lets Children use
            // at() on any step of the table.
            _children[&step];
            // The Pid of a root is ignored, so a root becomes a child only if another step lists
            // it as an event.
            if (!IsRoot(step)) {
                LinkToParents(step.Pid_Ref, step);
            }
        }
        for (const Step& step : steps) {
            // For these two event types ListEvent does not count as a link, so a step named only
            // there is still reported as unreachable.
            if (!IsAmong(step.EventType, {PlotEvent::None, PlotEvent::PartnerDead})) {
                for (const Step* child : step.ListEvent_Ref) {
                    Link(&step, *child);
                }
            }
        }
    }

    static bool IsRoot(const Step& step) {
        using enum PlotType;
        return IsAmong(step.PlotType, {Start, Random, PartnerAttr, PartnerHate});
    }

    const std::vector<const Step*>& Children(const Step& step) const { return _children.at(&step); }
    bool Follows(const Step& step) const { return _followers.contains(&step); }

private:
    // Pid_Ref is a single pointer in some tables and a list in others; the overloads let the
    // constructor treat both alike.
    void LinkToParents(const Step* parent, const Step& child) { Link(parent, child); }
    void LinkToParents(const std::vector<const Step*>& parents, const Step& child) {
        for (const Step* parent : parents) {
            Link(parent, child);
        }
    }

    // Accepts a null parent and does nothing. A pair linked through both Pid and ListEvent is
    // stored once, which matters where AuditBranch counts exactly two children.
    void Link(const Step* parent, const Step& child) {
        if (parent && !IsAmong(&child, _children[parent])) {
            _children[parent].push_back(&child);
            _followers.insert(&child);
        }
    }

    std::map<const Step*, std::vector<const Step*>> _children;
    std::set<const Step*> _followers;
};

// Checks what a step needs for its kind of choice. SelectByAttrSingle decides by itself between
// two children, whereas the other kinds show options and must leave the player a way on.
template <class Step>
void AuditBranch(Audit& audit, const std::string& owner, const Step& step, const StoryGraph<Step>& graph) {
    using enum PlotEvent;
    if (IsAmong(step.EventType, {SelectByAttr, SelectByAttrSingle})) {
        audit.Expect(step.AttrSingleNeed.has_value(), "{} needs AttrSingleNeed", owner);
    }
    if (step.EventType == SelectByAttrSingle) {
        audit.Expect(graph.Children(step).size() == 2, "{} needs two children: success, then failure", owner);
    }
    if (IsAmong(step.EventType, {SelectA, SelectAB, SelectByAttr})) {
        audit.Expect(step.ListSelect.size() == step.ListEvent.size(),
                     "{} needs one ListSelect text an option", owner);
        // The first option of SelectByAttr is the one behind the threshold.
        const auto options = step.ListEvent_Ref | std::views::drop(step.EventType == SelectByAttr ? 1 : 0);
        const auto isFree = [](const Step* option) { return option->Conds.empty() && option->Cost.empty(); };
        // any_of is false for an empty range, so a step without options fails too. For
        // SelectByAttr, a threshold option followed by a free one passes, but a threshold option
        // alone is reported, however free it is.
        audit.Expect(std::ranges::any_of(options, isFree),
                     "{} needs an option that is always allowed and free", owner);
    }
}

// Looks only at the kinds of condition and reward that can name something unusable; As gives null
// for the others, which pass.
void AuditTerms(Audit& audit, const std::string& owner, const CondList& conds, const RewardList& rewards) {
    for (const auto& cond : conds) {
        if (const auto* earlier = cond->As<CondPrePlot>()) {
            audit.Expect(audit.Data.PlotWorld.GetOrDefault(earlier->Id), "{}: there is no world plot {}",
                         owner, earlier->Id);
        }
    }
    for (const auto& reward : rewards) {
        if (const auto* attribute = reward->As<RewardAttr>()) {
            AuditAward(audit, owner, attribute->Type);
        } else if (const auto* item = reward->As<RewardItem>()) {
            using namespace GameLogic::ItemKinds;
            audit.Expect(IsAmong(item->Id_Ref->Type, {Equipment, Treasure}),
                         "{}: a story can give only equipment and treasures", owner);
        }
    }
}

// Each step must either be a root or be linked from some step. This finds orphans, but not a ring
// of steps that follow one another without a root.
template <class Step>
StoryGraph<Step> AuditSteps(Audit& audit, std::string_view table, const std::vector<Step>& steps) {
    StoryGraph<Step> graph(steps);
    for (const Step& step : steps) {
        const std::string owner = fmt::format("{} {}", table, step.ID);
        audit.Expect(graph.IsRoot(step) || graph.Follows(step),
                     "{} neither starts a story nor follows a step", owner);
        AuditBranch(audit, owner, step, graph);
        AuditTerms(audit, owner, step.Conds, step.Rewards);
    }
    return graph;
}

// Achievements know a plot by its id alone, and 0 stands for no plot.
std::set<int> AuditPlotIds(Audit& audit) {
    std::set<int> ids;
    // All four tables feed one set, so an id used in PlotWorld and again in PlotEnd is reported at
    // the second place. An id of 0 fails before the insert and never enters the set.
    const auto collect = [&](const auto& table) {
        for (const auto& step : table.DataList()) {
            audit.Expect(step.ID != 0 && ids.insert(step.ID).second, "{}: the id {} is 0 or another plot's",
                         table.RegistryName, step.ID);
        }
    };
    collect(audit.Data.PlotWorld);
    collect(audit.Data.PlotPartner);
    collect(audit.Data.PlotSubBuilding);
    collect(audit.Data.PlotEnd);
    return ids;
}

void AuditWorldPlots(Audit& audit) {
    const auto& steps = audit.Data.PlotWorld.DataList();
    const auto graph = AuditSteps(audit, "PlotWorld", steps);
    audit.Require(audit.Data.PlotWorld, PlotIds::LearnSectXinFa);
    for (const PlotWorldCfg& step : steps) {
        for (const PlotWorldCfg* child : graph.Children(step)) {
            // Comparing each child with its direct parent is enough, as equal years along every
            // link give one year for the whole story.
            audit.Expect(child->Year == step.Year, "PlotWorld {} must carry the Year of its story",
                         child->ID);
        }
        // The doubled braces in the message are the escape of fmt and print as {0}, the text that
        // Content is searched for.
        audit.Expect(step.PlotType != PlotType::PartnerAttr || step.Content.find("{0}") != std::string::npos,
                     "PlotWorld {} needs \"{{0}}\" for the partner's name", step.ID);
    }
    audit.Expect(std::ranges::count(steps, PlotType::PartnerAttr, &PlotWorldCfg::PlotType) > 0,
                 "PlotWorld needs a PartnerAttr row");
}

// Whether some way through a partner's story reaches the last favour level. A step raises one level at most.
bool CanWinOver(const Partners::PartnerCfg& partner, const PlotPartnerCfg& start,
                const StoryGraph<PlotPartnerCfg>& graph) {
    using State = std::tuple<const PlotPartnerCfg*, std::size_t, int>; // step, level, favour
    const std::vector<int>& needs = partner.PredicateFavorability;
    // Remembering the whole state lets a step be visited again with more favour, yet stops a loop
    // that gains nothing. A loop that does gain favour ends as well, since it raises the level
    // until the last one is reached.
    std::set<State> seen;
    std::vector<State> open = {{&start, 0, 0}};
    while (!open.empty()) {
        // Copies the entry, because pop_back destroys the original and favour and level are
        // changed below.
        auto [step, level, favour] = open.back();
        open.pop_back();
        if (step->RewardFavorite > 0 && level < needs.size()) {
            favour += step->RewardFavorite;
            if (favour >= needs[level]) {
                // The surplus is kept for the next level but cannot raise it in the same step:
                // with needs of 5 and 5, a step worth 10 stops at level 1 with 5 left, and another
                // step with a reward is needed.
                favour -= needs[level++];
            }
        }
        if (level == needs.size()) {
            return true;
        }
        for (const PlotPartnerCfg* child : graph.Children(*step)) {
            if (seen.emplace(child, level, favour).second) {
                open.emplace_back(child, level, favour);
            }
        }
    }
    return false;
}

void AuditPartners(Audit& audit) {
    const auto& steps = audit.Data.PlotPartner.DataList();
    const auto graph = AuditSteps(audit, "PlotPartner", steps);
    std::set<std::string> names;
    for (const auto& partner : audit.Data.Partner.DataList()) {
        // Finds the first row in table order with this type for the partner, or null.
        const auto firstStep = [&](PlotType type) {
            const auto step = std::ranges::find_if(steps, [&](const PlotPartnerCfg& candidate) {
                return candidate.PartnerId == partner.ID && candidate.PlotType == type;
            });
            return step == steps.end() ? nullptr : &*step;
        };
        const int id = partner.ID;
        audit.Expect(names.insert(partner.Name).second, "Partner {} needs a name of its own", id);
        audit.Expect(partner.FavorabilityAddYear.size() >= partner.PredicateFavorability.size(),
                     "Partner {} needs a FavorabilityAddYear for every favour level", id);
        audit.Expect(firstStep(PlotType::PartnerPause), "Partner {} needs PartnerPause rows between talks",
                     id);
        audit.Expect(partner.ExclusiveId.empty() || firstStep(PlotType::PartnerHate),
                     "Partner {} has rivals and needs a PartnerHate row", id);
        const PlotPartnerCfg* start = firstStep(PlotType::Start);
        // Expect answers whether the row exists, which guards the dereference of start in the
        // search.
        if (audit.Expect(start, "Partner {} needs a Start row", id)) {
            audit.Expect(CanWinOver(partner, *start, graph),
                         "Partner {} can never reach the last favour level", id);
        }
    }
}

void AuditBuildingPlots(Audit& audit) {
    const auto& steps = audit.Data.PlotSubBuilding.DataList();
    // Only the common checks are wanted here, so the returned graph is dropped.
    AuditSteps(audit, "PlotSubBuilding", steps);
    for (const PlotBuildingCfg& step : steps) {
        // Follow-up steps may leave both fields empty, as they are reached through their parent.
        audit.Expect(step.PlotType != PlotType::Start || (!step.Years.empty() && step.YearTimes > 0),
                     "PlotSubBuilding {} is never offered without Years and YearTimes", step.ID);
    }
}

void AuditEndings(Audit& audit) {
    for (const auto& [type, name] : EnumEntries<EndPlotType>()) {
        // A page can serve several endings, so the stages are gathered anew for each type. Common
        // and End together are enough, as are Start and End; End alone is not.
        std::set<EndPlotStage> stages;
        for (const PlotEndCfg& page : audit.Data.PlotEnd.DataList()) {
            if (IsAmong(type, page.PlotCondition)) {
                stages.insert(page.Stage);
            }
        }
        using enum EndPlotStage;
        audit.Expect(stages.contains(End) && (stages.contains(Start) || stages.contains(Common)),
                     "PlotEnd needs a page and an End row for the ending {}", name);
    }
}

void AuditAchievement(Audit& audit, const Achievement::AchievementCfg& achievement,
                      const std::set<int>& plotIds) {
    using namespace Achieve;
    const std::string owner = fmt::format("Achievements {}", achievement.ID);
    audit.Expect(!achievement.AchieveConType.empty(), "{} never unlocks without a condition", owner);
    const auto expectPlots = [&](const std::vector<int>& ids) {
        for (const int id : ids) {
            audit.Expect(plotIds.contains(id), "{}: there is no plot {}", owner, id);
        }
    };
    // After a death the other conditions are not tested: they repeat the verdict before them, false at first.
    const auto isTestedAfterDeath = [](const std::unique_ptr<ConType>& condition) {
        // Names the conditions that are tested after a death; any other kind counts as one that
        // needs a finished life.
        return condition->As<ConTypeReincarnation>() || condition->As<ConTypeTriggerPlot>() ||
               condition->As<ConTypeMTriggerPlot>();
    };
    // is_partitioned asks that no condition of the first kind follows one of the second. A partner
    // condition before a plot condition passes; the reverse order is reported.
    audit.Expect(std::ranges::is_partitioned(achievement.AchieveConType, std::not_fn(isTestedAfterDeath)),
                 "{}: conditions that need a finished life must come first", owner);
    for (const auto& condition : achievement.AchieveConType) {
        if (const auto* any = condition->As<ConTypeTriggerPlot>()) {
            expectPlots(any->PlotId);
        } else if (const auto* all = condition->As<ConTypeMTriggerPlot>()) {
            expectPlots(all->MplotId);
        } else if (const auto* favour = condition->As<ConTypePanter>()) {
            audit.Expect(audit.Data.Partner.GetOrDefault(favour->PartnerId), "{}: there is no partner {}",
                         owner, favour->PartnerId);
        }
    }
    for (const auto& effect : achievement.CumulativeEffect) {
        AuditAward(audit, owner, effect.Type);
    }
}

} // namespace

void AuditStories(Audit& audit) {
    const std::set<int> plotIds = AuditPlotIds(audit);
    AuditWorldPlots(audit);
    AuditPartners(audit);
    AuditBuildingPlots(audit);
    AuditEndings(audit);
    for (const auto& achievement : audit.Data.Achievements.DataList()) {
        AuditAchievement(audit, achievement, plotIds);
    }
}

} // namespace Qingya::cfg
