-- Fills in Assets/Hud/Hud.prefab.

local UI, Color, Tween = Engine.UI, Engine.Color, Engine.Tween
local Texts = require "Texts"

local GREEN, YELLOW, RED = Color.New(0.3, 0.88, 0.6), Color.New(1, 0.82, 0.25), Color.New(1, 0.3, 0.24)
local CALM_PROMPT, URGENT_PROMPT = Color.New(0.03, 0.13, 0.24, 0.88), Color.New(0.86, 0.24, 0.16, 0.92)

local Hud = {}
local root, prompt, catch

local function part(path, class)
    local transform = root:Find(path)
    return class and transform:GetComponent(class) or transform
end

local function write(path, text)
    part(path, UI.Text).text = text
end

local function translate()
    write("Language/Label", Texts.Get("other_language"))
    write("Gauges/Label", Texts.Get("tension"))
    write("Prompt/Label", Texts.Get(prompt))
    if catch then
        write("Card/Title", Texts.Get("catch"))
        write("Card/Name", Texts.FishName(catch.fishId))
        write("Card/Weight", Texts.Get("kilograms", catch.grams / 1000))
    end
end

function Hud.Init()
    root = Engine.SceneObject.Find("Hud").transform
    local button = part("Language", UI.Button)
    button.onClick = button.onClick + Texts.SwitchLanguage
    -- The space bar is the rod's, and would otherwise also press the button that was clicked last.
    UI.EventSystem.current.sendNavigationEvents = false
    GameEventManager.Instance:RegisterEvent("UI_COMMOM_CHANGE_LANGUAGE", translate)
    Hud.ShowScore(0)
end

function Hud.HasButtonAt(position)
    return part("Language"):GetScreenRect():Contains(position)
end

-- `key` names a row of the table "hud_language".
function Hud.Prompt(key)
    if key == prompt then return end
    prompt = key
    part("Prompt", UI.Image).color = (key == "Dash" or key == "offline") and URGENT_PROMPT or CALM_PROMPT
    translate()
end

function Hud.ShowScore(catches)
    write("Score/Count", tostring(catches))
end

function Hud.ShowChat(line)
    part("Chat").gameObject:SetActive(true)
    write("Chat/Label", line)
end

-- Nil hides the gauges.
function Hud.ShowBattle(battle)
    part("Gauges").gameObject:SetActive(battle ~= nil)
    if not battle then return end
    local strain, bar = battle:Strain(), part("Gauges/Track/Tension", UI.Image)
    -- Never shorter than its two round ends.
    bar.rectTransform.anchorMax = { x = 0.055 + 0.945 * strain, y = 1 }
    bar.color = GREEN:Lerp(YELLOW, strain * 4 - 1.2):Lerp(RED, strain * 4 - 2.2)
    write("Gauges/Distance", Texts.Get("metres", battle:MetresLeft()))
    Hud.Prompt(battle.move.name)
end

-- Takes the server's answer to the cast. Nil hides the card.
function Hud.ShowCatch(bite)
    catch = bite
    local card = part("Card")
    card.gameObject:SetActive(bite ~= nil)
    if not bite then return end
    translate()
    card.localScale = Engine.Vector3.one * 0.5
    Tween.Scale(card, Engine.Vector3.one, 0.35):SetEase(Engine.Ease.OutBack)
end

return Hud
