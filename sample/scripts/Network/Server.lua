-- The game server. Its messages are those of servers/Game.thrift. Every function but IsOnline waits, and so
-- belongs in a coroutine.

local Thrift = require "Network.Thrift"

local CONNECT_SECONDS, REPLY_SECONDS = 3, 15

local Server = {
    LOGIN = {
        id = 1, fields = { { "userId", "string" }, { "token", "string" } },
        replyId = 2, replyFields = { { "catches", "i32" }, { "serverTime", "i32" } },
    },
    CAST = {
        id = 3, fields = { { "fisheryId", "i32" } },
        replyId = 4, replyFields = { { "fishId", "i32" }, { "seed", "i32" }, { "grams", "i32" } },
    },
    FINISH = {
        id = 5, fields = { { "caught", "i32" } },
        replyId = 6, replyFields = { { "catches", "i32" } },
    },
}

local session = Corvid.Network.CorvidSession.Instance
local replies = {}
session.LuaThriftReceiver:Listen(function(id, body) replies[id] = body end)

-- Hangs up on a server that keeps the player waiting. An attempt that has failed stays "connecting" until then.
local function await(seconds, done)
    local deadline = Engine.Time.real + seconds
    while not done() and not session.IsDisconnected do
        if Engine.Time.real > deadline then return session:Disconnect() end
        coroutine.step()
    end
end

function Server.IsOnline()
    return session.IsConnected
end

function Server.Connect(server)
    session:Connect(server.address, server.port)
    await(CONNECT_SECONDS, Server.IsOnline)
end

-- The reply, or nil without a connection.
function Server.Ask(request, message)
    if not Server.IsOnline() then return nil end
    replies[request.replyId] = nil
    session.LuaThriftSender:Send(request.id, Thrift.Encode(request.fields, message))
    await(REPLY_SECONDS, function() return replies[request.replyId] end)
    local body = replies[request.replyId]
    return body and Thrift.Decode(request.replyFields, body)
end

return Server
