/*
 * Looks up a battle scene's name by id in a map that is built from the data pool on the first
 * call.
 */
#include "game/app/GP_Consts.h"

#include "game/datapool/DataPoolProxy.h"

namespace Game::GP_Consts {
namespace {

std::map<std::int32_t, std::string> ReadSceneNames() {
    const auto table = DataPoolProxy::Instance()->GetTable(E_DATA_POOL::MAIN, "global_scene");
    if (!table)
        throw NullError("there is no table global_scene");
    std::map<std::int32_t, std::string> names;
    for (std::int32_t index = 0; index < table->GetLength(); ++index) {
        const auto row = table->IndexOf(index);
        names.emplace(row->MemberOf("templateID")->ToInterger(), row->MemberOf("battleScene")->ToString());
    }
    return names;
}

} // namespace

std::optional<std::string> Get_SCENE_NAME(std::int32_t templateID) {
    // If the read throws, the static stays uninitialised and the next call tries again. Once it
    // has succeeded, later changes to the table are not seen.
    static const auto sceneNameCacheDict = ReadSceneNames();
    const auto found = sceneNameCacheDict.find(templateID);
    return found == sceneNameCacheDict.end() ? std::nullopt : std::optional(found->second);
}

} // namespace Game::GP_Consts
