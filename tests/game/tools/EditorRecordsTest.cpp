/*
 * Checks three editor helpers: a dispatcher that calls listeners by enum value, a recorder that
 * writes asset paths in sections, and an animation curve kept as XML. The dispatcher is reached
 * through static calls and its lists outlast a test, so the fixture takes its listeners away
 * again. The recorder and curve tests compare written results exactly, by bytes or by bits, and
 * then give input that must be refused.
 */
#include "base/io/Files.h"
#include "game/tools/editor/AssetListRecorder.h"
#include "game/tools/editor/NotiDispatcher.h"
#include "game/tools/editor/SerializableAnimCurve.h"
#include "support/Process.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <pugixml.hpp>

#include <bit>

namespace Game::Tools {
namespace {

using testing::ElementsAre;

// Both enums use the same names and numbers, so a dispatcher keyed by the number alone would
// confuse First::One with Second::One.
enum class First { Zero, One };
enum class Second { Zero, One };

/// Listeners that note their calls and may change the list while it is dispatched.
class Dispatching : public testing::Test {
protected:
    // Takes away all four although a test adds only some of them, so it relies on the removal of
    // an absent listener doing nothing.
    ~Dispatching() override {
        for (const auto& listener : {m_a, m_b, m_c, m_late})
            NotiDispatcher::RemoveListener(First::One, listener);
        NotiDispatcher::RemoveListener(Second::One, m_c);
    }

    NotiDispatcher::Listener Noting(std::string name) {
        // The name is captured by value, because the parameter is gone by the time the listener is
        // called.
        return NotiDispatcher::Listener([this, name](const Notification&) {
            m_calls.push_back(name);
            // The exchange empties the member before the change runs, so it happens once, inside
            // the first listener called after it was set.
            if (m_during)
                std::exchange(m_during, nullptr)();
        });
    }

