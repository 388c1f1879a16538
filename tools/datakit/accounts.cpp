// datakit family "accounts": the dev server's sample accounts, Data\Server\accounts.txt (account,
// password and delete code, tab-separated), written row by row from the sample source.
#include <string>
#include <vector>

#include "datakit/datakit.h"

namespace datakit {

namespace {

constexpr size_t kAccountMax = 10;
constexpr size_t kPasswordMax = 20;

bool BuildAccounts(const BuildContext& ctx) {
    std::string out = "# account\tpassword\tdelete code\n";
    for (const auto& r : ReadSampleTable(ctx.sampleDir + "/accounts.txt")) {
        // An account or password longer than the login request carries could never log in.
        if (r.size() < 3 || r[0].empty() || r[0].size() > kAccountMax || r[1].empty() || r[1].size() > kPasswordMax)
            return false;
        out += r[0] + "\t" + r[1] + "\t" + r[2] + "\n";
    }
    return WriteOut(ctx, "Data\\Server\\accounts.txt", std::vector<unsigned char>(out.begin(), out.end()));
}


}  // namespace

DATAKIT_REGISTER("accounts", BuildAccounts, nullptr);

}  // namespace datakit
