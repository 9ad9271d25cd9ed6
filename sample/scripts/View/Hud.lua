-- Fills in Assets/Hud/Hud.prefab.

-- The game's own buttons stand in the global module UI, beside the engine's Engine.UI.
local VirtualButton = UI.VirtualButton
local UI, Color, Tween = Engine.UI, Engine.Color, Engine.Tween
local Texts = require "Texts"

local GREEN, YELLOW, RED = Color.New(0.3, 0.88, 0.6), Color.New(1, 0.82, 0.25), Color.New(1, 0.3, 0.24)
local CALM_PROMPT, URGENT_PROMPT = Color.New(0.03, 0.13, 0.24, 0.88), Color.New(0.86, 0.24, 0.16, 0.92)

local Hud = {}
local root, prompt, catch, foil

-- The board's other anglers, whom the player overtakes by catching.
local RIVALS = { { id = "Maris", catches = 3 }, { id = "Oskar", catches = 2 }, { id = "Ines", catches = 1 },
    { id = "Tove", catches = 0 } }
local ME = "You"
local TRACE_SAMPLES = 60
local board, ranking, logRows, trace = nil, nil, nil, {}
-- The catch log's rows, each with the bite it shows, so that a change of language writes them again.
local logged = {}
local myCatches = 0
local startMetres

local function part(path, class)
    local transform = root:Find(path)
    return class and transform:GetComponent(class) or transform
end

local function write(path, text)
    part(path, UI.Text).text = text
end

local function translate()
    write("Language/Label", Texts.Get("other_language"))
    write("Debug/Label", Texts.Get("debug"))
    write("Gauges/Label", Texts.Get("tension"))
    -- Each prompt types itself out.
    part("Prompt/Label", TypeWriterEffect):StartEffect(Texts.Get(prompt))
    write("Board/Pages/Ranking/Title", Texts.Get("ranking"))
    write("Board/Pages/Log/Title", Texts.Get("catch_log"))
    for _, entry in ipairs(logged) do
        entry.row:Find("Fish"):GetComponent(UI.Text).text = Texts.FishName(entry.bite.fishId)
        entry.row:Find("Weight"):GetComponent(UI.Text).text = Texts.Get("kilograms", entry.bite.grams / 1000)
    end
    if catch then
        write("Card/Title", Texts.Get("catch"))
        write("Card/Name", Texts.FishName(catch.fishId))
        write("Card/Weight", Texts.Get("kilograms", catch.grams / 1000))
    end
end

