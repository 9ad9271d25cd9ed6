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

function Texts.Get(key, ...)
    return texts[key]:format(...)
end

function Texts.FishName(fishId)
    return Util.DataPoolFindByKey(E_DATA_POOL.LANGUAGE, "fish_language", fishId).name
end

return Texts
