-- The world channel. The client keeps the connection alive by itself; the lines are the scripts' to send and read.
-- Ids and fields are those of src/game/network/chat/Chat.thrift.

local ChatUtil = Chat.ChatUtil
local Thrift = require "Network.Thrift"

local CS_SEND_CONTENT, SC_SEND_CONTENT = 53, 61
local WORLD, TEXT = 1, 1
local LINE = { [10] = { "chTyp", "i32" }, [30] = { "msgTyp", "i32" }, [40] = { "content", "string" } }
local NOTICE = { [10] = { "notify", { [1] = { "code", "i32" }, [3] = { "msg", "string" } } } }

local ChatRoom = {}
local session = Corvid.Network.ChatSession.Instance

-- Says the greeting once it is in. `onLine` gets each line that the server has accepted.
function ChatRoom.Join(server, token, greeting, onLine)
    session.LuaThriftReceiver:Listen(function(id, body)
        local notify = id == SC_SEND_CONTENT and Thrift.Decode(NOTICE, body).notify
        if notify and notify.code == 0 then onLine(notify.msg) end
    end)
    ChatUtil.SetAddress(server.address)
    ChatUtil.SetPort(server.port)
    ChatUtil.SetLoginToken(token)
    ChatUtil.ChatStart()
    coroutine.start(function()
        repeat coroutine.step() until ChatUtil.IsOnline()
        ChatRoom.Say(greeting)
    end)
end

function ChatRoom.Say(text)
    if not ChatUtil.IsOnline() then return end
    session.LuaThriftSender:Send(CS_SEND_CONTENT, Thrift.Encode(LINE, { chTyp = WORLD, msgTyp = TEXT, content = text }))
end

return ChatRoom
