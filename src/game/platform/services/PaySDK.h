#pragma once

#include "game/core/Singleton.h"
#include "game/platform/services/AggregationSDKRequest.h"

namespace Game {

/// The scripts' payment service. Each request ends with the code and the text that the platform SDK reports.
class PaySDK final : public Singleton<PaySDK> {
public:
    using Text = const std::string&;

    static std::shared_ptr<PaySDK> GetInstance() { return Instance(); }

    SdkRequest GetPayTypes(Text prodId, Text prodName);
    SdkRequest Pay(Text prodId, Text prodName, int prodCount, Text orderId, Text payType);
    /// The store's product details.
    SdkRequest GetSkuDetailsList();
};

} // namespace Game
