#pragma once

#include "game/ui/localisation/LanguageFollower.h"

namespace Game {

/// Fills the text of its object from a row of a language table, and again when the language changes.
class LanguageHelper final : public LanguageFollower {
public:
    static void Describe(TypeBuilder<LanguageHelper>& type);

    /// An empty table is "panel_static_language", and an empty member "t_panellanguage".
    void SetLanguageInfo(std::string table, std::string member, int rowId);

    /// Writes the text if that is due, and can be done: with a positive id and the tables open. A missing row
    /// is logged.
    void RefreshContent();

private:
    void OnEnable() override { RefreshContent(); }
    void OnLanguageChanged() override;

    std::string tab;
    std::string param;
    int id = 0;
    bool isDirty = true;
};

} // namespace Game
