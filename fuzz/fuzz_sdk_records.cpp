// The platform SDK's JSON records, read as each kind of result that it reports. A record that reads writes
// out as JSON that reads back to the same record.
#include "FuzzEngine.h"
#include "game/platform/device/ReviewData.h"
#include "game/platform/records/JsonTool.h"
#include "game/platform/records/RequestRecords.h"
#include "game/platform/records/ResultRecords.h"

#include <cstdlib>

namespace {

using namespace Game;

template <class T>
void Read(std::string_view json) {
    try {
        const std::string written = JsonTool::Object2Json(JsonTool::Json2Object<T>(json));
        if (JsonTool::Object2Json(JsonTool::Json2Object<T>(written)) != written)
            std::abort();
    } catch (const Base::FormatError&) {
    }
    try {
        JsonTool::Json2List<T>(json);
        JsonTool::Json2Dictionary<T>(json);
    } catch (const Base::FormatError&) {
    }
}

template <class... Records>
void ReadAs(std::string_view json) {
    (Read<Records>(json), ...);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ReadAs<stPlayInfoCallBack, stStorePay, stLoginCallBack, stPhoneCodeCallBack, stCheckPhoneCallBack,
           stSurveyUpdateCallBack, stCopyFromClipboardCallBack, stSurveyInfoCallBackCallBack,
           stSurveyCallBack, IdentityInfo, ReferrerDetails, SDKInitResult, LoginWithPwdCallBackInfo,
           ReviewData, SingleParam>(Fuzzing::Text(data, size));
    return 0;
}
