#pragma once

#include "engine/widgets/Widget.h"

// The property names of a chapter that is laid out as a tile map: two of the map, the others of each stage's object.
struct mapMgr {
    static constexpr const char* map_next_lv = "map_lv";
    static constexpr const char* map_stage_count = "map_stages";
    static constexpr const char* stage_attr_open = "stage_open";
    static constexpr const char* stage_attr_boss = "stage_boss";
    static constexpr const char* stage_attr_fight = "stage_fight";
    static constexpr const char* stage_attr_npcs = "stage_npcs";
    static constexpr const char* stage_attr_goods = "stage_goods";
    static constexpr const char* stage_attr_desc = "stage_desc";
    static constexpr const char* stage_attr_name = "stage_name";
    static constexpr const char* stage_attr_power = "stage_power";
    static constexpr const char* stage_attr_id = "stage_id";
};

// A stage of such a chapter.
struct stagedata {
    int id = 0;
    std::string name;
    std::string description;
    bool open = false;
    bool boss = false;
    int fightValue = 0;
    int power = 0;
    std::vector<int> npcIds;
    std::vector<int> goodsIds;
    eng::Rect rect;
};

// Such a chapter.
struct mapinfo {
    int nextLevel = 0;
    int stageCount = 0;
    std::vector<stagedata> stages;
};

// Shows a tile-map chapter with a button for each stage, which has the stage's id as user data.
class MapItem : public eng::Node {
public:
    MapItem(const std::string& mapFile, const eng::Widget::TapCallback& onStage);
    static eng::Ref<MapItem> create(const std::string& mapFile, const eng::Widget::TapCallback& onStage) {
        return eng::make<MapItem>(mapFile, onStage);
    }

    const mapinfo& info() const { return _info; }

private:
    void addStageButton(const stagedata& stage, const eng::Widget::TapCallback& onStage);

    mapinfo _info;
};
