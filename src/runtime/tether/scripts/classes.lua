-- Links the native functions of a bound class into its class table and the metatable of its objects.
-- Lookups are written in Lua because the machine runs them faster than a native __index.

local error, pairs, rawset, setmetatable, tostring, type = error, pairs, rawset, setmetatable, tostring, type
local sub = string.sub
local preload = package.preload

local helpers = {}

-- The native type of each class table.
helpers.types = {}

local descriptions = {}
local deferred = {}

local inheritedGroups = { "functions", "getters", "setters", "staticGetters", "staticSetters", "constants", "indexer" }

function helpers.describe(name, nativeType, nameOf, isAlive, finalise)
    local description = { name = name, nativeType = nativeType, nameOf = nameOf, isAlive = isAlive, finalise = finalise }
    for _, group in pairs(inheritedGroups) do
        description[group] = {}
    end
    return description
end

-- A member of the class hides whatever the base has under its name, and "New" is not handed down.
local function inherit(description, base)
    local own = { New = true }
    for _, group in pairs(inheritedGroups) do
        for name in pairs(description[group]) do
            own[name] = true
        end
    end
    for _, group in pairs(inheritedGroups) do
        for name, member in pairs(base[group]) do
            if not own[name] then
                description[group][name] = member
            end
        end
    end
end

local function indexerGetter(read, write, className)
    write = write or function() error(className .. ".this is read-only", 2) end
    return function(object)
        return setmetatable({}, {
            __index = function(_, key) return read(object, key) end,
            __newindex = function(_, key, value) write(object, key, value) end,
        })
    end
end

local function refuse(description, key, known)
    local reason = known and "is read-only" or "does not exist"
    error("field or property " .. description.name .. "." .. tostring(key) .. " " .. reason, 3)
end

local function classMetatable(description, baseClass)
    local getters, setters, constants = description.staticGetters, description.staticSetters, description.constants
    local new = description.functions.New
    return {
        __index = function(class, key)
            local get = getters[key]
            if get then return get() end
            local constant = constants[key]
            if constant ~= nil or not baseClass or key == "New" then return constant end
            return baseClass[key]
        end,
        __newindex = function(class, key, value)
            local set = setters[key]
            if set then return set(class, value) end
            if getters[key] or constants[key] ~= nil then refuse(description, key, true) end
            rawset(class, key, value)
        end,
        __call = new and function(_, ...) return new(...) end,
        __tostring = function() return description.name end,
    }
end

local function objectMetatable(description, class)
    local functions, getters, setters = description.functions, description.getters, description.setters
    local geti, seti = functions[".geti"], functions[".seti"]
    local metatable = { __metatable = class, __gc = description.finalise }
    for name, member in pairs(functions) do
        if sub(name, 1, 2) == "__" then metatable[name] = member end
    end

    function metatable.__index(object, key)
        local member = functions[key]
        if member then return member end
        local get = getters[key]
        if get then return get(object) end
        if geti and type(key) == "number" then return geti(object, key) end
        return class[key]
    end

    function metatable.__newindex(object, key, value)
        local set = setters[key] or description.staticSetters[key]
        if set then return set(object, value) end
        if seti and type(key) == "number" then return seti(object, key, value) end
        refuse(description, key, getters[key] or description.staticGetters[key])
    end

    return metatable
end

local function textMaker(description)
    local toString, nameOf, isAlive = description.functions.ToString, description.nameOf, description.isAlive
    return function(object)
        return (toString and isAlive(object) and toString or nameOf)(object)
    end
end

-- Returns the table for the constants, the cache of objects, their metatable and the class table.
function helpers.build(description, baseClass)
    local class = {}
    for name, member in pairs(description.functions) do
        class[name] = member
    end
    if baseClass then inherit(description, descriptions[baseClass]) end

    local indexer = description.indexer
    if indexer.read then
        description.getters.this = indexerGetter(indexer.read, indexer.write, description.name)
    end
    class.__tostring = class.__tostring or textMaker(description)
    description.functions.__tostring = class.__tostring

    descriptions[class] = description
    helpers.types[class] = description.nativeType
    setmetatable(class, classMetatable(description, baseClass))
    return description.constants, setmetatable({}, { __mode = "v" }), objectMetatable(description, class), class
end

-- The class is built when it is required by its full name or looked up in its module.
function helpers.defer(module, name, fullName, open)
    if not deferred[module] then
        local openers = {}
        deferred[module] = openers
        setmetatable(module, { __index = function(_, key) return openers[key] and openers[key]() end })
    end
    local function opener()
        local class = open()
        rawset(module, name, class)
        return class
    end
    deferred[module][name] = opener
    preload[fullName] = preload[fullName] or opener
end

return helpers
