-- The player's account with the platform.

local Account = {}

-- Waits for the guest login. Returns a table with `userId`, `userName` and `token`, or nil.
function Account.LogIn()
    local events, answered, account = GameEventManager.Instance, false, nil
    local function onAnswer(succeeded, reply)
        answered, account = true, succeeded and require("cjson").decode(reply).result or nil
        -- A successful reply holds the tokens, so only a failure is told.
        if not succeeded then print("Account: the login failed: " .. tostring(reply)) end
    end

    events:RegisterEvent("CALLBACK_SDK_LOGIN_CALLBACK", onAnswer)
    KVSDK.LoginSDK.Instance:LoginByType("guest")
    repeat coroutine.step() until answered
    events:RemoveEvent("CALLBACK_SDK_LOGIN_CALLBACK", onAnswer)
    return account
end

return Account
