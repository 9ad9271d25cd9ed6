-- The texts of the current language, from tables/LanguageDPC/.

local Util = Corvid.Lua.Util
local Preferences = Engine.Preferences

local Texts = {}
local language, texts

local function use(code)
    Util.SetCurrentLanguage(code)
    language, texts = code, {}
    for _, row in ipairs(Util.DataPoolGetTable(E_DATA_POOL.LANGUAGE, "hud_language")) do
        texts[row.key] = row.text
    end
end

function Texts.Init()
    local chinese = Engine.Application.systemLanguage == Engine.SystemLanguage.ChineseSimplified
    use(Preferences.GetString("language", chinese and "CHS" or "EN"))
end

-- The client then sends the game event UI_COMMOM_CHANGE_LANGUAGE.
function Texts.SwitchLanguage()
    use(language == "EN" and "CHS" or "EN")
    Preferences.SetString("language", language)
    Preferences.Save()
end

function Texts.LanguageNumber()
    return language == "EN" and 1 or 2
end

-- A key or a fish that the language lacks is the caller's error.
function Texts.Get(key, ...)
    local text = texts[key]
    if not text then error(("the language %s has no text %q"):format(language, tostring(key)), 2) end
    return text:format(...)
end

function Texts.FishName(fishId)
    local row = Util.DataPoolFindByKey(E_DATA_POOL.LANGUAGE, "fish_language", fishId)
    if not row then error(("the language %s has no name for the fish %s"):format(language, tostring(fishId)), 2) end
    return row.name
end

return Texts
