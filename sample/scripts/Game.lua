-- The course of the game, told from top to bottom in one coroutine.

local Account = require "Network.Account"
local Angler = require "View.Angler"
local Battle = require "Battle"
local ChatRoom = require "Network.ChatRoom"
local Controls = require "Controls"
local Effects = require "View.Effects"
local Fish = require "View.Fish"
local Hud = require "View.Hud"
local Launch = require "Launch"
local Lens = require "View.Lens"
local Notice = require "View.Notice"
local Overlay = require "View.Overlay"
local Server = require "Network.Server"
local Sound = require "Sound"
local Tables = require "Tables"
local Texts = require "Texts"
local Weather = require "View.Weather"

-- On a machine too slow for this, the battle slows down rather than run away from the player.
local MOST_STEPS_A_FRAME = 3

-- Automatic players read `state`, `battle` while it is "fighting", and `scored`, the number of rounds whose score
-- the server has sent; `failure` holds the error that ended the game's coroutine.
local Game = { state = "loading", scored = 0 }
local account

local function enter(state, prompt)
    Game.state = state
    Hud.Prompt(prompt or state)
    print("Game: " .. state)
end

-- False if the connection is lost first.
local function awaitTap()
    repeat coroutine.step() until Controls.Tapped() or not Server.IsOnline()
    return Server.IsOnline()
end

local function openScene()
    -- The entry scene's camera outlives its scene, and the bay brings its own.
    Engine.Camera.main.gameObject:SetActive(false)
    Framework.SceneMgr.SceneMan.Instance:LoadSceneSync(Tables.fishery.scene)
    -- Around the boat the sea is the swell that the CPU works out, on the tiles of the bay's "Swell".
    Engine.Shader.globals:SetVector("_SwellArea", Engine.Vector4.New(-128, -128, 128, 128))
    Hud.Init()
    Fish.Init()
    Angler.Init()
    Angler.Rest()
    Lens.Init()
    Weather.Init()
    Overlay.Init()
    Sound.Music("Calm")
end

local function showChat(line)
    Hud.ShowChat(line)
    print("Chat: " .. line)
end

local function connect()
    enter("connecting")
    if not account then
        account = Account.LogIn()
        if not account then return end
        ChatRoom.Join(Launch.chat, account.token, Texts.Get("chat_hello", account.userName), showChat)
    end
    Server.Connect(Launch.game)
    local welcome = Server.Ask(Server.LOGIN, account)
    if welcome then
        Hud.ShowScore(welcome.catches)
        Overlay.SetServerTime(welcome.serverTime)
    end
end

-- The news of the day, once a game, before the first cast.
local function readNotices()
    Notice.ShowAvatar(Engine.SceneObject.Find("Hud").transform:Find("Safe"))
    if Notice.Open() then
        enter("notice")
        Notice.AwaitClosed()
    end
end

-- The server's answer, which names the fish and the seed, or nil.
local function cast()
    enter("casting")
    Angler.WindUp()
    local bite = Server.Ask(Server.CAST, { fisheryId = Tables.fishery.tpId })
    if not bite then return nil end
    local spot = Engine.Vector3.forward * Tables.fishery.castDistance
    Sound.Play("Cast")
    Angler.Throw(spot + Engine.Vector3.up * 0.1, 0.8)
    Effects.Splash(spot)
    coroutine.wait(1.2)
    return bite
end

-- The battle's result, or nil if the connection is lost first.
local function fight(bite)
    local fish = Tables.fish[bite.fishId]
    local battle, owed = Battle.New(Fish.body, fish, bite.seed), 0
    Game.battle = battle
    enter("fighting", battle.move.name)
    Fish.Show(fish)
    Angler.Hook(Fish.Mouth())
    Lens.Strike()
    Lens.Near(true)
    Sound.Music("Battle")

    while not battle.result and Server.IsOnline() do
        owed = math.min(owed + Engine.Time.delta, MOST_STEPS_A_FRAME * Battle.STEP)
        while owed >= Battle.STEP and not battle.result do
            owed = owed - Battle.STEP
            battle:Step(Controls.Command())
        end
        Fish.Follow(battle, math.min(owed / Battle.STEP, 1))
        Angler.Follow(battle)
        Hud.ShowBattle(battle)
        Hud.Mark(Fish.Mouth().position + Engine.Vector3.up * 0.6)
        Sound.SetReeling(battle.reeling)
        coroutine.step()
    end

    Hud.ShowBattle(nil)
    Hud.Mark(nil)
    Lens.Near(false)
    Sound.SetReeling(false)
    Sound.Music("Calm")
    return battle.result
end

local function celebrate(bite)
    Sound.Play("Caught")
    Angler.HoldUp()
    Fish.Lift(0.7)
    Hud.ShowCatch(bite)
    ChatRoom.Say(Texts.Get("chat_catch", account.userName, Texts.FishName(bite.fishId)))
end

local function playRound()
    enter("ready")
    local bite = awaitTap() and cast()
    local result = bite and fight(bite)
    if not result then return end

    enter(result)
    if result == "caught" then
        celebrate(bite)
    else
        Sound.Play("Lost")
        Angler.Rest()
        Fish.Hide()
    end
    local score = Server.Ask(Server.FINISH, { caught = result == "caught" and 1 or 0 })
    if score then
        Hud.ShowScore(score.catches)
        Game.scored = Game.scored + 1
    end
    -- A finger that is still busy reeling should not tap the result away.
    coroutine.wait(0.8)
    awaitTap()
    Weather.Change()
end

local function run()
    openScene()
    if not Launch.game then return enter("no_server") end
    local noticesRead = false
    while true do
        connect()
        if not noticesRead and Server.IsOnline() then
            noticesRead = true
            readNotices()
        end
        while Server.IsOnline() do
            playRound()
            Hud.ShowCatch(nil)
            Angler.Rest()
            Fish.Hide()
        end
        enter("offline")
        repeat coroutine.step() until Controls.Tapped()
    end
end

function Game.Run()
    xpcall(run, function(message)
        Game.failure = tostring(message)
        Debugger.LogError(debug.traceback(Game.failure))
    end)
end

return Game
