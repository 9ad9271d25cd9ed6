/*
 * Loads C++ structures from data pool rows and XML elements, and writes them back to XML. The
 * sample types list their members in a static Members() tuple, whose names, attributes and order
 * decide what is read and from where. The Records fixture supplies the input: it compiles JSON
 * into a one-row table and reloads the shared pool, or parses XML into its own document. The tests
 * then compare the filled members, the exceptions and the logged errors, since some bad input
 * throws and some is only logged.
 */
#include "base/ScopeExit.h"
#include "base/crypto/Cipher.h"
#include "game/core/ServiceSettings.h"
#include "game/datapool/DataPoolProxy.h"
#include "game/datapool/records/AESEncrypt.h"
#include "game/datapool/records/CDataHelper.h"
#include "game/datapool/records/CDataPoolHelper.h"
#include "game/datapool/records/CXmlHelper.h"
#include "game/datapool/records/XmlElementExtensions.h"
#include "runtime/coreengine/PoolCompiler.h"
#include "support/engine/EngineTest.h"

#include <pugixml.hpp>

#include <sstream>

namespace Game {
namespace {

using RecordMembers::Field;
using RecordMembers::Property;
using testing::ElementsAre;
using testing::IsEmpty;

enum class Water : std::uint8_t { None, Fresh, Salt };

// The argument only selects the overload. None is left out, so it has no name to be written by and
// appears in XML as "0". The table is static because the returned span refers to it.
std::span<const EnumMember> EnumMembers(Water) {
    static constexpr EnumMember kMembers[] = {{"Fresh", Water::Fresh}, {"Salt", Water::Salt}};
    return kMembers;
}

// Reads itself through the two element interfaces instead of a Members() list. The text "unread"
// shows whether a load reached it.
struct Label : IDataPoolElement, IXmlElement {
    std::string text = "unread";

    void LoadData(const DataPoolVariable& variable) override { text = FormatData(variable); }
    std::string FormatData(const DataPoolVariable& variable) const override {
        return variable["name"]->ToString();
    }
    void LoadData(const pugi::xml_node& element) override { text = element.name(); }
    void ExportData(pugi::xml_node& element) const override { element.set_name(text.c_str()); }
};

// Has no reader. Loading a Buoy logs one error for it and still fills the members listed after it.
struct Opaque {};

// Several members start at 9, so that a test can tell a member reset to zero from one that was not
// touched.
struct Buoy {
    std::uint8_t size = 9;
    std::uint64_t serial = 9;
    bool lit = false;
    std::string name;
    Water water = Water::None;
    CSColor colour;
    FInt3 place;
    FFloat mass;
    Label label;
    Opaque opaque;
    int unmarked = 9;
    float depth = 0;

    float Depth() const { return depth; }
    void SetDepth(float value) { depth = value; }

    static auto Members() {
        const DataSerializeAttribute mark;
        // The property stands first on purpose: the XML test expects depth after all the fields,
        // whatever its place here. The mark on "size" is second in its attribute list and must be
        // found there too.
        return std::tuple(Property("depth", &Buoy::Depth, &Buoy::SetDepth, mark),
                          Field("size", &Buoy::size, DrawSplitLineAttribute{"Body"}, mark),
                          Field("opaque", &Buoy::opaque, mark), Field("serial", &Buoy::serial, mark),
                          Field("lit", &Buoy::lit, mark), Field("name", &Buoy::name, mark),
                          Field("water", &Buoy::water, mark), Field("colour", &Buoy::colour, mark),
                          Field("place", &Buoy::place, mark), Field("mass", &Buoy::mass, mark),
                          Field("label", &Buoy::label, mark),
                          Field("unmarked", &Buoy::unmarked, NonDataSerializeAttribute()));
    }
};

// Seconds are stored as thousandths in the pool, so "1500" is read as 1.5 and "10" as 0.01.
struct Move : IDataPoolDStruct {
    float seconds = 0;

    static auto Members() { return std::tuple(Field("seconds", &Move::seconds, DataPoolDStructAttribute())); }
};

struct Leap : Move {
    FInt2 to;

    static auto Members() {
        // The order is part of the data format. With its own member ahead of the inherited one,
        // the primitives "3|4" and "10" give to = (3, 4) and seconds = 0.01; the other way round,
        // "3|4" would be taken for the seconds.
        return std::tuple_cat(std::tuple(Field("to", &Leap::to, DataPoolDStructAttribute())),
                              Move::Members());
    }
};

// Its members draw on two separate lists by position: name and prize on the primitives, the
// structures and vectors on the substructs. The double takes no place in either and keeps its 9.
struct Plan : IDataPoolDStruct {
    std::string name = "unread";
    Move opening;
    double skipped = 9;
    std::int64_t prize = 0;
    std::shared_ptr<Move> absent;
    std::vector<Water> waters{Water::None};
    std::vector<std::shared_ptr<Move>> moves;

