/*
 * Fills a battle's parameters from two table rows and builds the fish from them. Row does the
 * checked reading, so a gap in a table stops the set-up with an error that names the member. The
 * fish copies its values when it is made, so the rows must be read first, and a later change to
 * those fields reaches a fish only through another InitFishCurrentParam.
 */
#include "game/battle/CBattleContext.h"

#include "base/text/Format.h"
#include "base/text/NumberText.h"
#include "base/text/Strings.h"
#include "game/datapool/DataPoolVariable.h"

namespace Game {
namespace {

/// A table row whose members must be there. The pools read an absent one as 0, which would be a different
/// battle.
class Row {
public:
    Row(const DataPoolVariable& row, std::string_view kind) : m_row(row), m_kind(kind) {}

    std::int32_t Integer(std::string_view path) const { return Number(path)->ToInterger(); }
    float Float(std::string_view path) const { return Number(path)->ToFloat(); }

private:
    /// A path such as "fishInitPos.x" leads through nested members.
    std::shared_ptr<DataPoolVariable> Number(std::string_view path) const {
        // The first name is looked up in the row itself, and each later one in the member found
        // before it.
        std::shared_ptr<DataPoolVariable> member;
        for (const std::string& name : Split(path, '.'))
            member = member ? member->MemberOf(name) : m_row.MemberOf(name);
        if (!member->IsValid())
            throw FormatError(Format("the {0} has no member \"{1}\"", m_kind, path));
        // A member can be present and still hold other text, so it must parse as a number before
        // it is converted.
        if (!TryParse<double>(member->ToString()))
            throw FormatError(Format("the member \"{1}\" of the {0} is no number", m_kind, path));
        return member;
    }

    // Borrowed, like the view below, so a Row must not outlive what it was made from.
    const DataPoolVariable& m_row;
    std::string_view m_kind;
};

} // namespace

// If a read throws, the fields read before it keep their new values, but the fish is not replaced.
void CBattleContext::Init(const DataPoolVariable& fisheryVar, const DataPoolVariable& fishVar) {
    ReadFishery(fisheryVar);
    ReadFish(fishVar);
    InitFishCurrentParam();
}

void CBattleContext::ReadFishery(const DataPoolVariable& row) {
    const Row fishery(row, "fishery");
    fishMinXValue = fishery.Integer("fishMinXValue");
    fishMaxXValue = fishery.Integer("fishMaxXValue");
    fishDeadDistance = fishery.Integer("fishDeadDistance");
    fishVanishingValue = fishery.Integer("fishVanishingValue");

    // Cut toward zero, where FInt3's own conversion would round.
    const auto raw = [&](std::string_view path) {
        // A product of -1.7 becomes -1, where rounding would give -2.
        return Truncate(fishery.Float(path) * FInt3::FloatPrecision);
    };
    fishInitPos = {raw("fishInitPos.x"), raw("fishInitPos.y"), raw("fishInitPos.z")};
}

void CBattleContext::ReadFish(const DataPoolVariable& row) {
    const Row fish(row, "fish");
    tensionModifier_Reel = fish.Float("tensionModifier_Reel");
    tensionModifier_NoReel = fish.Float("tensionModifier_NoReel");
    tensionModifier_QTE = fish.Float("tensionModifier_QTE");
    Fish_HP = fish.Integer("baseHp");
    Fish_AI = fish.Integer("fishAI");
    // Mass and drag are at least 1: 0.4 floors to 0 and is raised to 1.
    Fish_MASS = FixedMath::Max(1, FloorToInt<std::int64_t>(fish.Float("fishMass")));
    Fish_DRAG = FixedMath::Max(1, FloorToInt<std::int64_t>(fish.Float("fishDrag")));
}

void CBattleContext::InitFishCurrentParam() {
    ULT_Current = 0;
    // The fish keeps a reference to this context, which must therefore outlive it. ULT_State is
    // not reset here; CBattle::Enter does that.
    currentFishObj = std::make_unique<CFishingFish>(*this);
    CFishingFish& fish = *currentFishObj;
    fish.HP = fish.CurrentHP = Fish_HP;
    fish.AI = Fish_AI;
    fish.SetMass(Fish_MASS);
    fish.SetDrag(Fish_DRAG);
    fish.SetLogic_InitPos(fishInitPos);
    // The escape distance is not read from the tables, so the fish gets whatever the field holds
    // now.
    fish.SetMinMaxXPos(fishMinXValue, fishMaxXValue, fishVanishingValue, fishDeadDistance,
                       fishEscapeDistance);
}

} // namespace Game
