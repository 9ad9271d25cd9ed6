/*
 * Compiles a JSON document into the bytes of a FlatBuffers pool, a flat array of nodes. Parsed
 * values wait in a queue, and converting one appends its children to the queue's end, so a value's
 * queue index is also its node's index and siblings lie side by side. Names and texts are interned
 * on the way, and nodes refer to them by index or offset. Serialise then writes nodes, names and
 * text into one buffer. The queue also remembers each value's parent, from which an error message
 * spells out where the value stands.
 */
#include "runtime/coreengine/PoolCompiler.h"

#include "base/text/Json.h"

#include <Pool_generated.h>
#include <fmt/format.h>

#include <bit>
#include <unordered_set>

namespace CoreEngine {
namespace {

using Base::Value;

/// Lays a document out breadth first. The document must outlive the compiler.
class Compiler {
public:
    std::string Compile(const Value& document) {
        if (!document.IsRecord())
            throw Base::FormatError("the source must be an object from table name to array of rows");
        m_queue.push_back({&document});
        // The queue grows while this loop runs, so its size is read anew on each turn. For
        // {"t":[{"a":1}]} it becomes root 0, t 1, row 2, a 3, and the nodes follow in that order.
        for (std::uint32_t index = 0; index < m_queue.size(); ++index)
            m_nodes.push_back(Convert(index));
        return Serialise();
    }

private:
    // Deeper levels have no enumerator and just count on: a row's member is at 3.
    enum Depth : std::uint32_t { kRoot, kTable, kRow };

    /// A value waiting to become the node of the same index.
    struct Source {
        const Value* value;
        std::string_view name;
        std::uint32_t parent = 0;
        std::uint32_t depth = kRoot;
    };

    // Makes the node for a queued value and queues its children. The last two fields depend on the
    // kind: a number's bits and 0, a text's offset and length, or the first child's index and the
    // number of children.
    Schema::Node Convert(std::uint32_t index) {
        const Source source = m_queue[index];
        const Value& value = *source.value;
        if (source.depth == kTable && !value.IsList())
            Fail(index, "a table must be an array of rows");
        if (source.depth == kRow && !value.IsRecord())
            Fail(index, "a row must be an object");

        const std::uint32_t name = InternName(source.name);
        // Taken before any child is queued, so it is the index the first child will get. An empty
        // record or array stores it as well, because PoolFile::VerifyTree compares it even when
        // the size is 0.
        const auto firstChild = static_cast<std::uint32_t>(m_queue.size());
        switch (value.GetKind()) {
        case Value::Kind::Int:
            // Negative numbers keep their bit pattern: -1 is stored as 4294967295, and
            // Variable::ToInteger casts it back.
            return {Schema::Kind::Integer, name, static_cast<std::uint32_t>(value.AsInt()), 0};
        case Value::Kind::Long:
            // Does not fall into the next case, since FailTooWide never returns.
            FailTooWide(index, value.ToString());
        case Value::Kind::Box:
            if (const auto wide = value.Unbox<Base::JsonWideInteger>())
                FailTooWide(index, wide->digits);
            Fail(index, "the value is not a number, text, object or array");
        case Value::Kind::Double:
            return {Schema::Kind::Float, name, FloatBits(index), 0};
        case Value::Kind::String:
            return {Schema::Kind::Text, name, InternText(value.AsString()),
                    static_cast<std::uint32_t>(value.AsString().size())};
        case Value::Kind::Record:
            return {Schema::Kind::Record, name, firstChild, QueueMembers(index)};
        case Value::Kind::List:
            return {Schema::Kind::Array, name, firstChild, QueueElements(index)};
        default:
            Fail(index, Base::ToJson(value) + " is not a number, text, object or array");
        }
    }

    std::uint32_t FloatBits(std::uint32_t index) const {
        const Value& value = *m_queue[index].value;
        // Precision is lost silently, but a double past the float range, such as 1e39, turns into
        // infinity and is refused.
        const auto number = static_cast<float>(value.AsDouble());
        if (!std::isfinite(number))
            Fail(index, value.ToString() + " does not fit in a 32-bit float");
        return std::bit_cast<std::uint32_t>(number);
    }

