/*
 * Loads and releases text assets through the shared AssetManager, using the file path as the key
 * for both.
 */
#include "game/filesystem/text/TextLoader.h"

#include "engine/assets/TextAsset.h"
#include "game/filesystem/assets/AssetManager.h"

namespace Game {

std::string TextLoader::LoadAllText(const std::string& filePath) {
    const auto request = AssetManager::Instance()->LoadAsset<TextAsset>(filePath);
    // A null request and one with an error both give empty text.
    return request && !request->hasError() ? request->asset<TextAsset>()->Text() : "";
}

void TextLoader::UnloadFile(const std::string& filePath) {
    AssetManager::Instance()->UnloadAsset(filePath);
}

} // namespace Game