    static auto Members() {
        const DataPoolDStructAttribute mark;
        return std::tuple(Field("name", &Plan::name, mark), Field("opening", &Plan::opening, mark),
                          Field("skipped", &Plan::skipped, mark), Field("prize", &Plan::prize, mark),
                          Field("absent", &Plan::absent, mark), Field("waters", &Plan::waters, mark),
                          Field("moves", &Plan::moves, mark));
    }
};

class Records : public Testing::EngineTest {
protected:
    // The pool is a singleton, so it is emptied here lest the next test find this one's table.
    ~Records() override { DataPoolProxy::Instance()->Dispose(); }

    // Takes the JSON text of one object, makes it the only row of table "t" and returns that row.
    // Each call overwrites the same file, and the old pool is disposed of before Init reads the
    // new one.
    std::shared_ptr<DataPoolVariable> Row(const std::string& json) {
        m_data.Write("elementdata.dpc", CoreEngine::CompilePool(R"({"t": [)" + json + "]}"));
        DataPoolProxy::Instance()->Dispose();
        DataPoolProxy::Instance()->Init("");
        return DataPoolProxy::Instance()->GetTable(E_DATA_POOL::MAIN, "t")->IndexOf(0);
    }

    // Parsing replaces the whole document, so nodes from an earlier call are no longer valid.
    // Tests that call this again must assign their element anew and copy out any text first.
    pugi::xml_node Element(const char* xml) {
        EXPECT_TRUE(m_document.load_string(xml));
        return m_document.document_element();
    }

    std::string Xml() const {
        std::ostringstream text;
        m_document.document_element().print(text, "", pugi::format_raw);
        return text.str();
    }

    pugi::xml_document m_document;
};

TEST(CSColor, ReadsThePartsThatItsTextHas) {
    // Parts are taken by position. In the second case "x" and the blank part read as 0, spaces are
    // ignored, 1e1 is 10 and the fifth part is dropped. Parts beyond the end of the text keep
    // their 9, and so does the whole colour for "" and "empty".
    const std::pair<std::string_view, CSColor> cases[] = {{"1|0.5", {1, 0.5f, 9, 9}},
                                                          {"x| 1 ||1e1|7", {0, 1, 0, 10}},
                                                          {"", {9, 9, 9, 9}},
                                                          {"empty", {9, 9, 9, 9}}};
    for (const auto& [text, expected] : cases) {
        CSColor colour{9, 9, 9, 9};
        colour.Deserialize(text);
        EXPECT_EQ(colour, expected) << text;
    }
    EXPECT_EQ(CSColor::GetBy32(255, 0, 51, 255).ToString(), "1|0|0.2|1");
}

TEST_F(Records, VariablesConvertByTheirText) {
    using namespace DataPoolVariableExtensions;
    const auto row = Row(R"({"big": " +4294967295 ", "float": "1,234.5e1", "half": 0.0625, "no": "FALSE",
                             "blank": "", "none": "empty", "ratio": "3:4"})");
    EXPECT_EQ(ToUIntByString(*row->MemberOf("big")), UINT32_MAX);
    // A number too large for the type gives 0 here instead of an exception.
    EXPECT_EQ(ToIntByString(*row->MemberOf("big")), 0);
    EXPECT_EQ(ToFloatByString(*row->MemberOf("float")), 12345.0f);
    // 0.0625 times 1000 is 62.5, which ends as 62, not 63.
    EXPECT_EQ(ToFIntByFloat(*row->MemberOf("half")), FInt(62));
    EXPECT_FALSE(ToBoolByString(*row->MemberOf("no")));
    // Blank text counts as true.
    EXPECT_TRUE(ToBoolByString(*row->MemberOf("blank")));
    EXPECT_EQ(ToFFactorByString(*row->MemberOf("none")).Serialize(), "");
    EXPECT_EQ(ToFFactor(*row->MemberOf("ratio")).Serialize(), "3:4");
    // These two readers are stricter than the conversions above and throw on text they cannot
    // parse.
    EXPECT_THROW(CDataPoolHelper::GetAttributeBool(*row, "none"), FormatError);
    EXPECT_THROW(CDataPoolHelper::GetAttributeEnum<Water>(*row, "none"), FormatError);
}

TEST_F(Records, ARowFillsTheMarkedMembers) {
    const auto row =
        Row(R"({"size": 258, "serial": -1, "lit": " tRue", "name": "浮标", "water": "Salt, Fresh",
        "colour": "1|0.5", "place": "1|2|3", "mass": "-15^3", "unmarked": 1, "depth": 0.1})");
    Buoy buoy;
    CDataPoolHelper::DeserializeObjectFromDataPoolVariable(*row, buoy);
    // 258 keeps its low byte, 258 - 256 = 2, and -1 wraps to the largest value. The two names are
    // combined: Salt (2) | Fresh (1) = 3.
    EXPECT_EQ(std::tie(buoy.size, buoy.serial, buoy.lit, buoy.name, buoy.water, buoy.depth),
              std::tuple(2, UINT64_MAX, true, "浮标", Water{3}, 0.1f));
    EXPECT_EQ(std::tie(buoy.colour, buoy.place, buoy.mass),
              std::tuple(CSColor{1, 0.5f, 0, 0}, FInt3(1, 2, 3), FFloat(-15, 3)));
    // The row has no "label", so that member is left alone; "unmarked" is in the row but its
    // attribute excludes it.
    EXPECT_EQ(std::tie(buoy.label.text, buoy.unmarked), std::tuple("unread", 9));
    EXPECT_THAT(m_log.Errors(), ElementsAre("Unsupported type."));
    EXPECT_EQ(CDataPoolHelper::GetObjectFromDataPoolVarialble<Label>(*row).text, "浮标");

