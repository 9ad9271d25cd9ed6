/*
 * Turns the scene's sprite list into a map by sprite name and answers lookups from that map alone,
 * so a change to the list shows only after the next Init.
 */
#include "game/ui/images/SpriteRefrence.h"

#include "base/Log.h"
#include "engine/scene/types/RegisterType.h"

namespace Game {
namespace {

const RegisterType<SpriteRefrence, Behaviour> registered("SpriteRefrence");

} // namespace

void SpriteRefrence::Describe(TypeBuilder<SpriteRefrence>& type) {
    type.Field<&SpriteRefrence::Sprites>("Sprites");
}

void SpriteRefrence::Init() {
    _spriteMap.clear();
    for (const Handle<Sprite>& sprite : Sprites) {
        // Empty slots are skipped, as they have no name to read.
        if (sprite)
            _spriteMap[sprite->Name()] = sprite;
    }
}

Handle<Sprite> SpriteRefrence::GetSprite(const std::string& name) const {
    if (const auto found = _spriteMap.find(name); found != _spriteMap.end())
        return found->second;
    Log::Error("Can't get sprite" + name);
    return nullptr;
}

} // namespace Game
