/*
 * Checks how the editor's records are written to and read from XML, with no scene around them. A
 * test exports a record into an Element, then compares its exact text, lets Python parse it, or
 * loads it into a fresh record. Attribute order, absent values, the label that a path shares with
 * its base, and malformed input are covered.
 */
#include "game/tools/aqua/BuildingData.h"
#include "game/tools/aqua/FishPathData.h"
#include "game/tools/aqua/SerializableQuaternion.h"
#include "game/tools/aqua/WaypointData.h"
#include "support/Paths.h"
#include "support/Process.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <pugixml.hpp>

namespace Game::Tools::AquaEditor {
namespace {

using testing::ElementsAre;

// Keeps document order, since the tests check where an attribute stands as well as that it is
// there.
std::vector<std::string> AttributeNames(const pugi::xml_node& element) {
    std::vector<std::string> names;
    for (const pugi::xml_attribute& attribute : element.attributes())
        names.emplace_back(attribute.name());
    return names;
}

/// An element of a fresh document, for one record.
struct Element {
    pugi::xml_document document;
    // Must come after document: members are initialised in the order of declaration, and the node
    // is made inside it.
    pugi::xml_node node = document.append_child("Entity");

    std::string Text() const {
        std::ostringstream text;
        // No indentation and no XML declaration, so that the text can be compared whole.
        document.save(text, "", pugi::format_raw | pugi::format_no_declaration);
        return text.str();
    }
};

std::shared_ptr<BuildingData> ExampleBuilding() {
    auto building = std::make_shared<BuildingData>();
    building->slotId = 5;
    building->EntityID = 12;
    building->GroupID = 2;
    building->pos = SerializableVector3(1.5f, 0, -2);
    // Pointing along x is a yaw of 90 degrees from z, the angle the load test expects.
    building->dir = SerializableVector3(1, 0, 0);
    building->scale = SerializableVector3(1, 3, 2);
    building->colliderCenter = SerializableVector3(0, 0.5f, 0);
    building->colliderSize = SerializableVector3(2, 1, 2);
    return building;
}

TEST(AquaRecords, ABuildingIsReadByPythonInItsOrder) {
    Element element;
    ExampleBuilding()->ExportData(element.node);
    Testing::TempFolder folder;
    const auto file = folder.Write("building.xml", element.Text());
    const auto outcome =
        Testing::RunProgram({Testing::Python(), "-c",
                             "import sys, xml.etree.ElementTree as tree\n"
                             "entity = tree.parse(sys.argv[1]).getroot()\n"
                             "print(' '.join(f'{k}={v}' for k, v in entity.attrib.items()))\n"
                             "print(' '.join(child.tag + ':' + child.get('y') for child in entity))\n",
                             file.string()});
    ASSERT_EQ(outcome.status, 0) << outcome.output;
    // The building's own attributes come first and those of its base follow; the empty label is
    // left out. The ht_ vectors were never set here, so their values are the defaults of a new
    // record.
    EXPECT_EQ(outcome.output,
              "slotId=5 previewSkinId=0 height=3 EntityID=12 m_Type=BUILDING GroupID=2\n"
              "pos:0 dir:0 scale:3 colliderCenter:0.5 colliderSize:1 ht_pos:0 ht_dir:0 ht_scale:1\n");
}

TEST(AquaRecords, ABuildingLoadsBackAndAbsentNumbersAreZero) {
    const auto stored = ExampleBuilding();
    stored->Label = "shop";
    Element element;
    stored->ExportData(element.node);
    BuildingData loaded;
    loaded.LoadData(element.node);
    Element again;
    loaded.ExportData(again.node);
    // Comparing a second export covers the whole record, fields that no accessor reads included.
    EXPECT_EQ(again.Text(), element.Text());
    EXPECT_EQ(loaded.GetEulerAngleY(), 90);
    EXPECT_EQ(loaded.GetMaxScale(), 3);

    pugi::xml_document bare;
    ASSERT_TRUE(bare.load_string(R"(<Entity m_Type="COLLIDER"/>)"));
    BuildingData fromBare;
    fromBare.LoadData(bare.first_child());
    // A new building has height 3, but loading an element without the attribute sets 0. Without
    // dir and scale, the angle and the largest scale are 0 too.
    EXPECT_EQ(fromBare.height, 0);
    EXPECT_EQ(fromBare.m_Type, e_EntityType::COLLIDER);
    EXPECT_EQ(fromBare.GetEulerAngleY(), 0);
    EXPECT_EQ(fromBare.GetMaxScale(), 0);
}

TEST(AquaRecords, AbsentVectorsWriteNoElementAndKeepTheirValue) {
    WaypointData fresh;
    Element element;
    fresh.ExportData(element.node);
    EXPECT_EQ(element.Text(), R"(<Entity dist="3" EntityID="0" m_Type="Waypoint" GroupID="0"/>)");
    WaypointData loaded;
    loaded.LoadData(element.node);
    // After the load the position is still unset, while the list of points exists and is empty.
    EXPECT_FALSE(loaded.pos);
    ASSERT_TRUE(loaded.waypoints);
    EXPECT_TRUE(loaded.waypoints->empty());

    loaded.waypoints = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};
    Element points;
    loaded.ExportData(points.node);
    const pugi::xml_node list = points.node.child("waypoints");
    EXPECT_EQ(std::distance(list.begin(), list.end()), 3);
    WaypointData reloaded;
    reloaded.LoadData(points.node);
    EXPECT_EQ(reloaded.waypoints, loaded.waypoints);
}

TEST(AquaRecords, APathsOwnLabelSharesTheOneAttribute) {
    FishPathData path;
    // FishPathData has a Label of its own that hides the one in EntityData, yet the element
    // carries a single Label attribute. Loading it fills both.
    path.Label = "river";
    Element own;
    path.ExportData(own.node);
    EXPECT_THAT(AttributeNames(own.node), ElementsAre("loop", "Label", "EntityID", "m_Type", "GroupID"));
    FishPathData loaded;
    loaded.LoadData(own.node);
    EXPECT_EQ(loaded.Label, "river");
    EXPECT_EQ(loaded.EntityData::Label, "river");

    FishPathData inherited;
    // With the path's own label empty, the inherited one is written, now in the base's place after
    // m_Type.
    inherited.EntityData::Label = "sea";
    Element base;
    inherited.ExportData(base.node);
    EXPECT_THAT(AttributeNames(base.node), ElementsAre("loop", "EntityID", "m_Type", "Label", "GroupID"));
}

TEST(AquaRecords, BadNumbersAndNodesFailTheLoad) {
    // In turn: a word for a number, a number beyond 32 bits, an unknown type name, a comment as a
    // child, and text where points belong.
    for (const char* xml :
         {R"(<Entity dist="tall"/>)", R"(<Entity EntityID="99999999999"/>)", R"(<Entity m_Type="CASTLE"/>)",
          R"(<Entity><!-- note --></Entity>)", R"(<Entity><waypoints>text</waypoints></Entity>)"}) {
        pugi::xml_document document;
        // The parser drops comments by default, and the fourth case would then load without an
        // error.
        ASSERT_TRUE(document.load_string(xml, pugi::parse_default | pugi::parse_comments));
        WaypointData waypoints;
        EXPECT_THROW(waypoints.LoadData(document.first_child()), Error) << xml;
    }
}

TEST(AquaRecords, VectorsAndQuaternionsAsTextAndAttributes) {
    EXPECT_EQ(SerializableVector3(1.5f, -2, 0).ToString(), "[1.5, -2, 0]");
    EXPECT_EQ(SerializableQuaternion().ToString(), "[0, 0, 0,1]");
    Element element;
    SerializableQuaternion().ExportData(element.node);
    EXPECT_EQ(element.Text(), R"(<Entity x="0" y="0" z="0" w="1"/>)");
    pugi::xml_document bare;
    ASSERT_TRUE(bare.load_string("<q/>"));
    SerializableQuaternion loaded;
    loaded.LoadData(bare.first_child());
    // An absent w becomes 0, unlike the 1 that a new quaternion starts with.
    EXPECT_EQ(loaded.w, 0);
}

} // namespace
} // namespace Game::Tools::AquaEditor
