-- The player's side of the picture: the camera, the rod, its line and the float.

local Vector3, Quaternion, Time, Math = Engine.Vector3, Engine.Quaternion, Engine.Time, Engine.Math

local LINE_POINTS = 16
-- Down, and somewhat to the left: from behind, a rod that bends straight down looks straight.
local BEND_AXES = Vector3.New(0.8, -0.42, 0)
local FLOAT_SIZE, FAR_FLOAT_SIZE = 0.035, 0.13

-- Degrees above the horizon and to the right, degrees of bend over the whole rod, and how far the line sags.
local REST = { lift = 33, lean = -6, bend = 8, sag = 0 }
local WIND_UP = { lift = 80, lean = 4, bend = -25, sag = 0 }
local THROWN = { lift = 29, lean = -2, bend = 12, sag = 0.25 }
local ASIDE = { lift = 20, lean = 40, bend = 8, sag = 0 }

local Angler = {}
local angler, boat, bow, rod, crank, line, float
local bones, guides = {}, {}
local pose, wanted = { lift = 0, lean = 0, bend = 0, sag = 0, turn = 0, crank = 0 }, REST
-- The transform at the end of the line; without one the float hangs from the tip.
local hooked

local function ease(name, target, rate)
    pose[name] = Math.Lerp(pose[name], target, 1 - math.exp(-rate * Time.delta))
end

local function poseBody()
    local target = hooked and hooked.position or Vector3.forward
    ease("turn", math.deg(math.atan2(target.x, target.z)) * 0.75, 2.5)
    local swell = math.sin(Time.now * 1.1)
    angler.localEulerAngles = Vector3.New(0.3 * swell, pose.turn, 0.4 * math.sin(Time.now * 0.7))
    boat.localEulerAngles = Vector3.New(1.2 * swell, pose.turn * 0.7, 1.6 * math.sin(Time.now * 0.7))
    boat.position = Quaternion.Euler(0, pose.turn * 0.7, 0) * bow
end

local function poseRod()
    for name, target in pairs(wanted) do
        ease(name, target, 9)
    end
    rod.localEulerAngles = Vector3.New(-pose.lift, pose.lean, 0)
    crank.localEulerAngles = Vector3.New(pose.crank, 0, 0)
    -- The thinner the rod, the more it gives.
    for index, bone in ipairs(bones) do
        bone.localEulerAngles = BEND_AXES * (pose.bend * 2 * (index - 1) / (#bones * (#bones - 1)))
    end
end

local function drawLine()
    local points = {}
    for index, guide in ipairs(guides) do
        points[index] = guide.position
    end
    local tip = points[#points]
    if not hooked then
        local dangling = tip + Vector3.New(0.03 * math.sin(Time.now * 2), -0.55, 0)
        float.position = float.position:Lerp(dangling, Time.delta * 12)
    end
    local far = (hooked or float).position
    for index = 1, LINE_POINTS do
        local share = index / LINE_POINTS
        points[#points + 1] = tip:Lerp(far, share) - Vector3.up * (pose.sag * 4 * share * (1 - share))
    end
    line.positions = points
    line.endWidth = 0.0018 * far:Distance(angler.position)
end

function Angler.Init()
    local function find(path)
        return Engine.SceneObject.Find(path).transform
    end
    angler, boat, rod, float = find("Angler"), find("Boat"), find("Angler/Rod"), find("Float")
    bow, crank, line = boat.position, rod:Find("Crank"), find("Line"):GetComponent(Engine.LineRenderer)
    local bone = rod
    while bone do
        guides[#guides + 1] = bone:Find("Guide")
        bone = bone:Find("Bend" .. #bones + 1)
        bones[#bones + 1] = bone
    end
    -- Late, so that the line ends where the animation has put the fish's mouth.
    LateUpdateBeat:Add(function()
        poseBody()
        poseRod()
        drawLine()
    end)
end

function Angler.Rest()
    wanted, hooked = REST, nil
    float.gameObject:SetActive(true)
    float.localScale, float.position = Vector3.one * FLOAT_SIZE, guides[#guides].position
end

function Angler.WindUp()
    wanted = WIND_UP
    coroutine.wait(0.3)
end

-- Waits while the float flies.
function Angler.Throw(target, seconds)
    wanted, hooked = THROWN, float
    local start, share = float.position, 0
    while share < 1 do
        coroutine.step()
        share = math.min(share + Time.delta / seconds, 1)
        float.position = start:Lerp(target, share) + Vector3.up * (9 * share * (1 - share))
        -- Larger than life, or it would be lost in the waves.
        float.localScale = Vector3.one * Math.Lerp(FLOAT_SIZE, FAR_FLOAT_SIZE, share)
    end
end

function Angler.Hook(mouth)
    hooked = mouth
    float.gameObject:SetActive(false)
end

function Angler.Follow(battle)
    local strain = battle:Strain()
    local shudder = 5 * strain * math.sin(Time.now * 26)
    wanted = {
        lift = battle.reeling and 52 or 42,
        lean = 3 + battle.rodAngle * 0.4,
        bend = (battle.reeling and 62 or 38) + 45 * strain + shudder,
        sag = battle.reeling and 0.03 or 0.35 * (1 - strain),
    }
    if battle.reeling then pose.crank = (pose.crank + 900 * Time.delta) % 360 end
end

function Angler.PutAside()
    Angler.Rest()
    wanted = ASIDE
end

return Angler
