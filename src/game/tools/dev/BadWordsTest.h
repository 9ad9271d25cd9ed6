#pragma once

#include "engine/assets/TextAsset.h"
#include "engine/scene/Behaviour.h"
#include "game/core/Prelude.h"

namespace Game::Tools {

/// A test scene's holder of a word list for the chat filter; it has no calls of its own.
class BadWordsTest final : public Behaviour {
public:
    static void Describe(TypeBuilder<BadWordsTest>& type);

    Handle<TextAsset> text;
};

} // namespace Game::Tools
