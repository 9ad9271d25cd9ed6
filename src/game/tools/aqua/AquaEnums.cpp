/*
 * Gives each of the two enums its table of names and values. The argument's value is ignored: only
 * its type picks the overload. The tables are static constants, so a returned span stays valid for
 * the whole run.
 */
#include "game/tools/aqua/AquaEnums.h"

namespace Game::Tools::AquaEditor {

std::span<const EnumMember> EnumMembers(e_EntityType) {
    using enum e_EntityType;
    static constexpr EnumMember kMembers[] = {{"NONE", NONE},         {"BUILDING", BUILDING},
                                              {"LOCATOR", LOCATOR},   {"Waypoint", Waypoint},
                                              {"FishPath", FishPath}, {"COLLIDER", COLLIDER}};
    return kMembers;
}

std::span<const EnumMember> EnumMembers(e_EntityGroupName) {
    using enum e_EntityGroupName;
    static constexpr EnumMember kMembers[] = {{"NONE", NONE}, {"ID_1", ID_1}, {"ID_2", ID_2},  {"ID_3", ID_3},
                                              {"ID_4", ID_4}, {"ID_5", ID_5}, {"ID_6", ID_6},  {"ID_7", ID_7},
                                              {"ID_8", ID_8}, {"ID_9", ID_9}, {"ID_10", ID_10}};
    return kMembers;
}

} // namespace Game::Tools::AquaEditor
