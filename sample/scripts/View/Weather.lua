-- The bay's weather, which may change between casts. Showers and a downpour are objects under "Weather" in the
-- scene: their rain leans with the scene's breeze, and their wetness makes the deck shine until they are put away.

local KINDS = { "Clear", "Showers", "Downpour" }
-- The share of casts after which the weather turns.
local TURNS = 0.5

local Weather = { now = "Clear" }
local objects = {}

function Weather.Init()
    local root = Engine.SceneObject.Find("Weather").transform
    for _, kind in ipairs(KINDS) do
        local found = root:Find(kind)
        if found then objects[kind] = found.gameObject end
    end
    Weather.Set("Clear")
end

function Weather.Set(kind)
    -- Put the old weather away first, so that its wetness dries before the new one's is laid on.
    for name, object in pairs(objects) do
        if name ~= kind then object:SetActive(false) end
    end
    if objects[kind] then objects[kind]:SetActive(true) end
    if kind ~= Weather.now then print("Weather: " .. kind) end
    Weather.now = kind
end

-- Now and then another kind of weather comes in.
function Weather.Change()
    if math.random() >= TURNS then return end
    local others = {}
    for _, kind in ipairs(KINDS) do
        if kind ~= Weather.now then others[#others + 1] = kind end
    end
    Weather.Set(others[math.random(#others)])
end

return Weather
