// datakit family "accounts": the dev server's sample accounts, put into its store Data\Server\world.db
// (created when missing) with their passwords and delete codes hashed; characters already there stay.
#include <cstdio>
#include <string>
#include <vector>

#include "datakit/datakit.h"
#include "devserver/store.h"

namespace datakit {

namespace {

bool BuildAccounts(const BuildContext& ctx) {
    const std::string path = OutPath(ctx, "Data\\Server\\world.db");
    std::string error;
    if (!OpenDevStore(path, &error)) {
        std::fprintf(stderr, "datakit: %s\n", error.c_str());
        return false;
    }
    bool ok = true;
    for (const auto& r : ReadSampleTable(ctx.sampleDir + "/accounts.txt")) {
        // An account or password longer than the login request carries could never log in.
        if (r.size() < 3 || r[1].empty() || !PutDevAccount(r[0], r[1], r[2])) {
            std::fprintf(stderr, "datakit: the sample account \"%s\" cannot be stored\n", r.empty() ? "" : r[0].c_str());
            ok = false;
            break;
        }
    }
    CloseDevStore();
    return ok;
}

}  // namespace

DATAKIT_REGISTER("accounts", BuildAccounts, nullptr);

}  // namespace datakit
