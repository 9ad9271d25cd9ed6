#pragma once

#include "engine/scene/Behaviour.h"
#include "game/core/Prelude.h"

namespace Game {

/// Gives the four primary fonts of the user interface the glyphs of a language, as their fallbacks. The fonts
/// that it takes from the bundles stay loaded for good.
class FontMgr final : public Behaviour {
public:
    /// Made on first use, on an object that outlives scenes.
    static Handle<FontMgr> Instance();

    /// Nothing for the language applied last, unless that is the empty code. Missing fonts are passed over.
    void LoadFont(const std::string& newLanguage);

private:
    static Routine CoWaitCleanup();

    static inline Handle<FontMgr> m_instance;
    std::string language;
};

} // namespace Game
