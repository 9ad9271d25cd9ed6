#include "base/text/Unicode.h"
#include "game/network/filter/BadWordsUtil.h"
#include "support/Report.h"

#include <malloc.h>

#include <random>

namespace {

using namespace Game;

struct Alphabet {
    char16_t first;
    int size;
    int shortestWord;
};

constexpr Alphabet kLatin{u'a', 26, 4};
constexpr Alphabet kHan{u'\u4E00', 3000, 2};

// Long enough that the processor cannot learn the text from one run to the next.
constexpr std::size_t kTextLength = 200000;

std::mt19937 g_random(1);

std::string Draw(Alphabet alphabet, std::size_t length) {
    std::u16string text(length, 0);
    for (char16_t& unit : text)
        unit = alphabet.first + g_random() % alphabet.size;
    return ToUtf8(text);
}

/// Half of them in each alphabet.
void AddWords(int count) {
    std::vector<std::string> words;
    for (int i = 0; i < count; ++i) {
        const Alphabet alphabet = i % 2 ? kLatin : kHan;
        words.push_back(Draw(alphabet, alphabet.shortestWord + g_random() % 5));
    }
    BadWordsUtil::Init(words, std::nullopt);
}

/// A final bad word makes every run do all of the work, up to encoding the result.
double SecondsToFilter(const std::string& text) {
    const std::string line = text + "bilge";
    return Bench::SecondsPerCall([&] { benchmark::DoNotOptimize(BadWordsUtil::Filter(line)); });
}

} // namespace

int main() {
    // Otherwise some rows, and not others, would pay for fresh pages from the system in every run.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 256 << 20);

    const std::string latin = Draw(kLatin, kTextLength);
    const std::string han = Draw(kHan, kTextLength);
    BadWordsUtil::Init(std::vector<std::string>{"bilge"}, std::nullopt);

    AddWords(99);
    const double latinFew = SecondsToFilter(latin);
    const double hanFew = SecondsToFilter(han);
    AddWords(9900);
    const double latinMany = SecondsToFilter(latin);
    Bench::AtMost(2, "word filter, Latin text: 10,000 / 100 words", latinMany, latinFew);
    Bench::AtMost(2, "word filter, Chinese text: 10,000 / 100 words", SecondsToFilter(han), hanFew);
    Bench::AtMost(12, "word filter: ten times the text", SecondsToFilter(Draw(kLatin, 10 * kTextLength)),
                  latinMany);
}
