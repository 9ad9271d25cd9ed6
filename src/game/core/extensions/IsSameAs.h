#pragma once

#include "engine/scene/types/TypeInfo.h"
#include "game/core/Prelude.h"

namespace Game {

/// Compares by content: lists and records member by member, boxed vectors and colours by their numbers, and
/// engine objects by their declared fields, which may lead in circles. Whatever shows no content is the same
/// only as itself.
///
/// Not symmetric: an empty text or list is the same as Null, but Null only as Null.
bool IsSameAs(const Value& one, const Value& another);

/// The fields that a class and its bases declare, in their order, the bases' first.
std::vector<const FieldInfo*> FindInspectorFields(const TypeInfo& type);

} // namespace Game
