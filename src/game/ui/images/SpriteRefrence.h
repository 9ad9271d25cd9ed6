#pragma once

#include "engine/canvas/images/Sprite.h"
#include "engine/scene/Behaviour.h"
#include "game/core/Prelude.h"

#include <map>

namespace Game {

/// Sprites that a scene lists, to be picked by name. Scenes spell the class so.
class SpriteRefrence final : public Behaviour {
public:
    static void Describe(TypeBuilder<SpriteRefrence>& type);

    /// Indexes the list. Of two sprites of one name, the later wins.
    void Init();
    /// After Init. An unknown name is logged and gives nothing.
    Handle<Sprite> GetSprite(const std::string& name) const;

    std::vector<Handle<Sprite>> Sprites;

private:
    std::map<std::string, Handle<Sprite>> _spriteMap;
};

} // namespace Game
