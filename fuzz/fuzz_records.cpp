// XML records, as the tools' files and the data helpers read them: each element found by its "id", loaded as
// a curve record, and every attribute read as each kind.
#include "FuzzEngine.h"
#include "base/io/Files.h"
#include "game/datapool/records/CDataHelper.h"
#include "game/datapool/records/XmlElementExtensions.h"
#include "game/tools/editor/SerializableAnimCurve.h"

#include <pugixml.hpp>

using namespace Game;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzzing::StartEngine();
    // The loader that reads plain files, as the tools use it.
    std::filesystem::current_path(Fuzzing::DataFolder());
    Base::WriteFile("DI/TextLoader.txt", "Framework.Asset.LocalTextLoader");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path file = Fuzzing::DataFolder() / "record.xml";
    Base::WriteFile(file, Fuzzing::Text(data, size));
    try {
        const auto root = CDataHelper::GetXmlRoot(file.string());
        std::uint32_t elements = 0;
        for (const pugi::xml_node element : root->children()) {
            if (++elements > 64)
                break;
            Tools::SerializableAnimCurve record;
            CDataHelper::GetXmlElementByID(file.string(), element.attribute("id").as_uint(), &record);
            for (const pugi::xml_attribute attribute : element.attributes()) {
                const std::string name = attribute.name();
                XmlElementExtensions::GetAttributeCheckEmpty(element, name);
                XmlElementExtensions::GetAttributeToBool(element, name);
                XmlElementExtensions::GetAttributeToInteger(element, name);
                XmlElementExtensions::GetAttributeToFloat(element, name);
            }
        }
    } catch (const Base::Error&) {
        // A damaged record, which the caller is told of.
    }
    return 0;
}
