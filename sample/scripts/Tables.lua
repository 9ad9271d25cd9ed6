-- The game's numbers, from tables/elementdata.json.

local function rows(name)
    return Corvid.Lua.Util.DataPoolGetTable(E_DATA_POOL.MAIN, name)
end

local Tables = { fishery = rows("fisheries")[1], moves = rows("fish_moves"), fish = {} }
for _, row in ipairs(rows("fish")) do
    Tables.fish[row.tpId] = row
end
return Tables
