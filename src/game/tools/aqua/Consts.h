#pragma once

namespace Game::Tools::AquaEditor {

/// The map editor's names: its scene and folders, the groups under the scene's root, the elements of a map
/// document, its layers and the pattern of its gizmo icons.
struct Consts {
    static constexpr const char* EDITOR_SCENE_NAME = "AquaEditor";
    static constexpr const char* EDITOR_SCENE_PATH = "Assets/CustomEditor/AquaEditor/AquaEditor.plinth";
    static constexpr const char* EDITOR_MAP_PATH = "Assets/CustomEditor/AquaEditor/Editor/Maps/";
    static constexpr const char* EDITOR_TEMPLATE_PATH =
        "Assets/CustomEditor/AquaEditor/Editor/Template/TemplateLib";
    static constexpr const char* EDITOR_PREFAB_BUILDING_DIR = "Assets/InBundle/Aquarium/Building/";
    static constexpr const char* Root_Name_Locator = "Locator";
    static constexpr const char* Root_Name_Building = "Building";
    static constexpr const char* Root_Name_Path = "Path";
    static constexpr const char* Root_Name_Collider = "Collider";
    static constexpr const char* XMLNODE_NAME_MAP = "Map";
    static constexpr const char* XMLNODE_NAME_LOCATOR = "Locators";
    static constexpr const char* XMLNODE_NAME_BUILDING = "Buildings";
    static constexpr const char* XMLNODE_NAME_WAYPOINT = "Waypoint";
    static constexpr const char* XMLNODE_NAME_FISHPATH = "FishPath";
    static constexpr const char* XMLNODE_NAME_COLLIDER = "Collider";
    static constexpr int EditorLayer = 30;
    static constexpr int ColliderLayer = 26;
    static constexpr const char* GizmosPathFormat = "AquaEditor/{0}.png";
};

} // namespace Game::Tools::AquaEditor
