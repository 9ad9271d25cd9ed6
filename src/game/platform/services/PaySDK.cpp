#include "game/platform/services/PaySDK.h"

#include "base/text/Format.h"
#include "game/core/log/CLogger.h"
#include "game/platform/Masked.h"
#include "game/platform/SDKInterface.h"

namespace Game {
namespace {

SdkCallBack Completing(SdkRequest request, const char* operation) {
    return [=](int code, const std::string& text) {
        // A purchase's result may carry the store's receipt or token.
        CLogger::Log(
            Format("[aggregationSDK]{0}Callback code: {1}result:{2}", operation, code, Masked(text)));
        request->SetResult(code, text);
    };
}

} // namespace

SdkRequest PaySDK::GetPayTypes(Text prodId, Text prodName) {
    CLogger::Log("[aggregationSDK]GetPayTypes");
    const auto request = std::make_shared<AggregationSDKRequest>();
    SDKInterface::GetPayTypes(ChargeInfo{prodId, prodName}, Completing(request, "GetPayTypes"));
    return request;
}

SdkRequest PaySDK::Pay(Text prodId, Text prodName, int prodCount, Text orderId, Text payType) {
    CLogger::Log(
        Format("[aggregationSDK]Pay: prodId {0}  prodName {1}  orderId {2}", prodId, prodName, orderId));
    const auto request = std::make_shared<AggregationSDKRequest>();
    SDKInterface::Pay(PayInfo{prodId, prodName, prodCount, orderId, payType}, Completing(request, "Pay"));
    return request;
}

SdkRequest PaySDK::GetSkuDetailsList() {
    CLogger::Log("[aggregationSDK]GetSkuDetailsList");
    const auto request = std::make_shared<AggregationSDKRequest>();
    SDKInterface::GetSkuDetailsList(Completing(request, "GetSkuDetailsList"));
    return request;
}

} // namespace Game