    std::vector<std::string> m_calls;
    std::function<void()> m_during;
    NotiDispatcher::Listener m_a = Noting("A"), m_b = Noting("B"), m_c = Noting("C"), m_late = Noting("late");
};

TEST_F(Dispatching, CallsInTheOrderOfAddingAndOncePerListener) {
    // A is added twice. The second time neither adds a call nor moves A behind B.
    for (const auto& listener : {m_a, m_b, m_a, m_c})
        NotiDispatcher::AddListener(First::One, listener);
    NotiDispatcher::AddListener(Second::One, m_c);
    NotiDispatcher::Dispatch(First::One, Value());
    EXPECT_THAT(m_calls, ElementsAre("A", "B", "C"));

    m_calls.clear();
    NotiDispatcher::Dispatch(Second::One, Value::List{1, "two"});
    // Nobody listens to this value, so the one call noted below comes from Second::One.
    NotiDispatcher::Dispatch(First::Zero, Value());
    EXPECT_THAT(m_calls, ElementsAre("C"));
}

TEST_F(Dispatching, SkipsAListenerRemovedMeanwhileAndKeepsTheEmptyList) {
    for (const auto& listener : {m_a, m_b, m_c})
        NotiDispatcher::AddListener(First::One, listener);
    // Run by A in the middle of a dispatch. B is removed before its turn and is skipped, A removes
    // itself, and the late one is first called by the next dispatch.
    m_during = [this] {
        NotiDispatcher::RemoveListener(First::One, m_b);
        NotiDispatcher::RemoveListener(First::One, m_a);
        NotiDispatcher::AddListener(First::One, m_late);
    };
    NotiDispatcher::Dispatch(First::One, Value());
    EXPECT_THAT(m_calls, ElementsAre("A", "C"));

    m_calls.clear();
    NotiDispatcher::Dispatch(First::One, Value());
    EXPECT_THAT(m_calls, ElementsAre("C", "late"));
    NotiDispatcher::RemoveListener(First::One, m_c);
    EXPECT_EQ(NotiDispatcher::ListenerCount(First::One), 1u);
}

TEST(AssetListRecorder, SavesSectionsInTheOrderOfFirstRecord) {
    Testing::TempFolder folder;
    // Old contents that Save has to replace and not append to.
    const auto file = folder.Write("assets.txt", "an old and longer list\n");
    AssetListRecorder recorder;
    // Paths keep the order of recording, so b stays before a. The sound recorded twice gives one
    // line, and the empty path gives none, though its section header is still written.
    recorder.RecordPrefab("b");
    recorder.RecordPrefab("a");
    recorder.RecordSound("sfx/ding.wav");
    recorder.RecordSound("sfx/ding.wav");
    recorder.RecordAnimation("");
    recorder.Save(file);
    const auto expected =
        folder.Write("expected.txt", "<<PREFAB\nb\na\n<<SOUND\nsfx/ding.wav\n<<ANIMATION\n");
    // cmp exits with 0 only if the two files are the same byte for byte.
    Testing::Process cmp({"cmp", file.string(), expected.string()});
    EXPECT_EQ(cmp.Wait(), 0) << cmp.Output();

    AssetListRecorder empty;
    empty.Save(file);
    EXPECT_EQ(ReadFile(file), "<<PREFAB\n<<SOUND\n<<ANIMATION\n");
}

TEST(AssetListRecorder, RefusesLineBreaksAndUnknownTypes) {
    AssetListRecorder recorder;
    // Stored as it is, the first path would read back as a path followed by a section header,
    // because the format has one entry per line.
    for (const char* path : {"a\n<<SOUND", "a\rb"})
        EXPECT_THROW(recorder.RecordSound(path), ArgumentError) << path;
    // A refused path must leave nothing behind.
    EXPECT_TRUE(recorder.GetRecords(AssetType::SOUND).empty());
    EXPECT_THROW(recorder.GetRecords(static_cast<AssetType>(3)), RangeError);
}

TEST(SerializableAnimCurve, RoundTripsEveryBitOfItsKeys) {
    SerializableAnimCurve stored;
    stored.curve.preWrapMode = CurveWrapMode::PingPong;
    stored.curve.postWrapMode = CurveWrapMode::ClampForever;
    // Values such as 0.1 and 1/3 have no exact decimal form, and the tangents need exponents, so
    // careless formatting would lose bits here.
    stored.curve.AddKey({0.1f, 1.0f / 3, -2.5e-7f, 1e20f, 0.2f, 0.7f, WeightedMode::Both});
    // Added second, but its time of -2 sorts it first, which is why the expected text begins with
    // it. Its weights are left at their default, written as 0.33333334.
    stored.curve.AddKey({-2, 0.5f, 1.25f, -0.0f});
    pugi::xml_document document;
    pugi::xml_node element = document.append_child("curve");
    stored.ExportData(element);

    std::ostringstream text;
    document.save(text, "", pugi::format_raw | pugi::format_no_declaration);
    EXPECT_THAT(text.str(),
                testing::StartsWith(R"(<curve preWrapMode="4" postWrapMode="8"><KeyFrame time="-2" )"
                                    R"(value="0.5" inTangent="1.25" outTangent="-0" inWeight="0.33333334")"));
    pugi::xml_document reread;
    ASSERT_TRUE(reread.load_string(text.str().c_str()));
    SerializableAnimCurve loaded;
    loaded.LoadData(reread.first_child());
    EXPECT_EQ(loaded.curve.preWrapMode, CurveWrapMode::PingPong);
    EXPECT_EQ(loaded.curve.postWrapMode, CurveWrapMode::ClampForever);
    // Asserted, since the loop indexes both keys.
    ASSERT_EQ(loaded.curve.Keys().size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        const Keyframe& a = stored.curve.Keys()[i];
        const Keyframe& b = loaded.curve.Keys()[i];
        // Compared as bits because == holds for 0 and -0, and the second key's outTangent is -0.
        for (auto field : {&Keyframe::time, &Keyframe::value, &Keyframe::inTangent, &Keyframe::outTangent,
                           &Keyframe::inWeight, &Keyframe::outWeight})
            EXPECT_EQ(std::bit_cast<std::uint32_t>(a.*field), std::bit_cast<std::uint32_t>(b.*field));
        EXPECT_EQ(a.weightedMode, b.weightedMode);
    }
}

TEST(SerializableAnimCurve, AnEmptyCurveIsTwoAttributesAndBadChildrenFail) {
    pugi::xml_document document;
    pugi::xml_node element = document.append_child("curve");
    SerializableAnimCurve().ExportData(element);
    EXPECT_EQ(std::distance(element.attributes_begin(), element.attributes_end()), 2);
    EXPECT_FALSE(element.first_child());

    // In order: a missing attribute, a wrap mode that is no number, a comment as a child, and a
    // child element of another name.
    for (const char* xml : {R"(<c preWrapMode="1"/>)", R"(<c preWrapMode="1" postWrapMode="x"/>)",
                            R"(<c preWrapMode="1" postWrapMode="2"><!-- note --></c>)",
                            R"(<c preWrapMode="1" postWrapMode="2"><k time="1"/></c>)"}) {
        pugi::xml_document bad;
        // pugixml drops comments by default; without this flag the third text would look like a
        // valid empty curve.
        ASSERT_TRUE(bad.load_string(xml, pugi::parse_default | pugi::parse_comments));
        SerializableAnimCurve loaded;
        EXPECT_THROW(loaded.LoadData(bad.first_child()), FormatError) << xml;
    }
}

} // namespace
} // namespace Game::Tools