    std::uint32_t QueueMembers(std::uint32_t parent) {
        // Refers into the document, not the queue, so it stays valid when push_back moves the
        // queue's storage.
        const Value::Record& members = m_queue[parent].value->AsRecord();
        std::unordered_set<std::string_view> seen;
        for (const auto& [name, member] : members) {
            const auto index = static_cast<std::uint32_t>(m_queue.size());
            // Queued before the checks below, because Fail describes a value by its queue index.
            m_queue.push_back({&member, name, parent, m_queue[parent].depth + 1});
            if (!seen.insert(name).second)
                Fail(index, "the name is used twice");
            if (name.find('\0') != name.npos)
                Fail(index, "a name cannot hold a NUL");
        }
        return static_cast<std::uint32_t>(members.size());
    }

    std::uint32_t QueueElements(std::uint32_t parent) {
        const Value::List& elements = m_queue[parent].value->AsList();
        for (const Value& element : elements)
            m_queue.push_back({&element, "", parent, m_queue[parent].depth + 1});
        return static_cast<std::uint32_t>(elements.size());
    }

    std::uint32_t InternName(std::string_view name) {
        // The key is a view into the document rather than into m_names, whose strings can move as
        // the vector grows.
        const auto [entry, isNew] = m_nameIndexes.try_emplace(name, m_names.size());
        if (isNew)
            m_names.emplace_back(name);
        return entry->second;
    }

    std::uint32_t InternText(std::string_view text) {
        // Equal texts share one stretch: after "ab" at 0 and "cd" at 2, another "ab" gives 0
        // again. An offset could only wrap at 32 bits in a text so long that Serialise refuses it.
        const auto [entry, isNew] = m_textOffsets.try_emplace(text, m_text.size());
        if (isNew)
            m_text += text;
        return entry->second;
    }

    std::string Serialise() const {
        // Half of the format's limit, which leaves ample room for the names.
        if (m_nodes.size() * sizeof(Schema::Node) + m_text.size() > FLATBUFFERS_MAX_BUFFER_SIZE / 2)
            throw Base::FormatError("the tables are too large for one pool");
        flatbuffers::FlatBufferBuilder builder;
        // FlatBuffers cannot nest objects under construction, so the string and both vectors are
        // finished before the table that refers to them.
        const auto text = builder.CreateString(m_text);
        const auto names = builder.CreateVectorOfStrings(m_names);
        const auto nodes = builder.CreateVectorOfStructs(m_nodes);
        Schema::FinishPoolBuffer(builder, Schema::CreatePool(builder, nodes, names, text));
        return {reinterpret_cast<const char*>(builder.GetBufferPointer()), builder.GetSize()};
    }

    [[noreturn]] void FailTooWide(std::uint32_t index, std::string_view digits) const {
        Fail(index, std::string(digits) + " does not fit in 32 bits; write it as a text");
    }

    [[noreturn]] void Fail(std::uint32_t index, std::string_view reason) const {
        throw Base::FormatError(fmt::format("{}: {}", Describe(index), reason));
    }

    /// `table "fish", row 2, member "moves"[0]."speed"`, counting from 0.
    std::string Describe(std::uint32_t index) const {
        // Climbs from parent to parent until it meets a table. The root must not be passed in, as
        // it is its own parent and the climb would not end; Compile has checked its kind
        // beforehand, so Convert does not fail on it.
        const Source& source = m_queue[index];
        const std::string name = Base::ToJson(source.name);
        if (source.depth == kTable)
            return "table " + name;

        const std::string above = Describe(source.parent);
        const Value& parent = *m_queue[source.parent].value;
        if (parent.IsRecord())
            return above + (source.depth == kRow + 1 ? ", member " : ".") + name;
        // A list's elements are contiguous, so the distance from the first one is the position.
        const auto position = source.value - parent.AsList().data();
        return source.depth == kRow ? fmt::format("{}, row {}", above, position)
                                    : fmt::format("{}[{}]", above, position);
    }

    std::vector<Source> m_queue;
    std::vector<Schema::Node> m_nodes;
    std::vector<std::string> m_names;
    std::string m_text;
    std::unordered_map<std::string_view, std::uint32_t> m_nameIndexes;
    std::unordered_map<std::string_view, std::uint32_t> m_textOffsets;
};

} // namespace

// The parsed document is a temporary that lives until the whole expression is done, which keeps
// the compiler's pointers and views into it valid.
std::string CompilePool(std::string_view json) {
    // An integer past 64 bits would otherwise come as a double, and be stored as a float.
    return Compiler().Compile(Base::ParseJsonKeepingWideIntegers(json));
}

} // namespace CoreEngine
