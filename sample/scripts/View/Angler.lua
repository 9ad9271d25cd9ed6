-- The player's side of the picture: the camera, the angler, the rod, its line and the float.

local Vector3, Quaternion, Time, Math = Engine.Vector3, Engine.Quaternion, Engine.Time, Engine.Math
local AvatarHelper = Gameplay.AvatarHelper

local FLOAT_SIZE, FAR_FLOAT_SIZE = 0.035, 0.13
-- The rod's bend animation runs from the least to the most bend, in degrees over the whole rod.
local LEAST_BEND, MOST_BEND = -30, 130
-- How far a slack line hangs below the straight one, in metres at its middle.
local SLACK = 0.35
-- Where the angler stands and which way it faces, in the space of the camera's holder.
local BODY_AT, BODY_TURN = Vector3.New(0.32, -1.71, 1.48), 0
local ANGLER_MODEL = "Assets/Angler/Angler.prefab"

-- Degrees above the horizon and to the right, degrees of bend over the whole rod, and how far the line sags.
local REST = { lift = 33, lean = -6, bend = 8, sag = 0 }
local WIND_UP = { lift = 80, lean = 4, bend = -25, sag = 0 }
local THROWN = { lift = 29, lean = -2, bend = 12, sag = 0.25 }
-- Upright, so that the rod stands clear of the catch and its card, neither behind the angler nor across the fish.
local UPRIGHT = { lift = 50, lean = 0, bend = 8, sag = 0 }

local Angler = {}
local angler, boat, bow, rod, crank, line, float
local controller, body, looks
local guides, nodes = {}, {}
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
    body.pos = angler:TransformPoint(BODY_AT)
    body.rot = angler.rotation * Quaternion.Euler(0, BODY_TURN, 0)
    if looks then looks.lookAtTarget = hooked or float end
end

local function poseRod()
    for name, target in pairs(wanted) do
        ease(name, target, 9)
    end
    rod.localEulerAngles = Vector3.New(-pose.lift, pose.lean, 0)
    crank.localEulerAngles = Vector3.New(pose.crank, 0, 0)
    controller:SetReelState((pose.bend - LEAST_BEND) / (MOST_BEND - LEAST_BEND))
end

-- The rod's controller draws the line from the tip on: it pulls the nodes, which hang here as a slack line
-- would, towards the straight one as far as the line is taut, and lets the drawn line trail while slack.
local function hangLine()
    local tip = guides[#guides].position
    if not hooked then
        local dangling = tip + Vector3.New(0.03 * math.sin(Time.now * 2), -0.55, 0)
        float.position = float.position:Lerp(dangling, Time.delta * 12)
    end
    local far = (hooked or float).position
    for index, node in ipairs(nodes) do
        local share = (index - 1) / (#nodes - 1)
        node.position = tip:Lerp(far, share) - Vector3.up * (SLACK * 4 * share * (1 - share))
    end
    controller:setLineEndPos(far)
    controller:setLineBlend(1 - pose.sag / SLACK)
    controller.RodLineRenderer.endWidth = 0.0018 * far:Distance(angler.position)
end

local function drawGuides()
    local points = {}
    for index, guide in ipairs(guides) do
        points[index] = guide.position
    end
    line.positions = points
end

local function dress(entity)
    local model = entity.mainPrefab
    local parts = model:GetComponentsInChildren(Engine.SkinnedMeshRenderer)
    local hat
    local joined = {}
    for _, part in ipairs(parts) do
        if part.gameObject.name == "Hat" then hat = part else joined[#joined + 1] = part end
    end
    AvatarHelper.CombineToSkeleton(model, joined)
    for _, part in ipairs(joined) do
        Engine.Object.Destroy(part.gameObject)
    end
    model:GetComponent(Gameplay.AvatarSkeleton):AttachToSkeleton(hat, true, 1, true)

    looks = model:GetComponent(Gameplay.AvatarIKHelper)
    looks.animator = model:GetComponent(Engine.Animator)
    looks.enable_lookAtTarget, looks.lookAtWeight, looks.lookAtBodyWeight = true, 1, 0.3
    looks.enable_R_handTarget, looks.R_handTarget, looks.R_handPositionWeight = true, rod:Find("GripRear"), 1
    looks.enable_L_handTarget, looks.L_handTarget, looks.L_handPositionWeight = true, rod:Find("GripFore"), 1
    -- Dressed, the angler casts a shadow of its own onto the deck.
    model.tag = "PerObjectShadow"
end

function Angler.Init()
    local function find(path)
        return Engine.SceneObject.Find(path).transform
    end
    angler, boat, rod, float = find("Angler"), find("Boat"), find("Angler/Rod"), find("Float")
    bow, crank, line = boat.position, rod:Find("Crank"), find("Line"):GetComponent(Engine.LineRenderer)
    local bone, bones = rod, 0
    while bone do
        guides[#guides + 1] = bone:Find("Guide")
        bones = bones + 1
        bone = bone:Find("Bend" .. bones)
    end
    local node = guides[#guides]
    repeat
        nodes[#nodes + 1] = node
        node = node:Find("Line" .. #nodes)
    until not node

    controller = rod:GetComponent(Gameplay.RodController)
    controller.RodLineStart, controller.RodLineEnd = nodes[1], nodes[#nodes]
    controller.transformShake = rod:Find("Bend1")
    controller:InitRod()
    local drawn = controller.RodLineRenderer
    drawn.startWidth, drawn.startColor, drawn.endColor = line.startWidth, line.startColor, line.endColor
    line.endWidth, line.endColor = line.startWidth, line.startColor

    body = find("Angler/Body"):GetComponent(Gameplay.Entity.CommonEntityController)
    body.syncSpeed = 1
    body.onMainPrefabLoaded = dress
    body:LoadMainPrefab(ANGLER_MODEL, false, false)
    -- Late, so that the line ends where the animation has put the fish's mouth.
    LateUpdateBeat:Add(function()
        poseBody()
        poseRod()
        hangLine()
        drawGuides()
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
    controller:Shake()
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
    controller:SetLineTensionValue(battle.reeling and 1 or strain)
    if battle.reeling then pose.crank = (pose.crank + 900 * Time.delta) % 360 end
end

function Angler.HoldUp()
    Angler.Rest()
    wanted = UPRIGHT
end

return Angler
