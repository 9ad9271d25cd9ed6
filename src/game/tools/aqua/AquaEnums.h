#pragma once

#include "game/datapool/records/ValueText.h"

#include <span>

namespace Game::Tools::AquaEditor {

enum class e_EntityType { NONE = 0, BUILDING = 1, LOCATOR = 2, Waypoint = 3, FishPath = 4, COLLIDER = 5 };

enum class e_EntityGroupName { NONE, ID_1, ID_2, ID_3, ID_4, ID_5, ID_6, ID_7, ID_8, ID_9, ID_10 };

/// Types of the tools' notifications about the map editor. The records send only DestroyEntity.
enum class Notis_Editor { Awake = 0, Destroy = 1, Modified_Scene = 2, DestroyEntity = 3, KeyInput = 4 };

/// The names by which map files write the entity kinds.
std::span<const EnumMember> EnumMembers(e_EntityType);
std::span<const EnumMember> EnumMembers(e_EntityGroupName);

} // namespace Game::Tools::AquaEditor
