// The items lying on the ground of the current world: their records, their fall to rest, their sparkle,
// their drawing and their labels.
#pragma once
#include <cstdint>

#include "assets/bmd_model.h"
#include "data/items/item_record.h"
#include "data/object_records.h"

constexpr int MAX_GROUND_ITEMS = 1000;
constexpr int GROUND_ITEM_LABEL_SIZE = 80;
constexpr int ITEM_TYPE_MONEY = 7183;
constexpr int MODEL_MONEY = MODEL_ITEM + ITEM_TYPE_MONEY;

struct GROUND_ITEM {
    ITEM Item;
    OBJECT Object;
    char Label[GROUND_ITEM_LABEL_SIZE];  // zero-terminated
    int32_t LabelColor;                  // colour kind 0..14
    int32_t LabelEmphasis;               // 1: the bold font
    // Kept beside the record's own fields: the flag of bit 3 of byte 5 of the wire item, and the
    // screen point (virtual 640 x 480) the label is drawn at.
    uint8_t ItemFlag;
    int16_t ScreenX;
    int16_t ScreenY;
};

// Indexed by the server's ground-item index.
extern GROUND_ITEM g_GroundItems[MAX_GROUND_ITEMS];

// Every ground item is taken off the ground (world change, log-out, revival, teleport).
void ClearGroundItems();
// Fills a record from the 12 bytes of a wire item at a ground position; dropped: the item has just
// been dropped (it falls from above and the drop sound plays), else it already lay there.
void CreateItemDrop(GROUND_ITEM& record, const uint8_t item[12], const float position[3], bool dropped);
// Resets an OBJECT whose type is already an item model: light, scale, blend and hidden meshes.
void InitItemDropObject(OBJECT& object);
// The pose of a lying item by its model.
void SetItemDropPresentation(OBJECT& object);
// The label text, colour kind and emphasis of a record, from its item and model.
void BuildItemDropLabel(GROUND_ITEM& record);
// The lift of an armour part drawn on the player skeleton (its root height).
void SetArmorPartLift(int type, BmdModel& model);
// One logic tick: falling items move and tilt, lying ones keep their pose, all sparkle now and then.
void MoveGroundItems();
// Draws the items inside the view and stores their labels' screen points.
void RenderGroundItems();
// The sparkle of a lying item: two particles about every 48 ticks.
void EmitObjectAmbientEffect(OBJECT& object);
