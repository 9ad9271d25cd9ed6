#pragma once

namespace Engine::UI {

/// A space that may hang over the end of a line.
bool IsBreakingSpace(char32_t character);

/// Whether a line may end between two characters: after spaces and hyphens, and between Chinese or Japanese
/// characters unless that strands their punctuation. Thai, whose words only a dictionary tells apart, also
/// breaks before the vowels that always open a syllable.
bool MayBreakBetween(char32_t before, char32_t after);

} // namespace Engine::UI
