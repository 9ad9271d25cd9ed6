-- The rules of one battle. They use whole and fixed-point numbers only, so the same seed and commands give the same
-- battle on every machine.

local Helper = BattleCore.CBattleHelper
local FInt, FInt3 = FIXEDMATH.FInt, FIXEDMATH.FInt3
local Tables = require "Tables"

local STEP_MILLISECONDS = 40
local ROD_ANGLES = { [0] = 0, 7, 25, 50, 75 }
local RAW_DEPTH = 50

local Battle = { STEP = STEP_MILLISECONDS / 1000, MAX_TENSION = 1000 }
Battle.__index = Battle

-- Fixed-point lengths count thousandths.
local function raw(metres)
    return metres * 1000
end

-- The physics multiplies raw counts, so masses and forces go in unscaled. A plain number would count as thousands.
local function whole(number)
    return FInt.New(int64.New(number))
end

-- `body` is the FishEntity whose physics the battle steps, and `fish` a row of the table "fish".
function Battle.New(body, fish, seed)
    local fishery = Tables.fishery
    Helper.SetRandomSeed(seed)
    body:InitMode(true, STEP_MILLISECONDS)
    body:Logic_SetMass(whole(fish.mass))
    body:Logic_SetDrag(whole(fish.drag))
    body:Logic_SetMinMaxXPos(-raw(fishery.halfWidth), raw(fishery.halfWidth), 0, 0, raw(fishery.escapeDistance))
    body:Logic_ResetValue(FInt3.New(0, -RAW_DEPTH, raw(fishery.castDistance)))

    local self = setmetatable({ body = body, fish = fish, tension = 0, rodAngle = 0, reeling = false }, Battle)
    self.steps, self.moves = 0, 0
    self:BeginNextMove()
    return self
end

-- The fish goes round the table "fish_moves", each time towards the middle of the water and beyond.
function Battle:BeginNextMove()
    local move = Tables.moves[self.moves % #Tables.moves + 1]
    self.move, self.moves = move, self.moves + 1
    self.moveSteps = Helper.RandomRange(move.minSteps, move.maxSteps)
    self.stepsLeft = self.moveSteps
    local side = self.body:Logic_GetPos().x:ToNumber() > 0 and -1 or 1
    self.heading = Helper.GetDashForceDir(side * Helper.RandomRange(move.minAngle, move.maxAngle))
end

-- Sets `result` to "caught", "snapped" or "escaped" once the battle is over.
function Battle:Step(command)
    local fishery, body = Tables.fishery, self.body
    local level, side, reeling = Helper.DecodeCMD(command, nil, nil, nil, nil)
    self.rodAngle, self.reeling = ROD_ANGLES[level] * side, reeling

    if self.stepsLeft == 0 then self:BeginNextMove() end
    self.steps, self.stepsLeft = self.steps + 1, self.stepsLeft - 1
    body:Logic_SetFishForce(self.heading, whole(self.move.force))
    if reeling then
        local towardsRod = Helper.GetRodForceByPosAngle(body:Logic_GetPos(true), self.rodAngle, nil, nil)
        body:Logic_SetRodForce(towardsRod:NormalizeToNoModify(fishery.reelPull), whole(1))
        self.tension = self.tension + math.floor(self.move.tensionPerStep * self.fish.strain / 100)
    else
        self.tension = math.max(self.tension - fishery.slackPerStep, 0)
    end
    body:TickPhysic(Battle.STEP)

    local distance = body:Logic_GetPos().z:ToNumber()
    if self.tension >= Battle.MAX_TENSION then
        self.result = "snapped"
    elseif distance >= raw(fishery.escapeDistance) then
        self.result = "escaped"
    elseif distance <= raw(fishery.landDistance) then
        self.result = "caught"
    end
end

-- From 0 to 1, where the line snaps.
function Battle:Strain()
    return math.min(self.tension / Battle.MAX_TENSION, 1)
end

function Battle:MetresLeft()
    return math.max(self.body:Visual_GetPos().z - Tables.fishery.landDistance, 0)
end

return Battle
