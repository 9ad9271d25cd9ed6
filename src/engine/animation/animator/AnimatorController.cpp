/*
 * Turns a ".controller" file's JSON into ControllerData, and finds its states and parameters again
 * by name or by hash. Import reads parameters first, then states, then transitions, because each
 * later kind resolves names to indices in the lists already filled. From then on the data links by
 * position alone, so reordering or erasing an entry would redirect whatever refers to it. Unknown
 * names raise ArgumentError, while contents that do not fit together raise FormatError.
 */
#include "engine/animation/animator/AnimatorController.h"

#include "base/text/Format.h"
#include "base/text/Json.h"
#include "engine/assets/Importer.h"
#include "engine/scene/types/RegisterType.h"

#include <zlib.h>

namespace Engine {
namespace {

using Condition = ControllerData::Condition;

// A linear search in which the first match wins, so a repeated name reaches only its earliest
// entry.
template <class Named>
std::size_t IndexOf(const std::vector<Named>& list, std::string_view name, std::string_view kind) {
    const auto found = std::ranges::find(list, name, &Named::name);
    if (found == list.end())
        throw ArgumentError(Format("the animator's controller has no {0} \"{1}\"", kind, name));
    return found - list.begin();
}

// Hashes each name anew until one matches. Should two names share a hash, the earlier entry is
// returned.
template <class Named>
std::size_t IndexOf(const std::vector<Named>& list, int nameHash, std::string_view kind) {
    const auto found = std::ranges::find_if(
        list, [&](const Named& each) { return ControllerData::NameHash(each.name) == nameHash; });
    if (found == list.end())
        throw ArgumentError(Format("the animator's controller has no {0} of hash {1}", kind, nameHash));
    return found - list.begin();
}

// Puts flags and numbers on one double scale, true as 1 and false as 0, so that Condition::Holds
// needs a single kind of comparison.
double ReadOperand(const Value& value) {
    return value.IsBool() ? value.AsBool() : value.IsInteger() ? value.AsDouble() : value.AsFloat();
}

ControllerData::Parameter ReadParameter(const std::string& name, const Value& value) {
    if (value == "trigger")
        return {name, ParameterKind::Trigger};
    const ParameterKind number = value.IsInteger() ? ParameterKind::Int : ParameterKind::Float;
    return {name, value.IsBool() ? ParameterKind::Bool : number, ReadOperand(value)};
}

ControllerData::State ReadState(const std::string& name, const Value& value, AssetFile& file,
                                const ControllerData& data) {
    const Value clip = value.IsString() ? value : value.MemberOr("clip", {});
    ControllerData::State state{name, nullptr, value.MemberOr("speed", 1).AsFloat()};
    // A state may go without a clip, but a path that is given has to load as one. The assignment
    // inside the test stores the handle on the way.
    if (!clip.IsNull() && !(state.clip = file.Load<AnimationClip>(clip.AsString())))
        throw FormatError(Format("{0}: {1} is no clip", name, clip));
    // Needs data.parameters to be complete, as the name is turned into an index at once.
    if (const Value* time = value.IsRecord() ? value.Find("time") : nullptr) {
        state.timeParameter = data.ParameterIndex(time->AsString());
        if (data.parameters[*state.timeParameter].kind != ParameterKind::Float)
            throw FormatError(Format("{0}: its time {1} is no float parameter", name, *time));
    }
    return state;
}

Condition ReadCondition(const Value& value, const ControllerData& data) {
    static constexpr EnumName kTests[] = {{"==", Condition::Test::Equal},
                                          {"!=", Condition::Test::NotEqual},
                                          {"<", Condition::Test::Less},
                                          {">", Condition::Test::Greater}};
    // A bare name keeps the default test, NotEqual to 0, so it holds for a set flag or trigger and
    // for any nonzero number. The long form is a list such as ["speed", ">", 0.5].
    if (value.IsString())
        return {data.ParameterIndex(value.AsString())};
    const Value::List& parts = value.AsList();
    return {data.ParameterIndex(At(parts, 0).AsString()),
            static_cast<Condition::Test>(ReadEnum(At(parts, 1), kTests)), ReadOperand(At(parts, 2))};
}

ControllerData::Transition ReadTransition(const Value& record, const ControllerData& data) {
    ControllerData::Transition transition{.to = data.StateIndex(record.Member("to").AsString()),
                                          .duration = record.MemberOr("duration", 0).AsFloat()};
    // Left empty without "from", which makes the transition leave any other state.
    if (const Value* from = record.Find("from"))
        transition.from = data.StateIndex(from->AsString());
    if (const Value* exitTime = record.Find("exitTime"))
        transition.exitTime = exitTime->AsFloat();
    const Value conditions = record.MemberOr("when", Value::List());
    for (const Value& condition : conditions.AsList())
        transition.conditions.push_back(ReadCondition(condition, data));
    // With neither of these, nothing would tell when the transition is due.
    if (!transition.exitTime && transition.conditions.empty())
        throw FormatError("a transition needs \"when\" or \"exitTime\"");
    return transition;
}

Handle<Asset> Import(AssetFile& file) {
    const Value record = ParseJson(file.bytes);
    const Value parameters = record.MemberOr("parameters", Value::Record());
    const Value transitions = record.MemberOr("transitions", Value::List());
    ControllerData data;
    for (const auto& [name, value] : parameters.AsRecord())
        data.parameters.push_back(ReadParameter(name, value));
    // Every state must be in place before the first transition is read, since "to" and "from" may
    // name any of them.
    for (const auto& [name, value] : record.Member("states").AsRecord())
        data.states.push_back(ReadState(name, value, file, data));
    if (data.states.empty())
        throw FormatError("a controller needs a state");
    for (const Value& transition : transitions.AsList())
        data.transitions.push_back(ReadTransition(transition, data));
    return Asset::Create<AnimatorController>(std::move(data));
}

const RegisterImporter<AnimatorController, Asset> importer({".controller"}, Import);
const RegisterType<AnimatorController, Asset> registered("AnimatorController");

} // namespace

// Compares exactly, without a tolerance, so Equal suits flags and whole numbers better than
// computed fractions.
bool ControllerData::Condition::Holds(double value) const {
    switch (test) {
    case Test::Equal:
        return value == operand;
    case Test::NotEqual:
        return value != operand;
    case Test::Less:
        return value < operand;
    case Test::Greater:
        return value > operand;
    }
    return false;
}

int ControllerData::NameHash(std::string_view name) {
    const auto bytes = reinterpret_cast<const Bytef*>(name.data());
    // zlib's result type can be wider than 32 bits, so it is cut to 32 before the sign is applied.
    // The text "123456789" has the CRC 0xCBF43926, which becomes -873187034.
    return static_cast<int>(static_cast<std::uint32_t>(crc32(0, bytes, static_cast<uInt>(name.size()))));
}

std::size_t ControllerData::StateIndex(int nameHash) const {
    return IndexOf(states, nameHash, "state");
}

std::size_t ControllerData::ParameterIndex(int nameHash) const {
    return IndexOf(parameters, nameHash, "parameter");
}

std::size_t ControllerData::StateIndex(std::string_view name) const {
    return IndexOf(states, name, "state");
}

std::size_t ControllerData::ParameterIndex(std::string_view name) const {
    return IndexOf(parameters, name, "parameter");
}

// The copy owns its own lists of parameters, states and transitions. Its name gains a suffix each
// time, so a copy of a copy ends in "(Clone)(Clone)".
Handle<AnimatorController> AnimatorController::Copy() const {
    const auto copy = Create<AnimatorController>(m_data);
    copy->SetName(Name() + "(Clone)");
    return copy;
}

} // namespace Engine
