// A Sworn faction is the hero's while it stays in the world: a closed connection or a log-out ends it,
// so the same hero entering again on the slot, by another connection, is sworn to none.
#include "../devserver_hero.h"
#include "devserver/control.h"
#include "devserver/session.h"
#include "devserver/social/sworn.h"

namespace {

class SwornConnection : public DevServerHero {
public:
    using DevServerHero::Reconnect;
};

TEST_F(SwornConnection, AFactionEndsWithTheConnectionThatWasSworn) {
    const struct {
        const char* how;
        void (*leave)(SwornConnection*);
    } ways[] = {
        {"the connection closed", [](SwornConnection* t) { t->Reconnect(); }},
        {"a log-out to the character list", [](SwornConnection*) {
             const uint8_t kind = 1;
             PacketReader r(&kind, 1);
             ASSERT_TRUE(OnLogOut(0, r));
             char name[10] = {'F', 'i', 'g', 'h', 't', 'e', 'r'};
             PacketReader join(reinterpret_cast<const uint8_t*>(name), sizeof(name));
             ASSERT_TRUE(OnJoinWorld(0, join));
         }},
    };
    for (const auto& w : ways) {
        SCOPED_TRACE(w.how);
        ASSERT_TRUE(RunDevControlLine("sworn Fighter 2"));
        ASSERT_EQ(DevSwornFaction(0), 2);
        ASSERT_NO_FATAL_FAILURE(w.leave(this));
        ASSERT_FALSE(DevPlayerName(0).empty());
        EXPECT_EQ(DevSwornFaction(0), 0) << "the faction outlived its connection";
    }
}

}  // namespace
