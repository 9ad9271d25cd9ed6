#include "game/datapool/KeyedTables.h"

namespace Game {
namespace {

// The members are spelled as the tables have them, which is not always alike.
constexpr KeyedTable kMain[] = {
    {"common_language", "templateID"},
    {"activity_rules_language", "tpId"},
    {"panel_static_language", "templateID"},
    {"fishing_rod_language", "tpId"},
    {"bait_language", "tpId"},
    {"effect_language", "tpId"},
    {"shop_goods_language", "templateID"},
    {"result_code_language", "templateID"},
    {"item_main_language", "tpId"},
    {"bait_shards_language", "tpId"},
    {"fishing_rod_shards_language", "tpId"},
    {"effect_group_language", "tpId"},
    {"nbg_text_language", "templateID"},
    {"mission_language", "mission_language"},
    {"achievement_group_rewards_language", "achievementGroupId"},
    {"tips_language", "TPID"},
    {"aquarium_language", "aquariumLID"},
    {"payment_gift_language", "tpID"},
    {"repeatable_challenge_language", "autoId"},
    {"duel_series_language", "seriesNameId"},
    {"division_language", "divisionNameId"},
    {"fish_state_language", "tpId"},
    {"skill_language", "tpId"},
    {"dialog_language", "dialogId"},
    {"dialog_sequence", "sequenceID"},
};

constexpr KeyedTable kMainSplit[] = {
    {"mail_main", "mailID"},
    {"mail_language", "templateID"},
    {"announcement", "announcementID"},
    {"announcement_language", "announcementID"},
};

constexpr KeyedTable kLanguage[] = {
    {"common_language", "templateID"},
    {"activity_rules_language", "tpId"},
    {"fish_language", "tpId"},
    {"fisheries_language", "tpId"},
    {"panel_static_language", "templateID"},
    {"fishing_rod_language", "tpId"},
    {"bait_language", "tpId"},
    {"effect_language", "tpId"},
    {"shop_goods_language", "templateID"},
    {"result_code_language", "templateID"},
    {"item_main_language", "tpId"},
    {"bait_shards_language", "tpId"},
    {"fishing_rod_shards_language", "tpId"},
    {"effect_group_language", "tpId"},
    {"nbg_text_language", "templateID"},
    {"mission_language", "mission_language"},
    {"resource_language", "templateID"},
    {"achievement_group_rewards_language", "achievementGroupId"},
    {"tips_language", "TPID"},
    {"aquarium_language", "aquariumLID"},
    {"payment_gift_language", "tpID"},
    {"repeatable_challenge_language", "autoId"},
    {"duel_series_language", "seriesNameId"},
    {"division_language", "divisionNameId"},
    {"fish_state_language", "tpId"},
    {"store_show_language", "templateID"},
    {"skill_language", "tpId"},
    {"dialog_language", "dialogId"},
};

constexpr KeyedTable kLanguageSplit[] = {
    {"announcement_language", "announcementID"},
    {"mail_language", "templateID"},
};

constexpr KeyedTable kAquaMapInfo[] = {
    {"aquamapinfo", "mapId"},
};

} // namespace

std::span<const KeyedTable> KeyedTablesOf(E_DATA_POOL pool) {
    switch (pool) {
    case E_DATA_POOL::MAIN:
        return kMain;
    case E_DATA_POOL::MAIN_SPLIT:
        return kMainSplit;
    case E_DATA_POOL::LANGUAGE:
        return kLanguage;
    case E_DATA_POOL::LANGUAGE_SPLIT:
        return kLanguageSplit;
    case E_DATA_POOL::AQUA_MAPINFO:
        return kAquaMapInfo;
    }
    return {};
}

} // namespace Game
