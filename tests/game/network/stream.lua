-- Exchanges `total` bytes each way with "peer.py stream". Returns a function that does one frame's work and
-- tells whether everything has arrived on both sides.
return function(port, total)
    local ACKNOWLEDGEMENT = -1
    -- Far more than the socket takes, so most of it waits in the ring; a little less than the ring holds.
    local MOST_UNACKNOWLEDGED = 850000

    local state, bytes = 1, {}
    for i = 1, 2 ^ 18 do
        state = state * 16807 % 2147483647
        bytes[i] = string.char(state % 256)
    end
    local pattern = table.concat(bytes)

    local function Bodies()
        local stream = { k = 0, left = total }
        function stream:Next()
            local k = self.k
            local size = math.min(self.left, k * 7919 % (k % 3 == 0 and 150000 or 300))
            local start = k * 104729 % 100000
            self.k, self.left = k + 1, self.left - size
            return k, pattern:sub(start + 1, start + size)
        end
        return stream
    end

    local outgoing, incoming, acknowledged = Bodies(), Bodies(), 0
    local session = Corvid.Network.CorvidSession.Instance
    session.LuaThriftReceiver:Listen(function(id, body)
        if id == ACKNOWLEDGEMENT then
            acknowledged = acknowledged + tonumber(body)
        else
            local expectedId, expectedBody = incoming:Next()
            assert(id == expectedId and body == expectedBody, "message " .. expectedId .. " is not as it was sent")
        end
    end)
    session:Connect("127.0.0.1", port)

    return function()
        Corvid.Network.NetworkManager.Tick()
        while session.IsConnected and outgoing.left > 0 and total - outgoing.left - acknowledged < MOST_UNACKNOWLEDGED do
            session.LuaThriftSender:Send(outgoing:Next())
        end
        return incoming.left == 0 and acknowledged == total
    end
end
