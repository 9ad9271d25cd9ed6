/*
 * Keeps a table from type names to reader functions and makes a marker from a record by passing
 * its fields to the reader registered under its "type".
 */
#include "engine/animation/timeline/Marker.h"

#include "base/NeverDestroyed.h"

#include <map>

namespace Engine {
namespace {

struct State {
    std::map<std::string_view, Marker::Reader> readers;
};

} // namespace

void Marker::Register(std::string_view type, Reader read) {
    NeverDestroyed<State>().readers[type] = read;
}

std::shared_ptr<Marker> Marker::Read(const Value& record, References& references) {
    const auto& readers = NeverDestroyed<State>().readers;
    const std::string& type = record.Member("type").AsString();
    if (!readers.contains(type))
        throw FormatError("there is no marker " + type);
    Value::Record fields = record.AsRecord();
    // The reader sees the type's own fields alone; the time is set afterwards, over whatever the
    // reader left there.
    std::erase_if(fields, [](const auto& field) { return field.first == "type" || field.first == "time"; });
    const std::shared_ptr<Marker> marker = readers.at(type)(std::move(fields), references);
    marker->time = record.Member("time").AsDouble();
    return marker;
}

} // namespace Engine
