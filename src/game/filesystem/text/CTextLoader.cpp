/*
 * Forwards text loading and unloading to one loader, chosen by name from a configuration file.
 */
#include "game/filesystem/text/CTextLoader.h"

#include "base/NeverDestroyed.h"
#include "game/core/ChooseImplementation.h"
#include "game/filesystem/text/LocalTextLoader.h"
#include "game/filesystem/text/TextLoader.h"

namespace Game {
namespace {

using Choice = Implementation<ITextLoader>;

// Held once for both calls, so a text is released through the same loader that supplied it. The
// choice is made when this state is constructed.
struct State {
    std::shared_ptr<ITextLoader> _loader = ChooseImplementation(
        CTextLoader::DI_FILE, {Choice::Of<TextLoader>(CTextLoader::DEFAULT),
                               Choice::Of<LocalTextLoader>("Framework.Asset.LocalTextLoader")});
};

} // namespace

std::string CTextLoader::LoadAllText(const std::string& filePath) {
    return NeverDestroyed<State>()._loader->LoadAllText(filePath);
}

void CTextLoader::UnloadFile(const std::string& filePath) {
    NeverDestroyed<State>()._loader->UnloadFile(filePath);
}

} // namespace Game