-- Places by catches, best first; equal catches share no fixed order.
local function rank()
    local anglers = { { id = ME, catches = myCatches } }
    for _, rival in ipairs(RIVALS) do anglers[#anglers + 1] = rival end
    table.sort(anglers, function(a, b) return a.catches > b.catches end)
    for place, angler in ipairs(anglers) do ranking:SetRankData(angler.id, place) end
end

local function catchesOf(id)
    if id == ME then return myCatches end
    for _, rival in ipairs(RIVALS) do
        if rival.id == id then return rival.catches end
    end
end

local function fillRow(row, id, place)
    row:Find("Place"):GetComponent(UI.Text).text = tostring(place)
    row:Find("Name"):GetComponent(UI.Text).text = id
    row:Find("Score"):GetComponent(UI.Text).text = tostring(catchesOf(id))
    row:GetComponent(UI.Image).color = id == ME and Color.New(1, 0.85, 0.56, 0.3) or Color.New(1, 1, 1, 0.1)
end

local function initBoard()
    board = part("Board")
    ranking = part("Board/Pages/Ranking/Rows", UI.RankingList)
    ranking:AddOnItemUpdateCallback(fillRow)
    logRows = part("Board/Pages/Log/View/Rows")
    rank()
    ranking:ResetContent(true)
end

-- A row at the top of the catch log.
local function logCatch(bite)
    local row = Engine.Object.Instantiate(logRows:Find("Row").gameObject, logRows).transform
    row.gameObject:SetActive(true)
    row:SetSiblingIndex(1)
    logged[#logged + 1] = { row = row, bite = bite }
end

function Hud.Init()
    root = Engine.SceneObject.Find("Hud").transform:Find("Safe")
    initBoard()
    local button = part("Language", UI.Button)
    button.onClick = button.onClick + Texts.SwitchLanguage
    -- The space bar is the rod's, and would otherwise also press the button that was clicked last.
    UI.EventSystem.current.sendNavigationEvents = false
    GameEventManager.Instance:RegisterEvent("UI_COMMOM_CHANGE_LANGUAGE", translate)
    foil = part("Card/Foil", QuarlScratchCard)
    foil.OnScratchComplete = foil.OnScratchComplete + function() foil.gameObject:SetActive(false) end
    Hud.ShowScore(0)
end

-- Its own canvas, whose units are those of the locator's places: pixels times the game's resolution scale.
local function fitMarker(marker, point)
    local camera = Engine.Camera.main
    Gameplay.HUDLocator.CullingCamera = camera
    local placed, scaled = Gameplay.HUDLocator.WorldPosToScreenPos(point, nil)
    local pixels = camera and camera:WorldToScreenPoint(point)
    if not placed or not pixels or math.abs(pixels.x) < 1 then return false end
    local scale = scaled.x / pixels.x
    marker:GetComponentInParent(UI.Canvas).scaleFactor = 1 / scale
    marker.transform.sizeDelta = Engine.Vector2.New(30, 30) * scale
    marker.transform:Find("Dot").sizeDelta = Engine.Vector2.New(12, 12) * scale
    return true
end

-- Keeps the marker over a point of the world, or hides it for none.
local marker, fitted
function Hud.Mark(point)
    marker = marker or Engine.SceneObject.Find("Markers").transform:Find("Marker"):GetComponent(Gameplay.HUDLocator)
    fitted = fitted or (point and fitMarker(marker, point))
    marker.gameObject:SetActive(point ~= nil and fitted)
    marker.isSyncPos = point ~= nil
    if point then marker.worldPos = point end
end

-- The buttons, and the foil of a catch card, take their touches themselves.
function Hud.HasButtonAt(position)
    for _, path in ipairs({ "Language", "Debug", "Rod/LeanLeft", "Rod/LeanRight" }) do
        local button = part(path)
        if button.gameObject.activeInHierarchy and button:GetScreenRect():Contains(position) then return true end
    end
    return catch ~= nil and foil.gameObject.activeSelf and foil.transform:GetScreenRect():Contains(position)
end

-- Moves the parts along the top of the screen down by `pixels`, to leave a line above them to the overlay.
local TOP_PARTS = { "Score", "Avatar", "Language", "Debug", "Gauges", "Board" }
local topPlaces = {}
function Hud.MakeRoomAtTop(pixels)
    local units = pixels / root:GetComponentInParent(UI.Canvas).scaleFactor
    for _, path in ipairs(TOP_PARTS) do
        -- Not every game shows an avatar.
        local rect = root:Find(path)
        if rect then
            topPlaces[path] = topPlaces[path] or rect.anchoredPosition
            rect.anchoredPosition = Engine.Vector2.New(topPlaces[path].x, topPlaces[path].y - units)
        end
    end
end

-- -1 or 1 while a finger holds the rod's left or right button, else 0.
function Hud.Lean()
    if part("Rod/LeanLeft", VirtualButton).isHold then return -1 end
    if part("Rod/LeanRight", VirtualButton).isHold then return 1 end
    return 0
end

-- `key` names a row of the table "hud_language".
function Hud.Prompt(key)
    if key == prompt then return end
    prompt = key
    part("Prompt", UI.Image).color = (key == "Dash" or key == "offline") and URGENT_PROMPT or CALM_PROMPT
    translate()
end

-- The board's rows slide to their new places.
function Hud.ShowScore(catches)
    write("Score/Count", tostring(catches))
    if catches == myCatches then return end
    myCatches = catches
    rank()
    ranking:ResetContent(false)
end

-- 0 for the ranking, 1 for the catch log.
function Hud.TurnBoard(page)
    board:GetComponent(PagingScrollViewController):SetCurrentPage(page)
end

function Hud.ShowChat(line)
    part("Chat").gameObject:SetActive(true)
    write("Chat/Label", line)
end

-- Nil hides the gauges.
function Hud.ShowBattle(battle)
    part("Gauges").gameObject:SetActive(battle ~= nil)
    part("Rod").gameObject:SetActive(battle ~= nil)
    if not battle then
        trace, startMetres = {}, nil
        return
    end
    -- The share of the line still out; its trail shows how much the last pull won.
    startMetres = startMetres or math.max(battle:MetresLeft(), 1)
    local line = part("Gauges/Line").gameObject
    line:SendMessage("SetValue", battle:MetresLeft() / startMetres)
    line:SendMessage("TweenMid", Engine.Time.delta)
    local strain, bar = battle:Strain(), part("Gauges/Track/Tension", UI.Image)
    Hud.Trace(strain)
    -- Never shorter than its two round ends.
    bar.rectTransform.anchorMax = { x = 0.055 + 0.945 * strain, y = 1 }
    bar.color = GREEN:Lerp(YELLOW, strain * 4 - 1.2):Lerp(RED, strain * 4 - 2.2)
    write("Gauges/Distance", Texts.Get("metres", battle:MetresLeft()))
    Hud.Prompt(battle.move.name)
end

-- The line under the tension bar: the last strains, oldest at the left.
function Hud.Trace(strain)
    trace[#trace + 1] = strain
    if #trace > TRACE_SAMPLES then table.remove(trace, 1) end
    local points = {}
    for i, value in ipairs(trace) do
        points[i] = { x = (i - 1) / (TRACE_SAMPLES - 1), y = 0.1 + 0.8 * value }
    end
    part("Gauges/Trace", UI.Extensions.UISmoothLineRenderer).Points = points
end

-- Takes the server's answer to the cast. Nil hides the card and the board.
function Hud.ShowCatch(bite)
    catch = bite
    local card = part("Card")
    card.gameObject:SetActive(bite ~= nil)
    board.gameObject:SetActive(bite ~= nil)
    local reward = part("Reward")
    reward.gameObject:SetActive(bite ~= nil)
    if not bite then return end
    -- Rows made while the board was hidden take their places only once it shows.
    ranking:ResetContent(true)
    -- The catch's icon flies from the card to the score along an arc.
    reward.position = card.position
    reward.gameObject:SendMessage("FlyTo", part("Score/Icon").gameObject)
    logCatch(bite)
    Hud.TurnBoard(0)
    translate()
    foil.gameObject:SetActive(true)
    foil:ResetScratchCard()
    -- The frost shows the blurred screen behind the card's own place on it.
    card.localScale = Engine.Vector3.one
    local frost, screen = part("Card/Frost").transform:GetScreenRect(), Engine.Screen
    part("Card/Frost", UI.RawImage).uvRect = Engine.Rect.New(frost.x / screen.width, frost.y / screen.height,
        frost.width / screen.width, frost.height / screen.height)
    card.localScale = Engine.Vector3.one * 0.5
    Tween.Scale(card, Engine.Vector3.one, 0.35):SetEase(Engine.Ease.OutBack)
end

return Hud
