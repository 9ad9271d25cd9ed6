-- Thrift's binary protocol, for structs of 32-bit integers, texts and other such structs.
-- A struct is described by its fields: { [id] = { name, "i32" or "string" or a description } }.

local bytes = require "libluabpack"

local STOP, I32, STRING, STRUCT = 0, 8, 11, 12
local TYPE_CODES = { i32 = I32, string = STRING }

local Thrift = {}

function Thrift.Encode(fields, message)
    local parts = {}
    for id, field in pairs(fields) do
        local value, code = message[field[1]], TYPE_CODES[field[2]] or STRUCT
        if value ~= nil then
            local body = code == I32 and bytes.bpack("i", value)
                or code == STRING and bytes.bpack("i", #value) .. value
                or Thrift.Encode(field[2], value)
            parts[#parts + 1] = bytes.bpack("c", code) .. bytes.bpack("s", id) .. body
        end
    end
    return table.concat(parts) .. bytes.bpack("c", STOP)
end

-- Skips the fields that are not described. A body that is cut short, or has another type of field, is an error.
function Thrift.Decode(fields, body)
    local position = 1

    local function take(count)
        assert(count >= 0 and position + count <= #body + 1, "a message is cut short")
        position = position + count
        return body:sub(position - count, position - 1)
    end

    local function readStruct(described)
        local message = {}
        while true do
            local code = bytes.bunpack("c", take(1))
            if code == STOP then return message end
            local field, value = described[bytes.bunpack("s", take(2))], nil
            if code == I32 then
                value = bytes.bunpack("i", take(4))
            elseif code == STRING then
                value = take(bytes.bunpack("i", take(4)))
            else
                assert(code == STRUCT, "a message has a field of an unknown type")
                value = readStruct(field and field[2] or {})
            end
            if field then message[field[1]] = value end
        end
    end

    return readStruct(fields)
end

return Thrift