    CDataPoolHelper::DeserializeObjectFromDataPoolVariable(*Row("{}"), buoy);
    // Members missing from the row are reset, not kept: the values from the first row must be
    // gone.
    EXPECT_EQ(std::tie(buoy.size, buoy.lit, buoy.name, buoy.water, buoy.colour, buoy.place),
              std::tuple(0, false, "", Water::None, CSColor::black, FInt3::zero));
}

TEST_F(Records, NestedStructuresAreTakenByPosition) {
    CDataPoolHelper::RegisterDStruct<Move>("Move");
    CDataPoolHelper::RegisterDStruct<Leap>("Leap");
    Plan plan;
    CDataPoolHelper::ParseWithDataPoolDStructs(plan,
                                               *Row(R"({"primitives": ["empty", "5000000000"], "substructs": [
        {"primitives": ["1500"]}, {}, {"primitives": ["2", 1]},
        {"substructs": [{"type": "Move", "primitives": ["250"]}, {"type": "Leap", "primitives": ["3|4", "10"]}]}]})"));
    EXPECT_EQ(std::tie(plan.name, plan.opening.seconds, plan.skipped, plan.prize, plan.absent),
              std::tuple("", 1.5f, 9, 5000000000, nullptr));
    EXPECT_THAT(plan.waters, ElementsAre(Water::Salt, Water::Fresh));
    ASSERT_EQ(plan.moves.size(), 2u);
    EXPECT_EQ(plan.moves[1]->seconds, 0.01f);
    EXPECT_EQ(dynamic_cast<Leap&>(*plan.moves[1]).to, FInt2(3, 4));

    CDataPoolHelper::RegisterDStruct<Plan>("Plan");
    const auto readList = [&](const std::string& type) {
        CDataPoolHelper::ParseWithDataPoolDStructList(plan.moves,
                                                      *Row(R"({"substructs": [{"type": ")" + type + "\"}]}"));
    };
    // "Dive" was not registered. "Plan" is, but it is no Move and cannot go into this list. The
    // two moves read earlier are gone after these failures.
    EXPECT_THROW(readList("Dive"), RangeError);
    EXPECT_THROW(readList("Plan"), CastError);
    EXPECT_THAT(plan.moves, IsEmpty());
}

TEST_F(Records, XmlHoldsFieldsThenPropertiesAndGivesThemBack) {
    const Buoy buoy{0,         UINT64_MAX, true, "<浮标>", Water::Salt, CSColor::white,
                    {1, 2, 3}, {-15, 3},   {},   {},       1,           0.1f};
    pugi::xml_node element = Element(R"(<b name="old" other="kept"/>)");
    CXmlHelper::SerializeObjectDataToXml(element, buoy);
    const std::string written = Xml();
    // The existing name attribute is overwritten where it stands and the foreign one is kept; the
    // others are appended. The unmarked member does not appear.
    EXPECT_EQ(written,
              R"(<b name="&lt;浮标>" other="kept" size="0" serial="18446744073709551615" lit="True" )"
              R"(water="Salt" colour="1|1|1|1" place="1|2|3" mass="-15^3" depth="0.1"/>)");

    Buoy copy;
    CXmlHelper::DeserializeObjectFromXml(Element(written.c_str()), copy);
    EXPECT_THAT(m_log.Errors(), ElementsAre("Unsupported type: Opaque"));
    element = Element(R"(<b name="old" other="kept"/>)");
    // Buoy has no comparison, so the copy is written out again and the two texts are compared.
    CXmlHelper::SerializeObjectDataToXml(element, copy);
    EXPECT_EQ(Xml(), written);

    element = Element("<b/>");
    CXmlHelper::SerializeObjectDataToXml(element, Buoy());
    // An empty name and a default place are omitted, whereas None is written as a number.
    EXPECT_FALSE(element.attribute("name") || element.attribute("place"));
    EXPECT_STREQ(element.attribute("water").value(), "0");
}

