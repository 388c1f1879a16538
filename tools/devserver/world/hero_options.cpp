// The dev server's saved options: the client's hot keys and option flags stored per character and sent
// back at the world entry, so they outlast a log-out.
#include "devserver/world/hero_options.h"

#include "core/packet_reader.h"
#include "devserver/request_log.h"
#include "devserver/store/store_sql.h"
#include "devserver/world/world.h"
#include "net/packet_builder.h"

using devstore::InTransaction;
using devstore::Statement;

// False covers both a missing row and a block that could not be read, so the block may be used
// only after true.
bool LoadDevHeroOptions(const std::string& character, unsigned char (&block)[DEV_OPTIONS_BYTES]) {
    Statement q("SELECT block FROM hero_options WHERE name = ?1");
    q.Text(1, character);
    return q.Row() && q.ColumnBlob(0, block, sizeof(block));
}

bool OnSaveOptions(int slot, PacketReader& fields) {
    unsigned char block[DEV_OPTIONS_BYTES];
    fields.Bytes(block, sizeof(block));
    // A request too short for the block is the one case that returns false; a missing hero or a
    // failed store is logged and still returns true.
    if (fields.Overrun()) return false;
    if (!DevPlayerInWorld(slot)) {
        LogEvent("options: options of slot %d refused: no hero in the world", slot);
        return true;
    }
    const std::string name = DevPlayerName(slot);
    // The name is the key, so a later save overwrites the character's row instead of adding a
    // second one.
    const bool saved = InTransaction([&] {
        Statement put(
            "INSERT INTO hero_options (name, block) VALUES (?1, ?2)"
            " ON CONFLICT (name) DO UPDATE SET block = ?2");
        return put.Text(1, name).Blob(2, block, sizeof(block)).Run();
    });
    if (saved) LogEvent("options: %s saves its options", name.c_str());
    else LogEvent("options: the options of %s could not be stored", name.c_str());
    return true;
}

void SendDevHeroOptions(int slot) {
    unsigned char block[DEV_OPTIONS_BYTES];
    // The block starts uninitialised, so nothing may be sent unless the load filled it.
    if (!DevPlayerInWorld(slot) || !LoadDevHeroOptions(DevPlayerName(slot), block)) return;
    CStreamPacketEngine e;
    e.Init(0xC1, 0xF3);
    e.AddByte(0x30, false);
    // The bytes go back just as OnSaveOptions stored them; the server reads no meaning into them.
    e.AddData(block, sizeof(block), false);
    SendToDevPlayer(slot, e);
}
