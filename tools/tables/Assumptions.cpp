#include "tables/Assumptions.h"

#include "config/compiler/TableCompiler.h"
#include "tables/Audit.h"

namespace Qingya::cfg {

void CheckAssumptions(const ConfigFiles& files) {
    Audit audit;
    audit.Data.Load([&](const std::string& file) { return TableByteReader(files.at(file)); });
    AuditCharacters(audit);
    AuditWorld(audit);
    AuditStories(audit);
    if (!audit.Problems.empty()) {
        throw TableSourceError(audit.Problems);
    }
}

void AuditAward(Audit& audit, std::string_view owner, Role::AttrType kind, bool atBirth) {
    using enum Role::AttrType;
    // Attack, shield and health follow from their base attributes, and stamina is read once, at birth.
    const bool lost = IsAmong(kind, {NONE, ATTK, SHIELD, MAXHP}) || (kind == TL && !atBirth);
    audit.Expect(!lost, "{}: an award of {} has no effect", owner, FieldText(kind));
}

} // namespace Qingya::cfg
