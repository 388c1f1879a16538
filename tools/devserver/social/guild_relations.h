// The dev server's relations between guilds: a master asks another to take his guild into its union or to
// be rivals (or to end the rivalry), the other answers, a member guild leaves its union or its leader puts
// it out, and a member sees its union's guilds.
#pragma once

class PacketReader;

constexpr int DEV_UNION_SIZE = 6;  // guilds of one union at most, its leader among them

// The player of the slot `to` learns the union of the player of `of` and how its guild stands to his own,
// when it is in a union or stands in a relation to his.
void TellDevUnionViewport(int to, int of);
// No relation request pending, as after the world is reset.
void ResetDevGuildRelations();
// The player of the slot left the world: a request to it or from it is forgotten.
void ForgetDevGuildRelationRequests(int slot);

// The request handlers of the table (see requests.h).
bool OnGuildRelationRequest(int slot, PacketReader& fields);
bool OnGuildRelationAnswer(int slot, PacketReader& fields);
bool OnUnionList(int slot, PacketReader& fields);
bool OnUnionPutOut(int slot, PacketReader& fields);
