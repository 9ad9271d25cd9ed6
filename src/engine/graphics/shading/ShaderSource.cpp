#include "engine/graphics/shading/ShaderSource.h"

#include "base/text/Format.h"
#include "base/text/Json.h"
#include "base/text/Strings.h"
#include "base/text/Unicode.h"

#include <set>

namespace Engine {
namespace {

constexpr std::size_t kMaxIncludeDepth = 16;

struct Words {
    std::string_view first;
    std::string_view rest;
};

Words SplitFirstWord(std::string_view text) {
    text = Trim(text);
    const std::size_t end = std::min(text.find_first_of(" \t"), text.size());
    return {text.substr(0, end), Trim(text.substr(end))};
}

/// JSON, except that a name needs no quotes.
Value ReadArgument(std::string_view text) {
    const bool isName =
        !text.empty() && (std::isupper(static_cast<unsigned char>(text[0])) || text[0] == '#');
    return isName ? Value(text) : ParseJson(text);
}

class Parser {
public:
    explicit Parser(const ShaderSource::Include& include) : m_include(include) {}

    ShaderSource Parse(std::string_view text) {
        ReadFile(text, "");
        if (m_source.name.empty())
            throw FormatError("the \"#shader\" line is missing");
        if (m_source.passes.empty())
            throw FormatError("there is no \"#pass\"");
        for (ShaderSource::Pass& pass : m_source.passes) {
            if (pass.vertex.empty() || pass.fragment.empty())
                throw FormatError(Format("the pass {0} needs a \"#vertex\" and a \"#fragment\"", pass.tag));
        }
        return std::move(m_source);
    }

private:
    void ReadFile(std::string_view text, std::string_view name) {
        int number = 0;
        *m_code += "#line 1\n";
        for (const std::string& line : SplitLines(WithoutByteOrderMark(text))) {
            ++number;
            try {
                // The compiler's messages should name the lines of the file.
                const std::string code = ReadDirective(line) ? Format("#line {0}", number + 1) : line;
                *m_code += code + '\n';
            } catch (const Error& error) {
                throw FormatError(
                    Format("{0}{1}line {2}: {3}", name, name.empty() ? "" : ", ", number, error.what()));
            }
        }
    }

    /// False for a line that is the compiler's.
    bool ReadDirective(std::string_view line) {
        const auto [word, rest] = SplitFirstWord(line.substr(0, line.find("//")));
        if (word == "#shader")
            m_source.name = rest;
        else if (word == "#queue")
            m_source.queue = RenderQueue::Read(ReadArgument(rest));
        else if (word == "#property")
            AddProperty(SplitFirstWord(rest));
        else if (word == "#keywords")
            AddKeywords(rest);
        else if (word == "#include")
            Include(Trim(rest, "\""));
        else if (word == "#pass")
            BeginPass(rest);
        else if (word == "#state")
            SetState(SplitFirstWord(rest));
        else if (word == "#vertex")
            BeginStage(Pass().vertex);
        else if (word == "#fragment")
            BeginStage(Pass().fragment);
        else
            return false;
        return true;
    }

    void AddProperty(Words property) {
        using enum ShaderSource::Blank;
        const auto [name, text] = property;
        if (text != "White" && text != "Black" && text != "FlatNormal")
            return m_source.defaults.Set(name, PropertyBlock::ReadNumbers(ReadArgument(text)));
        m_source.defaults.SetTexture(name, nullptr);
        m_source.blanks.emplace_back(name, text == "White" ? White : text == "Black" ? Black : FlatNormal);
    }

    void AddKeywords(std::string_view list) {
        for (Words words = SplitFirstWord(list); !words.first.empty(); words = SplitFirstWord(words.rest))
            m_source.keywords.emplace_back(words.first);
        if (m_source.keywords.size() > ShaderSource::kMaxKeywords)
            throw FormatError("too many keywords");
    }

    void Include(std::string_view name) {
        if (!m_include)
            throw FormatError("a shader that is no file cannot include one");
        if (m_including.size() == kMaxIncludeDepth || m_including.contains(name))
            throw FormatError(Format("{0} includes itself", name));
        const auto entry = m_including.emplace(name).first;
        ReadFile(m_include(name), name);
        m_including.erase(entry);
    }

    void BeginPass(std::string_view tag) {
        m_source.passes.push_back({std::string(tag.empty() ? ShaderSource::kForwardTag : tag)});
        m_passCode = m_sharedCode;
        m_code = &m_passCode;
    }

    void SetState(Words setting) {
        if (!Pass().state.Read(setting.first, ReadArgument(setting.rest)))
            throw FormatError(Format("there is no state \"{0}\"", setting.first));
    }

    void BeginStage(std::string& stage) {
        stage = m_passCode;
        m_code = &stage;
    }

    ShaderSource::Pass& Pass() {
        if (m_source.passes.empty())
            throw FormatError("this belongs in a \"#pass\"");
        return m_source.passes.back();
    }

    const ShaderSource::Include& m_include;
    ShaderSource m_source;
    std::string m_sharedCode;
    std::string m_passCode;
    /// Where the lines being read go.
    std::string* m_code = &m_sharedCode;
    std::set<std::string, std::less<>> m_including;
};

} // namespace

ShaderSource ShaderSource::Parse(std::string_view text, const Include& include) {
    return Parser(include).Parse(text);
}

} // namespace Engine