TEST_F(Records, XmlReadersTellAbsentEmptyAndMalformedApart) {
    using namespace CXmlHelper;
    const auto element = Element(R"(<b blank="" word="12a" big="256" minus="-1" case="salt" comma=",5"/>)");
    // An absent or blank number reads as 0. Text of the wrong form throws FormatError, and a
    // well-formed value that does not fit throws RangeError, as 256 does for a one-byte enum.
    EXPECT_EQ(GetAttributeI32(element, "absent"), 0);
    EXPECT_EQ(GetAttributeF64(element, "blank"), 0);
    EXPECT_EQ(GetAttributeCSColor(element, "absent"), CSColor::black);
    EXPECT_EQ(GetAttributeCSColor(element, "blank"), CSColor());
    EXPECT_THROW(GetAttributeI32(element, "word"), FormatError);
    EXPECT_THROW(GetAttributeF32(element, "comma"), FormatError);
    EXPECT_THROW(GetAttributeBool(element, "big"), FormatError);
    EXPECT_THROW(GetAttributeEnum<Water>(element, "case"), FormatError);
    EXPECT_THROW(GetAttributeEnum<Water>(element, "big"), RangeError);
    EXPECT_THROW(GetAttributeByte(element, "big"), RangeError);
    EXPECT_THROW(GetAttributeU32(element, "minus"), RangeError);

    // These readers do not throw: "12a" becomes 0 or false.
    EXPECT_EQ(XmlElementExtensions::GetAttributeToInteger(element, "big"), 256);
    EXPECT_EQ(XmlElementExtensions::GetAttributeToFloat(element, "word"), 0);
    EXPECT_FALSE(XmlElementExtensions::GetAttributeToBool(element, "word"));

    GetAttribute<FFloat>(element, "big");
    GetAttributeEnum<FInt>(element, "big");
    EXPECT_THAT(m_log.Errors(), ElementsAre("Unsupported type : FFloat", "FInt is not an enum type."));
}

TEST_F(Records, ElementsAreFoundByIdInLoadedDocuments) {
    const auto startedIn = std::filesystem::current_path();
    // The current folder belongs to the whole process, so it is restored even if an exception or a
    // failed ASSERT ends the test early.
    const ScopeExit goBack([&] { current_path(startedIn); });
    current_path(m_data.Path());
    m_data.Write("DI/TextLoader.txt", "Framework.Asset.LocalTextLoader");

    const std::string path =
        m_data.Write("map.xml", R"(<map><!-- note -->text<first id="7"/><second id="7"/><plain/></map>)");
    EXPECT_STREQ(CDataHelper::GetXmlRoot(path)->name(), "map");
    // An element without an id counts as having id 0. The comment and the text ahead of it are not
    // elements and must be skipped.
    EXPECT_STREQ(CDataHelper::GetXmlElementByID(path, 0)->name(), "plain");
    Label label;
    // Both elements have id 7, and the first wins. The search for 8 logs an error and leaves the
    // label as it was.
    CDataHelper::GetXmlElementByID(path, 7, &label);
    CDataHelper::GetXmlElementByID(path, 8, &label);
    EXPECT_EQ(label.text, "first");
    EXPECT_THAT(m_log.Errors(), ElementsAre("Failed to find xml element by id: 8"));

    // A document needs exactly one complete root element, so no root, an unclosed one and two in a
    // row are all refused.
    for (const std::string_view text : {"", "<map>", "<map/><map/>"})
        EXPECT_THROW(CDataHelper::GetXmlDocument(m_data.Write("bad.xml", text)), FormatError) << text;
}

TEST_F(Records, TheCipherTakesItsKeyFromTheSettings) {
    // This holds only while no key is set, so it has to come before Set.
    EXPECT_THROW(AESEncrypt::Encrypt("bait"), StateError);
    const std::string key(32, 'k');
    ServiceSettings::Set("AESEncrypt.PUBLIC_KEY", key);
    EXPECT_EQ(AESEncrypt::Encrypt("bait"), Encrypt(Cipher::Aes256Ecb, key, "bait"));
    EXPECT_EQ(AESEncrypt::Decrypt(AESEncrypt::Encrypt("")), "");
}

} // namespace
} // namespace Game
